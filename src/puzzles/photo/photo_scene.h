#pragma once

namespace veyla {
class Object;
}

namespace veyla::puzzles {

/// The photograph in slices, on a desk that zooms.
void BuildPhotoScene(Object& scene);

} // namespace veyla::puzzles
