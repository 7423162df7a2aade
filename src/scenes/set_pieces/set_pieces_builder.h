#pragma once

namespace veyla::scenes {

class CharacterMovement;
struct House;

/// Adds the things of the house that have a life of their own, from the moon down to the man in the den. They belong
/// in the story's scenes only, and have to be built before the interlude controller.
void BuildSetPieces(const House& house, CharacterMovement& characterMovement);

} // namespace veyla::scenes
