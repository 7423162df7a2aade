#pragma once

#include "engine/core/callback.h"
#include "engine/core/service.h"

#include <string>
#include <vector>

namespace veyla {

/// The game's side of its life as a process.
class Application : public Service<Application> {
public:
    /// True on going to the background, false on coming back. No frames run in between.
    static Signal<bool>& PauseChanged() { return Current().pauseChanged; }
    static Signal<bool>& FocusChanged() { return Current().focusChanged; }
    /// Sent once, before anything is destroyed.
    static Signal<>& Quitting() { return Current().quitting; }

    /// A request: the frame runs to its end first.
    static void Quit() { Current().quitRequested = true; }
    static bool IsQuitRequested() { return Current().quitRequested; }

    /// Asks the host to show a web page.
    static void OpenUrl(const std::string& url) { Current().urlOpened.Emit(url); }
    static Signal<const std::string&>& UrlOpened() { return Current().urlOpened; }
    /// Set by a stand-in that answers links in the host's place, so that the host opens none of them itself: one
    /// press, one answer.
    static void SetLinksAnsweredInPlace(bool answered) { Current().linksAnsweredInPlace = answered; }
    static bool AreLinksAnsweredInPlace() { return Current().linksAnsweredInPlace; }

    /// Asks the host to show or hide the mouse's cursor.
    static void SetCursorVisible(bool visible) { Current().cursorChanged.Emit(visible); }
    static Signal<bool>& CursorChanged() { return Current().cursorChanged; }

    /// Runs the call between this frame and the next.
    static void Post(Callback<> call) { Current().posted.push_back(std::move(call)); }

    void RunPostedCalls();

private:
    Signal<bool> pauseChanged;
    Signal<bool> focusChanged;
    Signal<> quitting;
    Signal<const std::string&> urlOpened;
    Signal<bool> cursorChanged;
    std::vector<Callback<>> posted;
    bool quitRequested = false;
    bool linksAnsweredInPlace = false;
};

} // namespace veyla
