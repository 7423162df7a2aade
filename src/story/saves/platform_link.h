#pragma once

#include "framework/events/event_manager.h"
#include "framework/ports.h"

namespace veyla::story {

enum class Platform { XBOX = 0, PS4 = 1, iOS = 2, ANDROID = 3, STEAM = 4, SWITCH = 5 };

enum class OnlineState { Unknown = 0, Offline = 1, Online = 2 };

enum class PlatformError { None = 0, ErrorRetrievingDataNotOnline = 1, ErrorPersistingDataNotOnline = 2 };

/// What the save back-ends ask of the platform front.
class SavePlatformPort : public Port<SavePlatformPort> {
public:
    virtual OnlineState GetOnlineState() const { return OnlineState::Unknown; }
    virtual bool CheckUserLoggedIn() const { return false; }
    virtual int CurrentUserId() const { return 0; }
    /// Retrievals run on the front's object. The action begins at once.
    virtual void PerformAsync(const Callback<>& action) { action(); }
    /// Asked on Android when the connection is lost.
    virtual void DoLogOut() {}
};

struct PlatformErrorEvent : GameStandardEvent {
    PlatformError error = PlatformError::None;
};

/// Whether the platform is online. If it is not, the error is queued.
inline bool CheckOnline(PlatformError error) {
    const bool isOnline = SavePlatformPort::Get().GetOnlineState() == OnlineState::Online;
    if (!isOnline) {
        QueueEvent(PlatformErrorEvent{.error = error});
    }
    return isOnline;
}

/// From the connectivity watcher, on its first frame and at every change.
struct InternetConnectionStatusEvent : GameStandardEvent {
    bool hasConnection = false;
};

/// From the platform front, once the start-up retrieval has answered, whatever the result.
struct UserDataRetrievedEvent : GameStandardEvent {};

/// Queued after every answered hand-over.
struct CancelGooglePlayWindowEvent : GameStandardEvent {};

} // namespace veyla::story
