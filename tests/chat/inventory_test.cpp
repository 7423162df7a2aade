/*
 * Checks how objects reach the player, by a popup that holds the story or silently, and how the
 * grid lists, opens and scrolls them. Most cases come from a scripted command or a silent event,
 * and are judged by the item states, the popup and the cells of the grid. The last two tests go
 * through the whole set of objects for missing words, wrong picture sizes and text that does not
 * fit.
 */
#include "chat/conversation_fixture.h"
#include "chat/inventory/inventory_controller.h"
#include "chat/list/recycling_scroll_rect.h"
#include "chat/ports.h"
#include "engine/core/screen.h"
#include "engine/resources/terms.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/framework_events.h"
#include "framework/language/languages.h"
#include "story/saves/player_prefs_utils.h"
#include "story/variables/flow_variable_storage.h"
#include "support/heard_sounds.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace veyla::chat {
namespace {

using testing::ElementsAre;

std::vector<int> Thumbnails(const Object& grid) {
    std::vector<int> items;
    // Sees only the cells that the list has built, which can be fewer than the objects owned. The
    // number is what follows the last slash of the sprite's name, and std::stoi throws if that is
    // not a number.
    for (const Object* cell : grid.Get<RecyclingScrollRect>()->Content().Children()) {
        const std::string& name = cell->Find("Thumbnail")->Get<Image>()->GetSprite().Name();
        items.push_back(std::stoi(name.substr(name.rfind('/') + 1)));
    }
    return items;
}

void GiveSilently(std::initializer_list<int> items) {
    for (const int item : items)
        TriggerEvent(GiveItemSilentEvent(std::to_string(item)));
}

TEST_P(EitherHands, AGivenObjectHoldsTheStoryUntilItsPopupIsClosed) {
    Begin(R"(
        == E_0
        Take this
        @do PauseGiveItem Inventory 4
        Keep it
        @option E_0 Again
    )");
    Act("absent \"ITEMS\"", "pad RightBumper");
    EXPECT_FALSE(OnScreen("InventoryPanel").IsActive());

    // Must exist before the popup comes, so that its sound is counted.
    const HeardSounds sounds;
    SecondsUntil([] { return InventoryController::instance->GetItemState(4) == ItemState::NewItem; });
    // Timed from the frame in which the object became new, because the wait above ended there.
    EXPECT_NEAR(SecondsUntil([] { return OnScreen("ItemDescription").IsActive(); }), 1.5, 0.04);
    EXPECT_EQ(sounds.Count("new_item"), 1);
    // Waiting 20 seconds with the popup open shows that the story is held, not just slow to go on.
    Walk("see \"Red mitten\" 1\nsee \"Every ninth stitch\" 1\nwait 20");
    EXPECT_THAT(Chat(), ElementsAre("Take this"));

    Act("tap @CloseDescription", "pad Action1");
    Walk("see \"Keep it\" 6\nsee \"ITEMS\" 1\nabsent \"Red mitten\"");
    EXPECT_TRUE(story::PlayerPrefsUtils::RetrieveItemSeen(4));
}

TEST_F(ConversationTest, ATapOnTheKeysUnderThePopupLeavesItOpen) {
    Begin("== E_0\nTake this\n@do PauseGiveItem Inventory 4\nKeep it\n@option E_0 Again");
    SecondsUntil([] { return InventoryTabPort::Get().IsDescriptionShown(); });
    // Where the fast-forward key lies under the dimmer, counted from the top left as a tap is.
    const Rect key = ScreenRect(OnScreen("FastForwardSocket"));
    const Vec2 middle = key.Centre();
    // The rectangle counts its y from the bottom and a tap from the top: on a screen 720 high, a y
    // of 100 becomes 620.
    Walk(fmt::format("tap {} {}\nwait 1", middle.x, static_cast<float>(Screen::Height()) - middle.y));
    EXPECT_TRUE(InventoryTabPort::Get().IsDescriptionShown());
    EXPECT_THAT(Chat(), ElementsAre("Take this"));

    Walk("tap @CloseDescription\nsee \"Keep it\" 6");
    EXPECT_FALSE(InventoryTabPort::Get().IsDescriptionShown());
}

TEST_F(ConversationTest, TheBackKeyClosesThePopupBeforeItAsksToHangUp) {
    Begin("== E_0\nTake this\n@do PauseGiveItem Inventory 4\nKeep it\n@option E_0 Again");
    SecondsUntil([] { return InventoryTabPort::Get().IsDescriptionShown(); });
    // The first Escape may only close the popup, which also lets the story go on. The second one,
    // with no popup left, brings the question.
    Walk("see \"Red mitten\" 1\nkey Escape\nwait 0.5\nabsent \"Hang up?\"\nsee \"Keep it\" 6");
    EXPECT_FALSE(InventoryTabPort::Get().IsDescriptionShown());
    Walk("key Escape\nsee \"Hang up?\" 1");
}

TEST_P(EitherHands, TheGridListsTheNewestFirstAndOpensAnObject) {
    BeginAtAChoice();
    // The second 9 neither adds a cell nor moves the first one up, so the grid shows 2, 9, 4.
    GiveSilently({4, 9, 2, 9});
    Act("tap @InventoryTab", "pad RightBumper");
    Walk("wait 0.2\nabsent \"State =\"");
    EXPECT_THAT(Thumbnails(OnScreen("Grid")), ElementsAre(2, 9, 4));

    // Item1 is a place in the grid, counted from 0, and holds object 9 here. On the pad the first
    // press lands on Item0 and the second on Item1.
    Act("tap @Item1", "pad DPadRight\npad DPadRight\npad Action1");
    Walk("see \"Strip of wallpaper\" 1");
    EXPECT_EQ(story::SessionVariables()->GetValue("$ItemState9").numberValue, 2);
    EXPECT_EQ(story::SessionVariables()->GetValue("$ItemState2").numberValue, 3);
    Act("tap @CloseDescription\ntap @ChatTab", "pad Action1\npad LeftBumper");
    Answer("Yes");
    Walk("see \"Glad\"");

    Relaunch();
    Enter();
    Act("tap @InventoryTab", "pad RightBumper");
    Walk("wait 0.2");
    // After the relaunch the order in which they were given no longer shows: the same objects
    // stand by number, from the highest.
    EXPECT_THAT(Thumbnails(OnScreen("Grid")), ElementsAre(9, 4, 2));
}

TEST_P(EitherHands, AFullInventoryScrollsToItsOldestObject) {
    BeginAtAChoice();
    for (int item = 0; item < ITEM_COUNT; ++item)
        GiveSilently({item});
    Act("tap @InventoryTab", "pad RightBumper");
    Walk("wait 0.2");
    // A small number of cells shows that the list reuses them instead of building one for each
    // object.
    EXPECT_LT(Thumbnails(OnScreen("Grid")).size(), 50U);
    Act("tap @Item6", "pad DPadDown\npad DPadDown\npad DPadRight\npad Action1");
    Walk("see \"Photograph\" 1");
    Act("tap @CloseDescription", "pad Action1");

    for (int swipe = 0; swipe < 3; ++swipe)
        Act("drag 640 680 640 280 0.5\nwait 1", "stick right 0 -1 2");
    // Object 0 was given first, so it ends up in the last cell once the grid is scrolled down.
    EXPECT_EQ(Thumbnails(OnScreen("Grid")).back(), 0);
}

TEST_F(ConversationTest, AnObjectOfAnEarlierPlayIsRememberedButNotListed) {
    BeginAtAChoice();
    story::PlayerPrefsUtils::StoreItemSeen(3);
    // The seen mark was stored behind the controller's back, so it has to load its data again to
    // learn of it.
    InventoryController::instance->LoadInventoryData();
    EXPECT_EQ(InventoryController::instance->GetItemState(3), ItemState::HasSeen);
    Walk("absent \"ITEMS\"");

    GiveSilently({50});
    // Takes the expected error out of the log, where it would otherwise fail the test.
    EXPECT_TRUE(errors.Take("no object \"50\""));
}

TEST_F(ConversationTest, EveryObjectHasItsWordsAndPictures) {
    Launch();
    // Whatever is missing is logged, which fails the test.
    for (int item = 0; item < ITEM_COUNT; ++item) {
        EXPECT_NE(ItemName(item), ItemDescription(item));
        EXPECT_EQ(ItemThumbnail(item).Size() * 3.0f, ItemPicture(item).Size());
    }
}

TEST_F(ConversationTest, EveryObjectIsDescribedLegiblyInEveryLanguage) {
    constexpr float SMALLEST_SIZE = 5.5f;
    // The screen options must be set before the game is launched by the next call.
    options.width = 1024;
    options.height = 768;
    BeginAtAChoice();
    const Text& description = *OnScreen("ItemDescription").Find("Frame/Description")->Get<Text>();
    for (int item = 0; item < ITEM_COUNT; ++item) {
        std::set<std::string> texts;
        for (const auto& language : LANGUAGES) {
            Terms::SetLanguage(std::string(language.code));
            InventoryController::instance->ShowItemDescription(item);
            texts.insert(description.GetText());
            EXPECT_GE(description.FittedSize(), SMALLEST_SIZE) << description.GetText();
            EXPECT_FALSE(description.HasMissingGlyphs()) << description.GetText();
        }
        // A language that fell back to another's text would put the same string into the set twice
        // and leave it short.
        EXPECT_EQ(texts.size(), std::size(LANGUAGES)) << item;
    }
}

} // namespace
} // namespace veyla::chat
