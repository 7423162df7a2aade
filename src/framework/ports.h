#pragma once

#include "engine/core/handle.h"

#include <string>

namespace veyla {

class Object;

/// What a layer needs from one above it. A component there implements the port and calls `Connect(this)`; the
/// connection ends with that component. While nothing is connected the port's own methods answer, and do nothing.
template <class Self>
class Port {
public:
    virtual ~Port() = default;

    static void Connect(Handle<Self> implementation) { connected = implementation; }
    static bool IsConnected() { return static_cast<bool>(connected); }

    static Self& Get() {
        static Self unconnected;
        return connected ? *connected : unconnected;
    }

private:
    static inline Handle<Self> connected;
};

/// The keeper of the saved game.
class PersistencePort : public Port<PersistencePort> {
public:
    /// Ends the play session, if there is one.
    virtual void GameCleanup() {}
    virtual void ClearAllPersistentData() {}
    /// Stores the "Language" preference and hands a full save to the back-end at once.
    virtual void PersistLanguage(const std::string& /*code*/) {}
    virtual std::string StoredLanguage() const { return {}; }
};

/// The story-flow driver. It is connected for as long as a play session lasts.
class StoryFlowPort : public Port<StoryFlowPort> {
public:
    /// Whether the story starts at once, without the road through the menu.
    virtual bool IsDebugStart() const { return false; }
};

/// The view that covers the chat scene's load.
class LoadingViewPort : public Port<LoadingViewPort> {
public:
    virtual void LoadingFinished() {}
    /// Whether the player has tapped.
    virtual bool IsStartAllowed() const { return true; }
    /// Hides the view and destroys its object at once.
    virtual void RemoveLoadingScreen() {}
};

/// The platform's wish to know when the menu comes up.
class MenuHookPort : public Port<MenuHookPort> {
public:
    virtual void OnMenuStartedLoading() {}
};

/// The debug log on the screen.
class ScreenLogPort : public Port<ScreenLogPort> {
public:
    virtual void Send(const std::string& /*text*/) {}
};

/// The publisher's interstitial adverts.
class InterstitialPort : public Port<InterstitialPort> {
public:
    virtual void ShowInters2() {}
};

/// The start menu, as its language entries need it.
class StartMenuPort : public Port<StartMenuPort> {
public:
    /// Erases the saved game, switches the screen off and reloads the menu.
    virtual void DoClearData() {}
    /// Records the entry of the current language as the active one.
    virtual void SetDefaultLanguage(Object& /*item*/) {}
};

} // namespace veyla
