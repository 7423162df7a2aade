/*
 * Builds the closing screen and plays its entrance. OnCreate lifts the tag out of its resting
 * place, and the kill scene's start event runs Enter, which lowers it again and then brings in the
 * keys. The keys lead to the chapter selector, the feedback, the start menu and the wish list. The
 * selector in turn is given OnContinueButtonClick, through which the whole game is reset.
 */
#include "menus/endings/thanks_for_playing.h"

#include "engine/animation/animator.h"
#include "engine/resources/terms.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/ui/skin.h"
#include "framework/utilities/utils.h"
#include "menus/death/chapter_selector_fader.h"
#include "menus/death/death_menu_input_handler.h"
#include "menus/death/kill_buttons.h"
#include "menus/warnings/quit_to_menu.h"

namespace veyla::menus {
namespace {

// OnCreate adds this height and Enter takes it off again, so the tag ends where AddTag put it:
// from 66.5 up to 166.5 and back.
constexpr float DROP = 100;
constexpr float DROP_SECONDS = 1.6f;
constexpr float KEYS_SECONDS = 1;

using Languages = std::initializer_list<std::string_view>;

/// The picture with the current language's own lettering, if that is one of those for which it was drawn.
std::optional<Sprite> LetteredPicture(const std::string& name, Languages drawnFor) {
    // The list must name just the languages whose picture exists, as the file's name is made from
    // the language: "card" in "ko" gives screens/thanks/card_ko. For the others the caller falls
    // back to the plain picture.
    if (!Utils::IsAny<std::string_view>(Terms::Language(), drawnFor))
        return std::nullopt;
    return Sprite("screens/thanks/" + name + "_" + Terms::Language());
}

Object& AddTag(Object& canvas) {
    const Sprite picture = LetteredPicture("card", {"ko", "ja", "es", "ca"}).value_or("screens/thanks/card");
    Object& tag = skin::AddPicture(canvas, "Tag", {.position = {-16, 66.5f}, .size = {140, 95}}, picture).GetObject();
    skin::AddLabel(tag, "Title", {.position = {7, -1.5f}, .size = {108, 15}}, "Thanks/[TITLE]",
                   skin::ENGRAVED.Sized(10).Colored(Color::Hex(0x8a3040)));
    skin::AddLabel(tag, "Note", {.position = {7, -21}, .size = {108, 23}}, "Thanks/[NOTE]",
                   {.size = 5.5f, .color = palette::ENGRAVING});
    return tag;
}

struct KeyFace {
    std::string term;
    std::optional<Sprite> lettered;
};

/// The keys stand two by two, and `place` counts them in reading order.
void AddKey(Object& keys, std::string name, int place, const KeyFace& face, Callback<> action) {
    constexpr Vec2 SIZE{72, 18};
    constexpr Vec2 FIRST{13, -46};
    constexpr Vec2 STEP{76, -21};
    constexpr Color HOVERED{1, 0.92f, 0.8f, 1};
    constexpr Color PRESSED{0.8f, 0.75f, 0.7f, 1};
    // The remainder of place by 2 gives the column and the quotient the row. Place 0 lies at 13,
    // -46, and place 3, in column 1 and row 1, at 89, -67.
    Button& button =
        AddButton(keys, std::move(name), {.position = FIRST + STEP * Vec2{place % 2, place / 2}, .size = SIZE},
                  {.sprite = face.lettered.value_or("screens/thanks/key")},
                  {.hovered = {.tint = HOVERED}, .pressed = {.tint = PRESSED}});
    // Made even for a key with drawn lettering, which leaves it empty, because GenericButtonScript
    // takes it in either case.
    Object& label =
        button.GetObject().AddChild("Label", {.anchor = Anchor::FILL, .position = {0, 1.5f}, .size = {-8, -5}});
    // A lettered picture already bears its words, so text over it would show them twice.
    if (!face.lettered)
        skin::AddLabel(label, "Text", Placement::Fill(), face.term, skin::ENGRAVED.Colored(palette::LAMP));
    auto& key = button.GetObject().Add<GenericButtonScript>(button, label);
    key.buttonPressedCallback.Connect(&key, std::move(action));
    ButtonItem::AddTo(key);
}

void AddKeys(Object& keys, ChapterSelectorFader& chapters) {
    // The lambda outlives this function, but what it holds is the selector component itself and
    // not a local. The callback is bound to that component too.
    const auto backToMenu = [&chapters] {
        QuitToMenu();
        chapters.DoFadeOutBlackImage();
    };
    // Drawn for fewer languages than its neighbours: in "es" and "ca" this key is the plain one
    // with a text label.
    AddKey(keys, "RestartChapter", 0, {"Death/[CHOOSE_CHAPTER]", LetteredPicture("restart", {"ko", "ja"})},
           {&chapters, &ChapterSelectorFader::DoFadeOutBlackImage});
    AddKey(keys, "Feedback", 1, {"Thanks/[FEEDBACK]", LetteredPicture("feedback", {"ko", "ja", "es", "ca"})},
           {&keys, KillButtonScript::ResetChapterButtonUp});
    AddKey(keys, "BackToMenu", 2, {"Death/[BACK_TO_MENU]", LetteredPicture("menu", {"ko", "ja", "es", "ca"})},
           {&chapters, backToMenu});
    // No lettered picture is given, so this key has its text label in every language.
    AddKey(keys, "WishList", 3, {"Thanks/[WISH_LIST]"}, {&keys, KillButtonScript::AddToSteamWishList});
    auto& pad = keys.Add<DeathMenuInputHandler>();
    // Once the selector opens, the pad must no longer work the keys behind it.
    chapters.opening.Connect(&pad, [&pad] { pad.SetEnabled(false); });
}

} // namespace

void ThanksForPlayingController::OnCreate() {
    Listen(&ThanksForPlayingController::OnKillSceneStartEvent);
    // Takes place before the event can start Enter, which reckons its goal from the tag's position
    // at that moment.
    tag->SetLocalPosition(tag->LocalPosition() + Vec2{0, DROP});
}

Routine ThanksForPlayingController::Enter() {
    // OUT_BACK carries the tag a little past its goal and back. The wait keeps the chime and the
    // keys until it has come to rest.
    co_await MoveYTo(tag, tag->LocalPosition().y - DROP, DROP_SECONDS).Eased(Ease::OUT_BACK);
    PlaySound("clock_chime");
    // The keys were built inactive and with an alpha of 0, so they must be switched on here, and
    // the fade then starts from nothing.
    keys->GetObject().SetActive(true);
    FadeTo(keys, 1, KEYS_SECONDS);
}

void ThanksForPlayingController::OnContinueButtonClick() {
    // The exchange sets the flag and returns its old value in one step, so a second click finds
    // true and does nothing.
    if (!std::exchange(isRestarted, true))
        KillButtonScript::ResetFullGame();
}

void BuildThanksForPlaying(Object& scene) {
    Object& canvas = AddPixelCanvas(scene, "ThanksCanvas", CanvasOrder::DIALOG).GetObject();
    Object& tag = AddTag(canvas);
    skin::AddPicture(canvas, "Firefly", {.position = {20, -4}}, "screens/thanks/firefly")
        .GetObject()
        .Add<Animator>("screens/firefly");
    Object& keys = canvas.AddChild("Keys", Placement::Fill());
    keys.SetActive(false);
    // Made before the chapter selector, whose callback needs it.
    auto& thanks = canvas.Add<ThanksForPlayingController>(tag, keys.Add<CanvasGroup>(CanvasGroupSettings{.alpha = 0}));
    AddKeys(keys, BuildChapterSelector(canvas, {&thanks, &ThanksForPlayingController::OnContinueButtonClick}));
}

} // namespace veyla::menus
