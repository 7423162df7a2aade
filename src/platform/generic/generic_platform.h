#pragma once

#include "platform/device/device.h"

#include <optional>
#include <string>

namespace veyla {
class TextField;
}

namespace veyla::platform {

struct User {
    int Id = 0;
    std::string name;
    /// On the console only.
    std::optional<ConsoleUser> platformUser;
};

/// A device platform. The defaults are those of one without services.
class IGenericPlatform : public Tracked {
public:
    /// Called before the saved data is retrieved, each time the splash ends.
    virtual void Initialize() = 0;
    virtual OnlineState GetOnlineState() const { return OnlineState::Unknown; }
    virtual bool IsVirtualKeyboardNeeded() const { return false; }
    virtual bool CheckUserLoggedIn() { return currentUser.has_value(); }
    /// Returns at once. A login that succeeds runs the initial loading again.
    virtual void DoRequestLogin() {}
    /// Answers with the two virtual keyboard events.
    virtual void DoShowKeyboard(Handle<TextField> /*inputField*/, const std::string& /*title*/,
                                const std::string& /*subtitle*/, const std::string& /*defaultText*/) {}
    const std::optional<User>& GetCurrentUser() const { return currentUser; }
    /// May come more than once for one visit to the menu.
    virtual void OnMenuFinishedLoading() {}

protected:
    std::optional<User> currentUser;
};

/// The fallback, on which anybody counts as logged in.
class GenericPlatform : public IGenericPlatform {
public:
    void Initialize() override { currentUser.reset(); }

    bool CheckUserLoggedIn() override {
        currentUser = User{};
        return true;
    }
};

} // namespace veyla::platform
