#pragma once

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/resources/terms.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "story/saves/player_prefs_utils.h"
#include "story/variables/flow_variable_storage.h"
#include "support/game_test.h"
#include "walk/sight.h"

#include <fmt/format.h>

namespace veyla::menus {

using Prefs = story::PlayerPrefsUtils;

/// The whole game, with a story of one question until the test writes another.
class MenuTest : public GameTest {
protected:
    static constexpr const char* DEATH = "@do PlayKillScene Flow TransmissionLost TransmissionLost";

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

    /// Chapters that each say "This is chapter n.", the last of which then waits for the answer "Go" and does `ending`.
    void Story(int chapters, std::string_view ending) const {
        for (int chapter = 1; chapter <= chapters; ++chapter) {
            const std::string rest = chapter < chapters
                                         ? fmt::format("@do ChangeChapter Flow Chapter{} E_0", chapter + 1)
                                         : fmt::format("@option End Go&Go\n== End\n{}", ending);
            Script(fmt::format("Chapter{}", chapter),
                   fmt::format("== E_0\n@do PlayStartChapterScene Flow Chapter_{0} Title_{0} 1\n"
                               "@do PlayScreenScene Flow\nThis is chapter {0}.\n{1}",
                               chapter, rest));
        }
    }

    /// Plays such a story up to its ending, which is in that scene.
    void PlayTo(int scene, int chapters, std::string_view ending) {
        Story(chapters, ending);
        Walk(fmt::format("enter\nsee \"This is chapter {}.\" 900\nanswer \"Go\"\nscene {}", chapters, scene));
    }

    /// From the intro that follows a restart, back into the story.
    void ResumeAtChapter(int chapter) {
        Walk(fmt::format("scene 3\nenter\nsee \"This is chapter {}.\"", chapter));
        EXPECT_EQ(Prefs::RetrieveChapter(), fmt::format("Chapter{}", chapter));
        EXPECT_EQ(Prefs::RetrieveSaveFileCount(), chapter - 1);
    }

    static std::string Variable(std::string_view name) { return story::SessionVariables()->GetValue(name).AsString(); }
    static float OpacityOf(std::string_view object) { return CanvasGroup::EffectOn(*World::Find(object)).alpha; }
};

} // namespace veyla::menus
