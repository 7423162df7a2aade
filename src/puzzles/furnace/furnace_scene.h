#pragma once

namespace veyla {
class Object;
}

namespace veyla::puzzles {

/// The furnace of the Furnace Room, which opens to a code of five lost things.
void BuildFurnaceScene(Object& scene);

/// Keeps the house's furnace cold, its fire and its light, until the story has lit it. A scene without the house
/// gets nothing.
void AddFurnaceSwitch(Object& houseScene);

} // namespace veyla::puzzles
