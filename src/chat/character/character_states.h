#pragma once

#include <optional>
#include <string_view>

namespace veyla::chat {

/// What the character can be doing. Scripts and animation data spell these as they stand here.
// clang-format off
enum class AnimationState {
    NextPendingState, Idle, Writing, LookUp, LookDown, Standing, Seating, EmptyChair, DeepBreath, Tentacle,
    HeadSpin, Cat, CatZidar, CatDerover, RubbingEyes, Cough, HandHair, ScratchHead, LookAngleDown, Desperate,
    PinchChin, Reflecting, Sad, Thinking, BreathingNerviously, LookingSides, CrackingFingers, ScratchEyes, ScratchNose,
    Stretching, ScratchNoseSubtle1, ScratchNoseSubtle2, ScratchFaceSubtleLeft, ScratchHairSubtle, StandingToLeft,
    SeatingFromLeft, LookingLight, BloodStains, FishEye, BreakDish, HeadSpinInitial, HeadSpinFinal, ShowScrewdriver,
    ShowKey, HeadHand_Sleepy, ThinkingComeback, HeadSpinLeft, HeadSpinRight, HeadSpinBoth, No,
};
// clang-format on

/// Her bearing, at the desk or with the handheld.
enum class CharacterAnimationSet { BASE, ANGRY, SCARED, SAD, DEVICE, DEVICE_SCARED, DEVICE_ANGER, DEVICE_SAD };
enum class CharacterAnimationMood { NEUTRAL, HAPPY, SAD };

std::string_view NameOf(AnimationState state);
/// The name of the set's animation data.
std::string_view ControllerOf(CharacterAnimationSet set);

// These ignore case, and log a name that is no member.
std::optional<AnimationState> ParseAnimationState(std::string_view name);
/// `namedBy`, when given, begins the error about a name that is no set: where the name was read.
std::optional<CharacterAnimationSet> ParseAnimationSet(std::string_view name, std::string_view namedBy = {});
std::optional<CharacterAnimationMood> ParseAnimationMood(std::string_view name);

} // namespace veyla::chat
