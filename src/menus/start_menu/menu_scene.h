#pragma once

namespace veyla {
class Object;
}

namespace veyla::menus {

void BuildMenuScene(Object& scene);

} // namespace veyla::menus
