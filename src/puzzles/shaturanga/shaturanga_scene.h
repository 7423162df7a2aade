#pragma once

namespace veyla {
class Object;
}

namespace veyla::puzzles {

/// The Chapel of Small Requests: a four-sided board between two statues, its carved armies scattered.
void BuildShaturangaScene(Object& scene);

} // namespace veyla::puzzles
