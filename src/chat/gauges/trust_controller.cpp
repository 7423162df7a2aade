/*
 * Draws the history of trust as a line, one segment for each comma-separated change, and writes
 * the final level after the caption. DrawGraph walks the whole history on each call but adds
 * pictures only for entries beyond the holder's children, so the history may only grow at its end.
 * It runs after each enabling, once the history exists, and again at every change of trust. A line
 * too long for the window is shifted left under a mask.
 */
#include "chat/gauges/trust_controller.h"

#include "chat/gauges/level_words.h"
#include "engine/core/strings.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/skin.h"
#include "story/story_events.h"
#include "story/variables/flow_variable_storage.h"
#include "story/variables/variable_names.h"

namespace veyla::chat {
namespace {

constexpr int MAX_LEVEL = 3;
constexpr int FIRST_LEVEL = -1;
constexpr int MAX_VISIBLE_ENTRIES = 25;
constexpr int TRUST_LINE_WIDTH = 5;
constexpr float Y_CONTENT = -20;

struct Segment {
    const char* sprite;
    /// From where the segment begins to its picture's top left corner.
    Vec2 correction;
};

// Both tables run from -MAX_LEVEL to MAX_LEVEL.
constexpr Segment SEGMENTS[] = {
    {"gauges/trust/minus_6", {-10, 10}}, {"gauges/trust/minus_4", {-10, 10}}, {"gauges/trust/minus_2", {-9, 10}},
    {"gauges/trust/level", {-9, 10}},    {"gauges/trust/plus_2", {-9, 14}},   {"gauges/trust/plus_4", {-10, 19}},
    {"gauges/trust/plus_6", {-10, 24}},
};
constexpr std::string_view LEVEL_WORDS[] = {"LOWEST", "VERY LOW", "LOW", "MEDIUM", "HIGH", "VERY HIGH", "HIGHEST"};

int ClampLevel(std::int64_t level) {
    return static_cast<int>(std::clamp<std::int64_t>(level, -MAX_LEVEL, MAX_LEVEL));
}

} // namespace

TrustController::TrustController(Handle<Object> linesHolder, Handle<Mask> linesMask, Handle<Text> trustLabel)
    : linesHolder(linesHolder), linesMask(linesMask), trustLabel(trustLabel),
      originalHolderPosition(linesHolder->LocalPosition()) {}

void TrustController::OnCreate() {
    Listen(&TrustController::OnTrustChangeEvent);
}

Routine TrustController::DrawWhenReady() {
    // A first play has its history only once the story has started, some frames after the variables are loaded.
    co_await Until([] {
        return story::AreVariablesReady() && story::SessionVariables()->HasValue(story::Variables::TRUST_HISTORY);
    });
    DrawGraph();
}

void TrustController::DrawGraph() {
    const std::string history =
        story::SessionVariables()->GetValue(story::Variables::TRUST_HISTORY).stringValue.value_or("");
    // The line starts one step below the middle: -1 + 3 = 2 is LOW in LEVEL_WORDS.
    int level = FIRST_LEVEL;
    int count = 0;
    for (const std::string_view entry : Split(history, ',')) {
        const std::optional<int> change = ParseInteger(entry);
        // An entry that is not an integer ends the call. Segments added so far stay, and the
        // scroll, mask and label are left as they were.
        if (!change)
            return;
        // The sum is made in 64 bits so that no change can overflow it. From level 2, a change of
        // 5 stops at 3, and the segment gets a delta of 1.
        const int next = ClampLevel(std::int64_t{level} + *change);
        if (count >= linesHolder->ChildCount())
            AddSegment(count, level, next - level);
        level = next;
        ++count;
    }

    // The window is 127 wide and holds 25 segments of 5. With 28 entries, 3 are hidden and the
    // holder moves 15 to the left of its first position.
    const int hidden = count - MAX_VISIBLE_ENTRIES;
    if (hidden > 0)
        linesHolder->SetLocalPosition(
            {originalHolderPosition.x - static_cast<float>(hidden * TRUST_LINE_WIDTH), Y_CONTENT});
    linesMask->SetEnabled(hidden > 0);
    trustLabel->SetText(CaptionWithReading(TRUST_CAPTION, " ", LevelWord(LEVEL_WORDS[level + MAX_LEVEL])));
}

void TrustController::AddSegment(int index, int level, int delta) {
    // A delta can lie between -6 and 6, but the table has only seven pictures, hence the clamp.
    // For entry 4, a drop from level 0 to -1 takes index 2, starts at (20, 0) and puts the
    // picture's corner at (11, 10).
    const Segment& segment = SEGMENTS[ClampLevel(delta) + MAX_LEVEL];
    const Vec2 start(index * TRUST_LINE_WIDTH, level * TRUST_LINE_WIDTH);
    skin::AddPicture(*linesHolder, "Segment", {.position = start + segment.correction, .pivot = Vec2{0, 1}},
                     segment.sprite);
}

TrustController& BuildTrustGraph(Object& parent, const Placement& placement, Handle<Text> label) {
    // With these, the line starts at the window's left edge, and level 0 lies across its middle.
    constexpr Placement WINDOW{.position = {0, 12}, .size = {127, 40}, .pivot = Vec2{0.5f, 0.8f}};
    constexpr float HOLDER_X = -53.5f;

    Object& chart = skin::AddPicture(parent, "TrustGraph", placement, "gauges/trust/chart").GetObject();
    Object& window = chart.AddChild("Window", WINDOW);
    Object& holder = window.AddChild("Lines");
    // Must come before the controller is made, because its constructor keeps this position as the
    // one to scroll from.
    holder.SetLocalPosition({HOLDER_X, Y_CONTENT});
    return chart.Add<TrustController>(holder, window.Add<Mask>(), label);
}

} // namespace veyla::chat
