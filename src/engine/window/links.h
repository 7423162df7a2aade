#pragma once

#include <string>

namespace veyla {

/// Whether `url` is a web, mail or store address. Anything else could make the desktop open or run a local file.
bool IsOpenableLink(const std::string& url);

/// Hands the address to the desktop's browser, without a shell, unless the game answers links in the host's place.
/// Logs a warning if it is refused or that fails. True if the desktop took it.
bool OpenLink(const std::string& url);

} // namespace veyla
