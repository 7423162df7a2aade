#pragma once

#include "engine/core/component.h"
#include "story/time/time_events.h"

namespace veyla {
class Text;
}

// Each of these writes into the Text on its own object.
namespace veyla::menus {

/// The date and, on a second line, the time at which the game was begun, as the device writes them.
class ShowStartDate : public Component {
public:
    void DoUpdateStartDateText() const;

private:
    void OnCreate() override;
    void OnEnable() override { DoUpdateStartDateText(); }
};

class ShowStayedTimeText : public Component {
public:
    void DoUpdateStayedTimeText() const;

private:
    void OnEnable() override { DoUpdateStayedTimeText(); }
};

/// All the time spent away. It counts along until it is first disabled.
class ShowTotalAwayTimeText : public Component {
public:
    void DoUpdateAwayTimeText(int seconds) const;
    void DoResetAwayTimeText() const;

private:
    void OnCreate() override { Listen(&ShowTotalAwayTimeText::OnUpdateAwayTimeEvent); }
    void OnEnable() override { DoResetAwayTimeText(); }
    void OnDisable() override { isListening = false; }
    void OnUpdateAwayTimeEvent(const story::UpdateAwayTimeEvent&);

    bool isListening = true;
};

} // namespace veyla::menus
