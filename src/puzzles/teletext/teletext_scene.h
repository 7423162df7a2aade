#pragma once

namespace veyla {
class Object;
}

namespace veyla::puzzles {

/// The parlour's wooden television, on which the way out hides behind four riddles of teletext.
void BuildTeletextScene(Object& scene);

} // namespace veyla::puzzles
