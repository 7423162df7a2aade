#pragma once

#include "engine/core/component.h"

namespace veyla {
struct ClearDataEvent;
}

namespace veyla::story {
class ShowAwayTimeText;
}

// Each of these works through the GenericButtonScript on its own object.
namespace veyla::menus {

class MenuFader;
class ShowStartDate;
class ShowStayedTimeText;
class ShowTotalAwayTimeText;

class StartButton : public Component {
public:
    explicit StartButton(Handle<MenuFader> menuFaderScript) : menuFaderScript(menuFaderScript) {}

    void DoUpdateButtonText() const;
    void FadeOutMenu() const;

private:
    void OnStart() override;

    Handle<MenuFader> menuFaderScript;
};

/// Asks "really?" at the first click, and erases the game at the second.
class ClearButton : public Component {
public:
    /// What shows the game that is erased.
    struct Parts {
        Handle<StartButton> startButton;
        Handle<ShowStayedTimeText> stayedTimeTextScript;
        Handle<ShowStartDate> startDateTextScript;
        Handle<story::ShowAwayTimeText> awayTimeTextScript;
        Handle<ShowTotalAwayTimeText> totalAwayTimeTextScript;
    };

    explicit ClearButton(const Parts& parts) : parts(parts) {}

    void DoClearButton();

private:
    void OnStart() override;
    void OnClearDataEvent(const ClearDataEvent&) { DisableButton(); }
    void ClearData() const;
    void DisableButton();
    void ShowText() const;

    Parts parts;
    bool doClean = false;
};

} // namespace veyla::menus
