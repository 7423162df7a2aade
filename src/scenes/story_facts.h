#pragma once

#include <string>
#include <string_view>

// What the things of the house ask of the story. Outside a play session every answer is false or empty.

namespace veyla::scenes {

/// Names the cat: "Derover", "Zidar" or "Ruvore".
inline constexpr std::string_view CAT_NAME_VARIABLE = "$plate";
/// Whether the cat keeps her company in the house; the firefly's is story::Variables::FIREFLY_WITH_HER.
inline constexpr std::string_view CAT_WITH_HER_VARIABLE = "$cat";

bool IsTrueInStory(std::string_view variable);
std::string TextInStory(std::string_view variable);
/// The interlude, room scene or kill scene that is being played.
std::string CurrentSceneId();

} // namespace veyla::scenes
