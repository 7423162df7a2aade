#pragma once

namespace veyla {
class Object;
}

namespace veyla::scenes {

/// The house with its actors, for interludes, room scenes and scripted deaths.
void BuildInterludeScene(Object& scene);

} // namespace veyla::scenes
