#pragma once

#include "framework/events/framework_events.h"

#include <vector>

namespace veyla {

struct LanguageCorrectionSettings {
    /// The panel's entries and, last, its warning if it has one.
    std::vector<Handle<Object>> childs;
    /// The menu item that opens the panel.
    StartMenuItemID itemID = StartMenuItemID::EXIT;
    /// Whether the first click on that item lays the panel out too.
    bool toAdjustWidthOnActivation = false;
};

/// After a change of language, shows a desktop menu panel's entries for a frame each, off the screen, so that they lay
/// out their new texts. However it is interrupted, each ends where and as it began.
class ChildrenLanguageCorrection : public Component {
public:
    explicit ChildrenLanguageCorrection(LanguageCorrectionSettings settings) : settings(std::move(settings)) {}

private:
    void OnStart() override;
    void OnDisable() override { PutBack(); }
    void OnInitialScreenItemClickedEvent(const InitialScreenItemClickedEvent& event);
    void StartLayout();
    Routine LayOutEntries();
    void PutBack();

    LanguageCorrectionSettings settings;
    RoutineHandle layout;
    Handle<Object> movedOut;
    Vec2 originalPosition{0, 0};
    bool wasActive = false;
};

} // namespace veyla
