/*
 * Translates the character's enums to and from the text that scripts and animation data use. The
 * tables follow the order of their enums, so an enumerator's value is its index, and a reordering
 * on one side has to be made on the other too. The three parsers go through one template, which
 * looks the name up, logs a failure and returns an empty optional, so the caller decides what to
 * do without a member.
 */
#include "chat/character/character_states.h"

#include "engine/core/log.h"
#include "framework/utilities/utils.h"

namespace veyla::chat {
namespace {

// clang-format off
constexpr std::string_view STATE_NAMES[] = {
    "NextPendingState", "Idle", "Writing", "LookUp", "LookDown", "Standing", "Seating", "EmptyChair", "DeepBreath",
    "Tentacle", "HeadSpin", "Cat", "CatZidar", "CatDerover", "RubbingEyes", "Cough", "HandHair", "ScratchHead",
    "LookAngleDown", "Desperate", "PinchChin", "Reflecting", "Sad", "Thinking", "BreathingNerviously", "LookingSides",
    "CrackingFingers", "ScratchEyes", "ScratchNose", "Stretching", "ScratchNoseSubtle1", "ScratchNoseSubtle2",
    "ScratchFaceSubtleLeft", "ScratchHairSubtle", "StandingToLeft", "SeatingFromLeft", "LookingLight", "BloodStains",
    "FishEye", "BreakDish", "HeadSpinInitial", "HeadSpinFinal", "ShowScrewdriver", "ShowKey", "HeadHand_Sleepy",
    "ThinkingComeback", "HeadSpinLeft", "HeadSpinRight", "HeadSpinBoth", "No",
};
// clang-format on
static_assert(std::size(STATE_NAMES) == static_cast<std::size_t>(AnimationState::No) + 1);

// A new set needs an entry at the same position here and in SET_CONTROLLERS. The static_assert
// above covers STATE_NAMES alone.
constexpr std::string_view SET_NAMES[] = {"BASE",   "ANGRY",         "SCARED",       "SAD",
                                          "DEVICE", "DEVICE_SCARED", "DEVICE_ANGER", "DEVICE_SAD"};
// These can't be derived from SET_NAMES by changing case: DEVICE_ANGER goes with
// "portrait/device_angry".
constexpr std::string_view SET_CONTROLLERS[] = {"portrait/base",         "portrait/angry",     "portrait/scared",
                                                "portrait/sad",          "portrait/device",    "portrait/device_scared",
                                                "portrait/device_angry", "portrait/device_sad"};
constexpr std::string_view MOOD_NAMES[] = {"NEUTRAL", "HAPPY", "SAD"};

// `kind` only fills in the message. An unknown mood "Glad" logs: The character has no mood "Glad".
// With a `namedBy`, the message starts with that place instead.
template <class Enum, class Names>
std::optional<Enum> Parse(std::string_view name, const Names& names, std::string_view kind,
                          std::string_view namedBy = {}) {
    const std::optional<Enum> member = Utils::ParseEnum<Enum>(name, names);
    if (!member && namedBy.empty())
        Log::Error(R"(The character has no {} "{}")", kind, name);
    else if (!member)
        Log::Error(R"({}: the character has no {} "{}")", namedBy, kind, name);
    return member;
}

} // namespace

// The index isn't checked, so `state` must be a declared enumerator, not a number cast from data.
// The view points into a string literal and stays valid for the whole run.
std::string_view NameOf(AnimationState state) {
    return STATE_NAMES[static_cast<int>(state)];
}

// Unchecked as in NameOf. SAD has the value 3 and gives "portrait/sad".
std::string_view ControllerOf(CharacterAnimationSet set) {
    return SET_CONTROLLERS[static_cast<int>(set)];
}

std::optional<AnimationState> ParseAnimationState(std::string_view name) {
    return Parse<AnimationState>(name, STATE_NAMES, "animation");
}

std::optional<CharacterAnimationSet> ParseAnimationSet(std::string_view name, std::string_view namedBy) {
    return Parse<CharacterAnimationSet>(name, SET_NAMES, "animation set", namedBy);
}

std::optional<CharacterAnimationMood> ParseAnimationMood(std::string_view name) {
    return Parse<CharacterAnimationMood>(name, MOOD_NAMES, "mood");
}

} // namespace veyla::chat
