/*
 * Builds the stats scene: camera, canvas, framed dialog, and the texts, rows and pictures that
 * StatsViewController fills in. The parts are made while the controller's Parts are being put
 * together, so the controller has them all from the start. Positions are fixed here, except that
 * the controller later moves the second sentence below the first.
 */
#include "menus/stats/stats_view_controller.h"

#include "engine/animation/animator.h"
#include "framework/ui/skin.h"

namespace veyla::menus {
namespace {

constexpr Vec2 FRAME_SIZE{254, 150};
constexpr float ROWS_X = -36;
constexpr float FIRST_ROW_Y = 21;
constexpr float ROW_STEP = 17;

// Rows count from 0 but are named from 1: row 0 is "Option1" at y 21, row 1 lies at 4 and row 2 is
// "Option3" at -13.
FeedbackOption& AddRow(Object& frame, int row) {
    return BuildFeedbackOption(frame, "Option" + std::to_string(row + 1),
                               {ROWS_X, FIRST_ROW_Y - ROW_STEP * static_cast<float>(row)});
}

// Half a step below the row's middle is the centre of the gap: below row 0 that is 21 - 8.5 =
// 12.5, between the row's lower edge at 14 and the next one's upper edge at 11.
Image& AddRuleBelowRow(Object& frame, int row) {
    const Vec2 position{ROWS_X, FIRST_ROW_Y - ROW_STEP * (static_cast<float>(row) + 0.5f)};
    return skin::AddPicture(frame, "RowRule", {.position = position, .size = {FeedbackOption::SIZE.x, 1}}, {},
                            palette::NIGHT);
}

// The pivot is the upper left corner, so a taller box grows downwards from the same point. Both
// sentences start at this position, and ShowSentences sets them apart.
Text& AddSentence(Object& frame, std::string name, float height, const skin::TextLook& look) {
    const Placement placement{.position = {-116, -27}, .size = {158, height}, .pivot = Vec2{0, 1}};
    return skin::AddLabel(frame, std::move(name), placement, {}, look.Aligned(Alignment::UPPER_LEFT));
}

// Stamp and text share one parent, so the controller hides both by deactivating a single object.
Object& AddLoadingImage(Object& frame) {
    Object& loading = frame.AddChild("Loading");
    skin::AddPicture(loading, "Stamp", {.position = {0, 12}}, "screens/stats/stamping")
        .GetObject()
        .Add<Animator>("screens/stamping");
    skin::AddLabel(loading, "Text", {.position = {0, -28}, .size = {220, 10}}, "Stats/[COUNTING]",
                   skin::BODY.Colored(palette::MIST));
    return loading;
}

} // namespace

void BuildStatsScene(Object& scene) {
    AddPixelCamera(scene);
    Object& canvas = AddPixelCanvas(scene, "Canvas", CanvasOrder::SCENE).GetObject();
    skin::AddPicture(canvas, "Pigeonholes", Placement::Fill(), "screens/stats/pigeonholes").SetType(ImageType::TILED);
    Object& frame = skin::AddPanel(canvas, "Frame", {.size = FRAME_SIZE}, skin::DIALOG);

    // The button comes before the view, which needs the button's CanvasGroup. Its callback can be
    // connected only after the view exists.
    auto& next =
        skin::AddButton(frame, "ContinueButton", {.position = {82, -52}}, {.term = "UI/[CONTINUE]", .sound = ""});
    // StatsViewController::OnUpdate polls this same control, so a change of glyph needs a change
    // there too.
    skin::AddPadGlyph(next.GetObject(), ControlType::Action1, {.anchor = Anchor::TOP_RIGHT, .position = {4, 4}});
    auto& view = frame.Add<StatsViewController>(StatsViewController::Parts{
        .chapterTitle =
            skin::AddLabel(frame, "Chapter", {.position = {0, 61}, .size = {200, 9}}, {}, skin::HEADING.Sized(6)),
        .statTitle =
            skin::AddLabel(frame, "Title", {.position = {0, 48}, .size = {232, 16}}, {}, skin::TITLE.Sized(10)),
        .firstSentenceText = AddSentence(frame, "FirstSentence", 10, skin::BODY.Sized(7)),
        .secondSentenceText = AddSentence(frame, "SecondSentence", 24, skin::HEADING.Colored(palette::LAMP)),
        .loadingImage = AddLoadingImage(frame),
        .feedbackOptions = {AddRow(frame, 0), AddRow(frame, 1), AddRow(frame, 2)},
        .lineSeparator = skin::AddPicture(frame, "Rule", {.position = {0.5f, 36.5f}}, skin::DIVIDER).GetObject(),
        .lineSeparator1 = AddRuleBelowRow(frame, 0),
        .lineSeparator2 = AddRuleBelowRow(frame, 1),
        .closeButton = next.GetObject().Add<CanvasGroup>(),
        .statImage = skin::AddPicture(frame, "Ledger", {.position = {82, -2}}, "screens/stats/ledger")});
    next.buttonPressedCallback.Connect(&view, &StatsViewController::ContinueButtonPressed);
}

} // namespace veyla::menus
