/*
 * Plays to several screens in twelve languages and checks that the texts in view fit, have their
 * glyphs and stay legible. PlayTranslatedTo sets up the story and brings the game to a scene in
 * the chosen language; ExpectAllFitsAfter then walks some steps and looks at what is visible at
 * that moment. A test may call it repeatedly, since each call goes on from where the last one
 * stopped.
 */
#include "menus/screens/screens_test.h"

#include "engine/resources/terms.h"
#include "engine/ui/ui.h"

namespace veyla::menus {
namespace {

class ScreensInEveryLanguage : public ScreensTest, public testing::WithParamInterface<const char*> {
protected:
    /// Plays to that scene, changing the language just before it is built.
    void PlayTranslatedTo(int scene, std::string_view ending) {
        Story(1, ending);
        Walk("enter\nanswer \"Go\"");
        Terms::SetLanguage(GetParam());
        Walk(fmt::format("scene {}", scene));
    }

    void ExpectAllFitsAfter(std::string_view steps) {
        constexpr float SMALLEST_LEGIBLE = 3.9f;
        Walk(steps);
        SCOPED_TRACE(steps);
        // Without a text on the screen the loop below would check nothing and still pass.
        EXPECT_FALSE(Ui::VisibleTexts().empty());
        for (const VisibleText& visible : Ui::VisibleTexts()) {
            const auto& text = visible.text;
            EXPECT_FALSE(text->Overflows()) << text->GetText();
            EXPECT_FALSE(text->HasMissingGlyphs()) << text->GetText();
            EXPECT_GT(text->FittedSize(), SMALLEST_LEGIBLE) << text->GetText();
        }
    }
};

TEST_P(ScreensInEveryLanguage, Death) {
    PlayTranslatedTo(9, DEATH);
    ExpectAllFitsAfter("tap @Exit/Face\nwait 1");
    ExpectAllFitsAfter("tap @ChapterList/Face\nwait 5");
}

TEST_P(ScreensInEveryLanguage, ExitDialog) {
    PlayTranslatedTo(13, "@do PlayPuzzleScene Flow puzzle_01");
    ExpectAllFitsAfter("tap @OpenExit\nwait 1");
}

TEST_P(ScreensInEveryLanguage, StatsFinaleAndThanks) {
    // The question is answered first because a stats view with nothing answered ends at once,
    // which would leave no stats to check.
    PlayTranslatedTo(10, "@do SpecialQuestion Commands 4_1_1 0 0\n@do PlayStatsScene Flow 4\n"
                         "@set $finalPunctuation = '7'\n@do PlayFinale Flow\n"
                         "@do PlayKillScene Flow ThanksForPlaying ThanksForPlaying");
    ExpectAllFitsAfter("wait 4");
    ExpectAllFitsAfter("tap @ContinueButton\nscene 29");
    ExpectAllFitsAfter("tap @RestartButton\nscene 9\nwait 4");
}

INSTANTIATE_TEST_SUITE_P(, ScreensInEveryLanguage,
                         testing::Values("en", "ja", "es", "ca", "pt", "ko", "ru", "zh", "fr", "de", "zh-tw", "it"));

} // namespace
} // namespace veyla::menus
