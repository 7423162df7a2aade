#pragma once

#include "engine/core/component.h"

namespace veyla::scenes {

class CharacterActionSelector;
class CharacterMovement;
struct House;

struct Character {
    Handle<Object> object;
    /// Goes with her picture when a clip takes that away from her object.
    Handle<Object> cameraFocus;
    Handle<CharacterMovement> movement;
    Handle<CharacterActionSelector> selector;
};

/// Puts Veyla in the house, and gives its triggers their clips from "house/trigger_clips.json".
Character BuildCharacter(const House& house);

/// Her picture alone, standing on the floor below `character`, with the animator of all her clips.
Object& AddCharacterSprite(Object& character);

} // namespace veyla::scenes
