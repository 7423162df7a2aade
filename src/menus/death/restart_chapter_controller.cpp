/*
 * Builds and runs the stepper that picks a chapter. BuildChapterStepper makes the title plate, the
 * arrows and a rail with a tag per chapter, and gives them to the controller. OnStart limits the
 * range to the stored chapter and selects it. From then on an arrow click goes to
 * OnChangeChapterButtonClick, which moves the choice, and on to ShowChoice, which brings the tag,
 * the title and both arrows into line with it. The index counts from 0 inside, while titles and
 * GetActiveChapter count from 1.
 */
#include "menus/death/restart_chapter_controller.h"

#include "framework/audio/general_audio_holder.h"
#include "framework/ui/localized_text.h"
#include "framework/ui/skin.h"
#include "framework/utilities/utils.h"

#include "story/saves/player_prefs_utils.h"

#include <fmt/format.h>

namespace veyla::menus {
namespace {

constexpr float PLATE_Y = -12;

RestartChapterNumber& AddNumber(Object& rail, int chapter) {
    constexpr float HOOK_STEP = 10;
    constexpr float FIRST_HOOK = -115.5f;
    // Index 0 hangs at -115.5 and index 23 at 114.5. The object's name counts from 1, but the
    // sprite's number after the # from 0.
    Object& hook = rail.AddChild(fmt::format("Chapter{}", chapter + 1),
                                 {.position = {FIRST_HOOK + HOOK_STEP * static_cast<float>(chapter), 0}});
    const auto addTag = [&](const char* look) -> Image& {
        return skin::AddPicture(hook, look, {.pivot = Vec2{0.5f, 1}},
                                fmt::format("screens/chapters/{}#{}", look, chapter));
    };
    return hook.Add<RestartChapterNumber>(addTag("chosen"), addTag("reached"));
}

ChangeChapterButton& AddArrow(Object& stepper, std::string name, int direction, const std::string& sprite) {
    constexpr float FROM_MIDDLE = 118.5f;
    // The direction is both the side and the step: -1 puts the arrow at -118.5 and makes it go
    // back, 1 puts it at 118.5 and makes it go forward.
    Image& image = AddImage(stepper, std::move(name),
                            {.position = {FROM_MIDDLE * static_cast<float>(direction), PLATE_Y}}, {.sprite = sprite});
    return image.GetObject().Add<ChangeChapterButton>(direction, image, sprite + "_lit");
}

} // namespace

void RestartChapterNumber::DoActivate() {
    Show(true, false);
    // An earlier fade leaves the alpha at 1, so it returns to 0 for the tag to fade in again.
    activeImage->SetAlpha(0);
    FadeTo(activeImage, 1, SPEED);
}

void RestartChapterNumber::Show(bool active, bool enabled) {
    activeImage->SetEnabled(active);
    enabledImage->SetEnabled(enabled);
}

// The roll-out sprite is read from the image, which must therefore already have its normal look
// when the button is made.
ChangeChapterButton::ChangeChapterButton(int direction, Handle<Image> backgroundImage, Sprite backgroundImageOnRollOver)
    : direction(direction), backgroundImage(backgroundImage), backgroundImageOnRollOver(backgroundImageOnRollOver),
      backgroundImageOnRollOut(backgroundImage->GetSprite()) {}

void ChangeChapterButton::DoChange() const {
    if (!isActive)
        return;
    RestartChapterController::instance->OnChangeChapterButtonClick(direction);
    // The change may have just made this arrow inactive at the end of the range. The step still
    // gets its sound, since isActive was tested before it.
    PlaySound(SELECT_SOUND);
}

void ChangeChapterButton::DoRollOver() {
    if (!isActive)
        return;
    backgroundImage->SetSprite(backgroundImageOnRollOver);
    PlaySound(ROLL_OVER_SOUND, 1, ENTRY_PITCH);
}

void ChangeChapterButton::SetActive(bool active) {
    constexpr float INACTIVE_ALPHA = 0.15f;
    // The exchange stores the new state and returns the old one, so a call that changes nothing
    // starts no fade.
    if (std::exchange(isActive, active) == active)
        return;
    // An arrow that goes inactive under the pointer loses its lit sprite here, without waiting for
    // a roll-out.
    DoRollOut();
    FadeTo(backgroundImage, active ? 1 : INACTIVE_ALPHA, SPEED);
    GetObject().SetLayer(active ? Layer::DEFAULT : Layer::IGNORE_RAYCAST);
}

void RestartChapterController::OnStart() {
    const int totalChapters = static_cast<int>(parts.chapterNumbers.size());
    // With 24 tags, a stored 30 becomes 24 and a 0 becomes 1. There must be at least one tag, as
    // the upper bound of the clamp may not lie below the lower.
    maxChapters = std::clamp(Utils::GetNumberOnString(story::PlayerPrefsUtils::RetrieveChapter()), 1, totalChapters);
    currentChapter = maxChapters - 1;
    for (int chapter = 0; chapter < totalChapters; ++chapter) {
        if (chapter < maxChapters)
            parts.chapterNumbers[chapter]->DoDeactivate();
        else
            parts.chapterNumbers[chapter]->DoDisable();
    }
    ShowChoice();
}

void RestartChapterController::OnChangeChapterButtonClick(int direction) {
    // The old tag must change back before currentChapter moves on, because afterwards the index no
    // longer leads to it.
    parts.chapterNumbers[currentChapter]->DoDeactivate();
    currentChapter = std::clamp(currentChapter + direction, 0, maxChapters - 1);
    ShowChoice();
}

void RestartChapterController::ShowChoice() {
    const int chapter = GetActiveChapter();
    parts.chapterNumbers[currentChapter]->DoActivate();
    parts.chapterTitle->UpdateText(fmt::format("{}{}{}", LocalizeChapter(chapter), Localize("UI/[CHAPTER_STOP]"),
                                               Localize(fmt::format("Chapters/[TITLE_{}]", chapter))));
    parts.decreaseChapterButton->SetActive(chapter > 1);
    parts.advanceChapterButton->SetActive(chapter < maxChapters);
}

RestartChapterController& BuildChapterStepper(Object& parent, Vec2 position) {
    Object& stepper = parent.AddChild("Stepper", {.position = position});
    RestartChapterController::Parts parts{
        .chapterTitle = BuildChapterTitle(stepper, {0, PLATE_Y}),
        .decreaseChapterButton = AddArrow(stepper, "PreviousChapter", -1, "screens/keys/left"),
        .advanceChapterButton = AddArrow(stepper, "NextChapter", 1, "screens/keys/right")};
    Object& rail = skin::AddPicture(stepper, "Rail", {.position = {0, 17}}, "screens/chapters/rail").GetObject();
    // The controller takes a tag's place in this vector as its chapter index, so they are added in
    // order.
    for (int chapter = 0; chapter < TOTAL_CHAPTERS; ++chapter)
        parts.chapterNumbers.emplace_back(AddNumber(rail, chapter));
    return stepper.Add<RestartChapterController>(std::move(parts));
}

} // namespace veyla::menus
