/*
 * Plays a chapter's title and, on its first showing, records it as a line in the transcript and
 * the chat. SetChapterStart does the recording first, then hands both texts to ShowChapterTitle
 * and starts the timer that queues the unload event. A session variable named after the chapter's
 * number remembers that the line was written. When the controller is destroyed, the flow's canvas
 * is shown again.
 */
#include "story/titles/chapter_title_controller.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "framework/constants.h"
#include "framework/scene_change/scene_events.h"
#include "framework/ui/localized_text.h"
#include "framework/ui/palette.h"
#include "framework/ui/stage.h"
#include "story/flow/flow_controller.h"
#include "story/ports.h"
#include "story/saves/persistent_data_controller.h"
#include "story/saves/player_prefs_utils.h"
#include "story/titles/show_chapter_title.h"

namespace veyla::story {
namespace {

constexpr Color RED_INK = Color::Hex(0x5c2138);

// The two ruled fields of the tag, and the lamp above it.
const Placement TITLE_FIELD{.position = {11, 12}, .size = {152, 24}};
const Placement SUBTITLE_FIELD{.position = {11, -18}, .size = {152, 22}};
const Placement LAMPLIGHT{.position = {0, 62}};

void AddTitleLineOnce(const std::string& chapterTitle, const std::string& chapterSubTitle) {
    const Handle<FlowVariableStorage> variables = SessionVariables();
    // The number comes from the save files, not from the title: with two of them the chapter is 3,
    // and the variable's name ends in 3.
    const int chapter = PlayerPrefsUtils::RetrieveSaveFileCount() + 1;
    const std::string name = Variables::CHAPTER_TITLE_PREFIX + std::to_string(chapter);
    // Without session variables nothing can mark the line as written, so none is added, though the
    // title still plays. The stored subtitle is not compared, so a replay with another subtitle
    // adds nothing either.
    if (!variables || variables->HasValue(name))
        return;
    variables->SetValue(name, Value(chapterSubTitle));
    const std::string label = chapterTitle + Localize("UI/[CHAPTER_COLON]") + chapterSubTitle;
    PersistentDataController::instance->SaveSentence(std::string(CHAPTER_SENTENCE_MARKER) + label);
    ChatPort::Get().AddChapterToChat(label);
}

} // namespace

void ChapterTitleController::SetChapterStart(const std::string& chapterTitle, const std::string& chapterSubTitle,
                                             float timeToShow) {
    AddTitleLineOnce(chapterTitle, chapterSubTitle);
    showChapterTitleScript->DoShowChapterTitle(chapterTitle, chapterSubTitle);
    // The time runs from this call, not from the end of the typing, so a short timeToShow queues
    // the unload while letters are still appearing.
    After(timeToShow, [] { QueueEvent(SceneEvent(Constants::ON_INIT_UNLOAD, Constants::CHAPTER_VIEW)); });
}

void ChapterTitleController::OnDestroy() {
    if (FlowController::instance)
        FlowController::instance->ShowCanvas();
}

void BuildChapterTitleScene(Object& scene) {
    AddPixelCamera(scene);
    Object& canvas = AddPixelCanvas(scene, "ChapterTitle", CanvasOrder::SCENE).GetObject();
    AddImage(canvas, "Shelves", {}, {.sprite = "story/chapter/shelves"});
    AddImage(canvas, "Motes", LAMPLIGHT, {.sprite = "story/chapter/motes"}).GetObject().Add<Animator>("story/motes");

    auto& title = BuildTypedText(canvas, "Title", TITLE_FIELD,
                                 {.size = 15, .color = RED_INK, .font = BOLD_FONT, .bestFit = true});
    auto& subTitle =
        BuildTypedText(canvas, "SubTitle", SUBTITLE_FIELD, {.size = 11, .color = palette::ENGRAVING, .bestFit = true});
    canvas.Add<ChapterTitleController>(canvas.Add<ShowChapterTitle>(title, subTitle));
}

} // namespace veyla::story
