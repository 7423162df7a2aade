/*
 * Walks the whole game once for each pairing of screen size and language and inspects the stops on
 * the way: the menu and its panels, the chat, fourteen puzzles, then the stats and death screens.
 * Story() writes a chapter in which the answer given after one puzzle opens the next, and the test
 * goes through PUZZLES in the same order, so script and loop must keep to one table. At a stop
 * Look takes an optional picture, then checks texts and clickable images with nonfatal
 * expectations, so one bad screen does not hide later ones.
 */
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/terms.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "framework/events/framework_events.h"
#include "framework/ui/skin.h"
#include "puzzles/puzzle_fixture.h"
#include "story/flow/puzzle_table.h"
#include "support/game_test.h"
#include "walk/sight.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

namespace veyla::puzzles {
namespace {

struct Size {
    int width;
    int height;
};

/// The desktop's two, a large monitor, a long phone and a tablet.
constexpr Size SIZES[] = {{1280, 720}, {1920, 1080}, {2560, 1440}, {2400, 1080}, {1280, 800}};

/// Every puzzle that the story opens, in its own chapter node, one after the other.
constexpr const char* PUZZLES[] = {"puzzle_01", "puzzle_02", "puzzle_03", "puzzle_06", "puzzle_07",
                                   "puzzle_09", "puzzle_10", "puzzle_11", "puzzle_12", "puzzle_13",
                                   "puzzle_14", "puzzle_15", "puzzle_16", "puzzle_17"};

// Node P0 is opened by the answer "Go", and each node's own option names the node after it. The
// last puzzle, at 13, therefore points to P14, which is no puzzle but the closing node written
// after the loop.
std::string Story() {
    std::string script = "== E_0\nReady.\n@option P0 Go&Go.\n";
    for (std::size_t at = 0; at < std::size(PUZZLES); ++at) {
        const std::string_view puzzle = PUZZLES[at];
        script += fmt::format("== P{}\n", at);
        if (puzzle == "puzzle_03")
            script += "@do PlayPuzzleScene Flow puzzle_03_pre\n@do PlayScreenScene Flow\n@set $plate = 'Zidar'\n";
        // These lines come before the command that opens the scene, so the item states are already
        // set when the puzzle starts.
        if (puzzle == "puzzle_16")
            script += "@set $ItemState0 = 2\n@set $ItemState3 = 2\n@set $ItemState12 = 2\n@set $ItemState39 = 3\n"
                      "@set $ItemState41 = 3\n";
        script += fmt::format("@do PlayPuzzleScene Flow {}\n@do PlayScreenScene Flow\nSolved.\n", puzzle);
        script += fmt::format("@option P{} Next&Next.\n", at + 1);
    }
    return script +
           fmt::format("== P{}\n@do SpecialQuestion Commands 3_1_1 0 0\n@do PlayStatsScene Flow 3\n"
                       "@do PlayScreenScene Flow\nThen.\n@do PlayKillScene Flow TransmissionLost TransmissionLost\n",
                       std::size(PUZZLES));
}

/// Each screen a player meets, at every size and in both languages of the edition. The pictures are kept in
/// SCREENS_SHOTS, when it names a folder.
class ScreensTest : public GameTest, public testing::WithParamInterface<std::tuple<Size, const char*>> {
public:
    // Gives names such as 1280x720_en. GoogleTest accepts only letters, digits and underscores
    // here, so a language code with a hyphen would not do.
    static std::string NameOf(const testing::TestParamInfo<std::tuple<Size, const char*>>& info) {
        const auto& [size, language] = info.param;
        return fmt::format("{}x{}_{}", size.width, size.height, language);
    }

protected:
    // GoogleTest has the parameter ready before it builds the fixture, so the size, language and
    // script are all in place before the test body takes its first step.
    ScreensTest() {
        const auto& [size, language] = GetParam();
        options.width = size.width;
        options.height = size.height;
        options.systemLanguage = language;
        Script("Chapter1", Story());
    }

    /// Takes the picture, and checks what a player could not read or reach.
    void Look(std::string_view name) {
        // Look runs many times within one test; the trace tells which screen a failure belongs to.
        SCOPED_TRACE(name);
        if (const char* folder = std::getenv("SCREENS_SHOTS")) {
            const auto& [size, language] = GetParam();
            const std::filesystem::path file =
                std::filesystem::path(folder) / fmt::format("{}_{}x{}_{}.png", language, size.width, size.height, name);
            Walk(fmt::format("shot {}", file.string()));
        }
        constexpr float SMALLEST_LEGIBLE = 3.9f;
        for (const VisibleText& visible : Ui::VisibleTexts()) {
            EXPECT_FALSE(visible.text->Overflows()) << visible.shown;
            EXPECT_FALSE(visible.text->HasMissingGlyphs()) << visible.shown;
            EXPECT_GE(visible.text->FittedSize(), SMALLEST_LEGIBLE) << visible.shown;
        }
        const Vec2 screen = Screen::Size();
        for (Object* root : {&World::SceneRoot(), &World::KeptRoot()}) {
            for (const Image* image : root->GetAllBelow<Image>()) {
                const Object& object = image->GetObject();
                // Only what can be pointed at, or carries the dialog's sprite, must fit. Other
                // pictures may run past the edges without failing.
                const bool matters = object.Get<PointerTarget>() || image->GetSprite() == Sprite(skin::DIALOG);
                // What a mask clips is scrolled into sight, not placed there.
                if (!matters || !object.IsActive() || image->Alpha() <= 0 || object.GetAbove<Mask>())
                    continue;
                const Rect rect = ScreenRect(object);
                // An image wholly outside the screen counts as put away and is skipped; only one
                // that is cut by an edge can fail below.
                if (!rect.Overlaps({{0, 0}, screen}))
                    continue;
                // One pixel of tolerance on each side: on a screen 1280 wide a right edge at 1281
                // passes and one at 1282 fails.
                EXPECT_TRUE(rect.min.x >= -1 && rect.min.y >= -1 && rect.max.x <= screen.x + 1 &&
                            rect.max.y <= screen.y + 1)
                    << object.Name() << " lies off the screen";
            }
        }
    }

    /// The hints' keys stand in the top left corner and the power key in the top right; the board of a puzzle, what
    /// its pixels cover, keeps clear of them.
    static void ExpectTheKeysClearOf(std::string_view boardName) {
        // "Lock/Body" is looked up as the object Lock and then its child Body. Without a slash
        // find gives npos, and substr then keeps the whole name.
        const std::size_t slash = boardName.find('/');
        Handle<Object> board = World::Find(boardName.substr(0, slash));
        if (board && slash != boardName.npos)
            board = board->Find(boardName.substr(slash + 1));
        // A fatal assertion leaves only this helper, so a missing board is reported and the walk
        // carries on.
        ASSERT_TRUE(board) << boardName;
        const SpriteRenderer& picture = *board->Get<SpriteRenderer>();
        const Rect world = board->ToWorld().Bounds(picture.GetSprite().DrawnBounds());
        // The corners are mapped one by one, which yields a proper rectangle only while the camera
        // keeps the direction of both axes.
        const Rect drawn{Camera::WorldToScreen(world.min), Camera::WorldToScreen(world.max)};
        for (const char* key : {"HintsButton", "BypassPuzzleButton", "OpenExit"})
            EXPECT_FALSE(ScreenRect(*World::Find(key)).Overlaps(drawn)) << key << " covers " << boardName;
    }

    void WaitForPuzzle(std::string_view puzzle) {
        WaitUntilOpen(Player(), puzzle);
        Walk("wait 1.5");
    }
};

TEST_P(ScreensTest, EveryScreenFitsAndCanBeRead) {
    Walk("scene 2\nwait 1");
    Look("menu");
    for (const auto& [button, name] : {std::pair{"SettingsButton", "settings"},
                                       {"StatsButton", "stats"},
                                       {"LanguagesButton", "languages"},
                                       {"CreditsButton", "credits"}}) {
        // Each panel is closed again with Escape before the next turn, because the next button is
        // tapped on the menu itself.
        Walk(fmt::format("tap @{}\nwait 2", button));
        Look(std::string("menu_") + name);
        Walk("key Escape\nwait 1");
    }

    Walk("enter\nsee \"Ready.\"\nwait 1");
    // Items "0" to "19" are handed over before the chat is pictured, so that the inventory has
    // enough in it for the two drags further down.
    for (int item = 0; item < 20; ++item)
        TriggerEvent(GiveItemSilentEvent(std::to_string(item)));
    Look("chat");
    Walk("tap @InventoryTab\nwait 1");
    Look("chat_inventory");
    // The same points are used at every size, so they must lie on the smallest screen: 640 across
    // and 680 down fit within 1280x720.
    Walk("drag 640 680 640 280 0.5\nwait 1\ndrag 640 680 640 280 0.5\nwait 2");
    Look("chat_inventory_end");
    Walk("tap @ChatTab\nwait 1\ntap @BondingButton\nwait 1");
    Look("chat_bonding");
    Walk("key Escape\nwait 1\nanswer \"Go\"");

    // A turn starts with its puzzle already on the way, opened by "Go" or by the previous turn's
    // "Next", and must end by answering "Next" itself.
    for (std::size_t at = 0; at < std::size(PUZZLES); ++at) {
        WaitForPuzzle(PUZZLES[at]);
        // The television's remote is kept below the screen until it is raised.
        if (std::string_view(PUZZLES[at]) == "puzzle_11")
            Walk("tap @Dragger\nwait 1");
        Look(PUZZLES[at]);
        if (std::string_view(PUZZLES[at]) == "puzzle_09")
            ExpectTheKeysClearOf("BoardImage");
        // The wall's two lines stand on their dark band, below the rug and the peacock on it.
        if (std::string_view(PUZZLES[at]) == "puzzle_06") {
            const Rect band = ScreenRect(*World::Find("InstructionBand"));
            const Rect lines = ScreenRect(*World::Find("Instruction"));
            // Two opposite corners are enough, since both rectangles lie along the screen's axes.
            EXPECT_TRUE(band.Contains(lines.min) && band.Contains(lines.max))
                << "the wall's instruction leaves its band";
        }
        // The lock and its red cap.
        if (std::string_view(PUZZLES[at]) == "puzzle_16")
            for (const char* part : {"Lock/Body", "Lock/Checker"})
                ExpectTheKeysClearOf(part);
        Walk(fmt::format("play 600 \"Solved.\"\nanswer \"Next\""));
    }
    // The last "Next" has led to the closing node, whose commands bring the stats screen first and
    // the death screen after it is continued.
    Walk("scene 10 60\nwait 4");
    Look("stats_view");
    Walk("tap @ContinueButton\nscene 9 120\nwait 4");
    Look("death");
    Walk("tap @ChapterList/Face\nwait 5");
    Look("death_chapters");
}

// Five sizes with two languages make ten runs.
INSTANTIATE_TEST_SUITE_P(, ScreensTest, testing::Combine(testing::ValuesIn(SIZES), testing::Values("en", "zh")),
                         ScreensTest::NameOf);

} // namespace
} // namespace veyla::puzzles
