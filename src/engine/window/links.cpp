/*
 * Lets an address through to SDL only if it starts with one of a few known schemes.
 */
#include "engine/window/links.h"

#include "engine/core/application.h"
#include "engine/core/log.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace veyla {

bool IsOpenableLink(const std::string& url) {
    constexpr std::array SCHEMES{"http://", "https://", "mailto:", "market://", "itms-apps://"};
    return std::any_of(SCHEMES.begin(), SCHEMES.end(), [&](const char* scheme) { return url.starts_with(scheme); });
}

bool OpenLink(const std::string& url) {
    // This comes before the check, so a link answered in place is never logged as refused.
    if (Application::AreLinksAnsweredInPlace())
        return false;
    if (!IsOpenableLink(url)) {
        Log::Warning("\"{}\" is not a link that the game opens", url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

} // namespace veyla
