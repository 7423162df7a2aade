/*
 * Shows a status as four liquid levels, looked up in a table of moods. A status comes in through
 * SetStatus, or through FollowStatus, which compares the flow controller's status with the current
 * one after each enabling. On a change, each vial with a new level flashes white and switches its
 * animation at the height of the flash; the first catch-up sets them directly. BuildLiquids makes
 * the rack, the vials and their controller.
 */
#include "chat/gauges/liquids_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/resources/content.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/ui/skin.h"
#include "story/flow/flow_controller.h"

namespace veyla::chat {
namespace {

constexpr const char* MOOD_SOUNDS[] = {"mood_change_1", "mood_change_2", "mood_change_3"};
// In the order of LiquidColor, like the four numbers that LoadMoods reads for each status.
constexpr Color LIQUID_COLORS[LIQUID_COUNT] = {Color::Hex(0xf0584a), Color::Hex(0xffcf52), Color::Hex(0x6d5688),
                                               Color::Hex(0x5c9bea)};
constexpr float VIAL_SPACING = 13;

} // namespace

MoodDictionary LoadMoods() {
    MoodDictionary moods;
    for (const auto& [name, levels] : Content::Table("chat/moods.json").Members())
        for (std::size_t color = 0; color < LIQUID_COUNT; ++color)
            moods[name][color] = levels[color].Int();
    return moods;
}

LiquidsController::LiquidsController(const std::array<Liquid, LIQUID_COUNT>& liquids, MoodDictionary moodDictionary)
    : liquids(liquids), moodDictionary(std::move(moodDictionary)) {
    Connect(this);
}

void LiquidsController::OnEnable() {
    // A level is stored before its flash begins, so playing the stored levels again also corrects
    // a vial that had not yet switched.
    std::ranges::for_each(liquids, ChangeAnimation);
    Start(FollowStatus());
}

Routine LiquidsController::FollowStatus() {
    co_await Until(story::AreVariablesReady);
    // Exchanged after the wait, so that a routine which ends while waiting does not use up the
    // first look.
    const bool isFirstLook = !std::exchange(hasFollowed, true);
    const std::string& status = story::FlowController::instance->statusString;
    if (status == currentStatus)
        co_return;
    // The mood in which a saved story was left is no change: the player sees it from the first frame.
    if (isFirstLook)
        ShowAtOnce(status);
    else
        SetStatus(status);
}

void LiquidsController::SetStatus(const std::string& status) {
    // Nothing is stored here, so FollowStatus still sees the difference at the next enabling and
    // catches up.
    if (!IsRunning())
        return;
    // Stored before the lookup: a status without a mood leaves the vials as they are, yet counts
    // as current.
    currentStatus = status;
    const auto mood = moodDictionary.find(status);
    if (mood == moodDictionary.end())
        return;
    for (int color = 0; color < LIQUID_COUNT; ++color) {
        Liquid& liquid = liquids[color];
        // From levels 0, 2, 1, 0 to 0, 3, 1, 1 only the second and fourth vials flash. The
        // callback refers to the vial itself, so it plays the level stored by then, even if
        // another status has come in between.
        if (std::exchange(liquid.level, mood->second[color]) != mood->second[color])
            Flash(liquid.transitionImage, {this, [&liquid] { ChangeAnimation(liquid); }});
    }
    PlaySound(Random::Pick(MOOD_SOUNDS));
}

void LiquidsController::ShowAtOnce(const std::string& status) {
    currentStatus = status;
    const auto mood = moodDictionary.find(status);
    if (mood == moodDictionary.end())
        return;
    for (int color = 0; color < LIQUID_COUNT; ++color) {
        liquids[color].level = mood->second[color];
        ChangeAnimation(liquids[color]);
    }
}

void LiquidsController::DoWarningOnly() {
    for (const Liquid& liquid : liquids)
        Flash(liquid.transitionImage);
}

void LiquidsController::Flash(Handle<Image> transitionImage, Callback<> atWhite) {
    const auto fadeBack = [transitionImage, atWhite = std::move(atWhite)] {
        atWhite();
        FadeTo(transitionImage, 0, TRANSITION_DURATION);
    };
    // Each vial draws its own delay, so they do not flash in step. With 0.3 seconds up and 0.3
    // down, a flash is over 0.9 to 1.4 seconds after the call.
    FadeTo(transitionImage, 1, TRANSITION_DURATION)
        .Delayed(Random::Range(MIN_RANDOM_OFFSET, MAX_RANDOM_OFFSET))
        .OnComplete({this, fadeBack});
}

void LiquidsController::ChangeAnimation(const Liquid& liquid) {
    liquid.animator->Play("Level" + std::to_string(liquid.level));
}

LiquidsController& BuildLiquids(Object& parent, const Placement& placement) {
    Object& rack = skin::AddPicture(parent, "Liquids", placement, "gauges/liquids/rack").GetObject();
    std::array<LiquidsController::Liquid, LIQUID_COUNT> liquids;
    // Half of the three gaps, 13 * 3 / 2 = 19.5, so the vials stand at -19.5, -6.5, 6.5 and 19.5.
    Placement vial{.position = {-VIAL_SPACING * (LIQUID_COUNT - 1) / 2, 0}};
    for (int color = 0; color < LIQUID_COUNT; ++color, vial.position.x += VIAL_SPACING) {
        Image& liquid = skin::AddPicture(rack, "Liquid", vial, "gauges/liquids/Level0", LIQUID_COLORS[color]);
        liquids[color].animator = liquid.GetObject().Add<Animator>("gauges/liquid");
        liquids[color].transitionImage = skin::AddPicture(rack, "Flash", vial, "gauges/liquids/flash", {1, 1, 1, 0});
        skin::AddPicture(rack, "Glass", vial, "gauges/liquids/glass");
    }
    return rack.Add<LiquidsController>(liquids, LoadMoods());
}

} // namespace veyla::chat
