#pragma once

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "story/saves/player_prefs_utils.h"
#include "story/variables/flow_variable_storage.h"
#include "support/game_test.h"
#include "walk/sight.h"

#include <fmt/format.h>

namespace veyla::menus {

/// The whole game, with a short story in place of the real one.
class ScreensTest : public GameTest {
protected:
    using Prefs = story::PlayerPrefsUtils;

    static constexpr const char* DEATH = "@do PlayKillScene Flow TransmissionLost TransmissionLost";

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
};

} // namespace veyla::menus
