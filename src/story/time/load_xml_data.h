#pragma once

#include "engine/core/component.h"

#include <string>

namespace veyla::story {

/// Fetches the comeback thresholds from the game's web server, once, for the time controller. Until they arrive, and
/// if they never do, the built-in ones hold.
class LoadXMLData : public Component {
public:
    explicit LoadXMLData(std::string webServer) : webServer(std::move(webServer)) {}

private:
    void OnStart() override { Start(Download()); }
    Routine Download();

    std::string webServer;
};

} // namespace veyla::story
