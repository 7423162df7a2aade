/*
 * Types the credits over a night scene as if on a keyboard. A heading is written, each of its
 * names is written and erased below it, and then the heading is erased for the next group. Nested
 * routines run this over two reusable lines, with the marker shown on the one being typed. When
 * the groups run out, the flow controller is told, if there is one.
 */
#include "menus/endings/credits_controller.h"

#include "engine/animation/animator.h"
#include "engine/resources/content.h"
#include "engine/text/unicode.h"
#include "engine/ui/layout.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/ui/skin.h"
#include "framework/utilities/utils.h"
#include "story/flow/flow_controller.h"

namespace veyla::menus {
namespace {

// The sounds are named "key_1" to "key_13", so this number must match the files.
constexpr int KEY_SOUNDS = 13;
constexpr float DELETE_PITCH = 1.5f;
constexpr float OPENING_SECONDS = 1;
constexpr float NEW_LINE_SECONDS = 0.5f;

CreditSentence& AddLine(Object& canvas, CREDIT_TYPE type, float y, const skin::TextLook& look) {
    Text& text = AddText(canvas, type == CREDIT_TYPE::TITLE ? "Heading" : "Name",
                         {.position = {-124, y}, .size = {0, 16}, .pivot = Vec2{0, 0.5f}},
                         {.size = look.size,
                          .color = look.color,
                          .alignment = Alignment::MIDDLE_LEFT,
                          .font = {.bold = look.bold},
                          .wrap = false,
                          .shadow = look.shadow});
    Object& line = text.GetObject();
    // Keeps the line as wide as its text. PlaceMarker reads that width to find where the text
    // ends.
    line.Add<ContentFitter>(ContentFitterSettings{.width = true});
    // The negative pivot sets the marker a fifth of its own width to the right of its position,
    // which leaves a gap after the last letter.
    const Placement marker{.anchor = Anchor::LEFT, .size = {look.size / 2, look.size}, .pivot = Vec2{-0.2f, 0.5f}};
    return line.Add<CreditSentence>(type, text, skin::AddPicture(line, "Marker", marker, {}, palette::GLOW));
}

} // namespace

std::vector<CreditGroup> LoadCredits() {
    return Content::Table("ScriptedData/Credits.json").Require("groups").List([](const Json& group) {
        return CreditGroup{group.Require("title").String(),
                           group.Require("names").List([](const Json& name) { return name.String(); })};
    });
}

// The sentence is taken by value because the routine runs on over many frames. It is kept in the
// member so that DoDeleteSentence knows what to erase.
Routine CreditSentence::DoWriteSentence(std::string sentence) {
    currentSentence = std::move(sentence);
    // Counts characters, not bytes, so an accented letter is never cut in half.
    for (int letters = 1; letters <= unicode::Length(currentSentence); ++letters) {
        co_await Seconds(WRITE_SPEED);
        text->SetText(unicode::Prefix(currentSentence, letters));
        PlayKeySound(unicode::CharacterAt(currentSentence, letters - 1));
        co_await NextFrame();
        PlaceMarker();
    }
    // A name blinks twice and a heading once. Each blink ends with the marker fully visible.
    for (int blinks = type == CREDIT_TYPE::NAME ? 2 : 1; blinks > 0; --blinks) {
        FadeTo(markerImage, 0, MARKER_SPEED);
        co_await Seconds(MARKER_SPEED);
        FadeTo(markerImage, 1, MARKER_SPEED);
        PlaySound("cursor");
        co_await Seconds(MARKER_SPEED);
    }
}

Routine CreditSentence::DoDeleteSentence() {
    // Begins at the full length, so three letters take four steps, 3, 2, 1 and 0, and the last
    // leaves the text empty.
    for (int letters = unicode::Length(currentSentence); letters >= 0; --letters) {
        co_await Seconds(WRITE_SPEED);
        text->SetText(unicode::Prefix(currentSentence, letters));
        PlaySound("key_3", 1, DELETE_PITCH);
        PlaceMarker();
    }
    co_await Seconds(WRITE_SPEED);
}

void CreditSentence::PlayKeySound(char32_t letter) {
    if (letter == U' ')
        return PlaySound("key_spacebar");
    // Leaves out the previous number, so that the same key is not heard twice running.
    currentKeySound = Utils::RandomRangeExcept(1, KEY_SOUNDS + 1, currentKeySound);
    PlaySound("key_" + std::to_string(currentKeySound));
}

void CreditSentence::PlaceMarker() {
    // The text has just changed, and the line's width follows only when the layout runs. Without
    // this the marker would lag behind.
    Layout::UpdateNow();
    markerImage->GetObject().SetAnchoredPosition({text->GetText().empty() ? 0 : GetObject().Size().x, 0});
}

void CreditsController::OnCreate() {
    MoveMarkerTo(CREDIT_TYPE::TITLE);
    Start(TypeCredits());
}

Routine CreditsController::TypeCredits() {
    co_await Seconds(OPENING_SECONDS);
    const std::vector<CreditGroup> credits = LoadCredits();
    for (const CreditGroup& group : credits)
        co_await TypeGroup(group);
    // Without a flow controller the routine simply ends, and the scene stays as it is.
    if (story::FlowController::instance)
        story::FlowController::instance->CreditsEnded();
}

// The group is a copy held by the routine, so it does not depend on the caller's list across the
// waits.
Routine CreditsController::TypeGroup(CreditGroup group) {
    co_await titleSentence->DoWriteSentence(group.title);
    MoveMarkerTo(CREDIT_TYPE::NAME);
    PlaySound("tecla_enter");
    co_await Seconds(NEW_LINE_SECONDS);
    for (const std::string& name : group.components) {
        co_await componentSentence->DoWriteSentence(name);
        co_await componentSentence->DoDeleteSentence();
    }
    // The marker goes back to the heading first, since erasing moves that line's own marker.
    MoveMarkerTo(CREDIT_TYPE::TITLE);
    co_await titleSentence->DoDeleteSentence();
}

void CreditsController::MoveMarkerTo(CREDIT_TYPE line) {
    titleSentence->ShowMarker(line == CREDIT_TYPE::TITLE);
    componentSentence->ShowMarker(line == CREDIT_TYPE::NAME);
}

void BuildCreditsScene(Object& scene) {
    AddPixelCamera(scene);
    Object& canvas = AddPixelCanvas(scene, "Canvas", CanvasOrder::SCENE).GetObject();
    skin::AddPicture(canvas, "Night", {}, "screens/endings/night");
    skin::AddPicture(canvas, "Life", {}, "screens/endings/night_life").GetObject().Add<Animator>("screens/night_life");
    // The lines are 16 apart, which is also their height, so they meet without overlapping.
    CreditSentence& heading = AddLine(canvas, CREDIT_TYPE::TITLE, 30, skin::HEADING);
    CreditSentence& name = AddLine(canvas, CREDIT_TYPE::NAME, 14, skin::TITLE.Colored(palette::MOON));
    canvas.Add<CreditsController>(heading, name);
}

} // namespace veyla::menus
