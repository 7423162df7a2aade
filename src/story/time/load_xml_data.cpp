/*
 * Waits in a routine for one download of the threshold file and hands its text to the time
 * controller's timing values; a failed request is only logged.
 */
#include "story/time/load_xml_data.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "story/time/time_controller.h"

namespace veyla::story {

namespace {

constexpr std::string_view DATA_PATH = "/yorv/server/data.xml";

} // namespace

Routine LoadXMLData::Download() {
    HttpRequest request = Http::Get(webServer, DATA_PATH);
    co_await request.Finish();
    if (request.Succeeded()) {
        TimeController::instance->timingValues.ReadFrom(request.Text());
    } else {
        Log::Info("No timing data from the server: {}", request.Error());
    }
}

} // namespace veyla::story
