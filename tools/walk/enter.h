#pragma once

namespace veyla::walk {

class Walker;

/// Goes from wherever the start-up road stands to the first thing that the story shows.
void Enter(Walker& walker);

} // namespace veyla::walk
