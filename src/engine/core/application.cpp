/*
 * Runs the posted calls; calls posted meanwhile wait for the next run.
 */
#include "engine/core/application.h"

#include "engine/core/log.h"

namespace veyla {

void Application::RunPostedCalls() {
    for (const Callback<>& call : std::exchange(posted, {}))
        Guarded(call);
}

} // namespace veyla
