#pragma once

namespace veyla {
class Object;
}

namespace veyla::puzzles {

/// The Waiting Room's light fitting, in whose glass the wings of a moth have slipped.
void BuildLightsScene(Object& scene);

} // namespace veyla::puzzles
