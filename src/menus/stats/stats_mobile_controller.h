#pragma once

#include "menus/common/entries.h"

namespace veyla::menus {

/// The start menu's stats section, whose entries lead to the platform's achievements and leaderboards.
class StatsMobileController : public EntryPanel {
public:
    using EntryPanel::EntryPanel;

    void OnClicked(Object& entry) override;
};

/// Makes `panel`, which has PANEL_SIZE and a CanvasGroup, that section. The entries take the bottom 20 pixels.
StatsMobileController& BuildStatsPanel(Object& panel);

} // namespace veyla::menus
