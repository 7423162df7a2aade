#pragma once

#include <string>

namespace veyla {

/// Whether `url` is a web, mail or store address. Anything else could make the desktop open or run a local file.
bool IsOpenableLink(const std::string& url);

/// Hands the address to the desktop's browser, without a shell. Logs a warning if it is refused or that fails.
void OpenLink(const std::string& url);

} // namespace veyla
