#pragma once

#include "engine/core/world.h"
#include "engine/resources/terms.h"
#include "engine/ui/canvas_group.h"
#include "story/saves/player_prefs_utils.h"
#include "support/game_test.h"

namespace veyla::menus {

using Prefs = story::PlayerPrefsUtils;

/// The game with a story of one question.
class MenuTest : public GameTest {
protected:
    MenuTest() {
        Script("Chapter1", R"(
            == E_0
            Is anyone there?
            @option Glad Yes&Yes. I can hear you.
            == Glad
            Oh, thank goodness.
            @option Glad Again&Say it again.
        )");
    }

    /// Plays a little and closes the game; the next launch is a minute later.
    void PlayAndClose() {
        Walk("enter\nanswer \"Yes\"\nsee \"thank goodness\"\nwait 2");
        Relaunch(60);
    }

    static float OpacityOf(std::string_view object) { return CanvasGroup::EffectOn(*World::Find(object)).alpha; }
};

} // namespace veyla::menus
