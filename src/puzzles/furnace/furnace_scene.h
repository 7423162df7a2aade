#pragma once

namespace veyla {
class Object;
}

namespace veyla::puzzles {

/// The furnace of the Furnace Room, which opens to a code of five lost things.
void BuildFurnaceScene(Object& scene);

} // namespace veyla::puzzles
