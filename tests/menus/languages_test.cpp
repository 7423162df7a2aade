/*
 * Checks that texts, keys and dialog frames fit a narrow screen in the game's languages. The start
 * menu and the chat's question are opened once per step and switched through the languages in
 * place. Screens that take texts while being built are instead played to afresh for each language,
 * through a parameterised suite.
 */
#include "menu_test.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/ui.h"
#include "framework/language/languages.h"
#include "framework/ui/skin.h"

namespace veyla::menus {
namespace {

/// On the narrowest screen: 256 by 160 art pixels.
class FitTest : public MenuTest {
protected:
    FitTest() {
        // At five screen pixels to an art pixel, 1280 by 800 gives 256 by 160.
        options.width = 1280;
        options.height = 800;
    }

    static void ExpectTextsFit() {
        constexpr float SMALLEST_LEGIBLE = 3.9f;
        // Without this, a screen that shows no text would pass, as the loop below would have
        // nothing to check.
        EXPECT_FALSE(Ui::VisibleTexts().empty());
        for (const VisibleText& visible : Ui::VisibleTexts()) {
            EXPECT_FALSE(visible.text->Overflows()) << visible.shown;
            EXPECT_FALSE(visible.text->HasMissingGlyphs()) << visible.shown;
            EXPECT_GE(visible.text->FittedSize(), SMALLEST_LEGIBLE) << visible.shown;
        }
    }

    static void ExpectKeysAndFramesOnScreen() {
        for (const Image* image : World::SceneRoot().GetAllBelow<Image>()) {
            const Object& object = image->GetObject();
            // Only things that can be pressed and dialog frames count; other pictures may run past
            // the edge. Just the left and right sides are compared, with one pixel allowed for
            // rounding.
            const bool matters = object.Get<PointerTarget>() || image->GetSprite() == Sprite(skin::DIALOG);
            if (!matters || !object.IsActive())
                continue;
            EXPECT_GE(ScreenRect(object).min.x, -1) << object.Name();
            EXPECT_LE(ScreenRect(object).max.x, Screen::Size().x + 1) << object.Name();
        }
    }
};

TEST_F(FitTest, TheStartMenuAndTheChatsQuestionFitInEveryLanguage) {
    // Each call leaves the game in the last language of the list. The steps therefore name objects
    // with @ instead of quoting their texts, and begin with Escape to close what the previous call
    // opened. Keys and frames are measured once per step, before the switching starts.
    const auto inEveryLanguage = [this](std::string_view steps) {
        Walk(steps);
        SCOPED_TRACE(steps);
        ExpectKeysAndFramesOnScreen();
        for (const Language& language : LANGUAGES) {
            Terms::SetLanguage(language.code);
            ExpectTextsFit();
        }
    };
    PlayAndClose();
    inEveryLanguage("scene 2");
    inEveryLanguage("tap @CreditsButton\nwait 1");
    inEveryLanguage("tap @NextPage\nwait 2");
    inEveryLanguage("key Escape\ntap @LanguagesButton\ntap @Language_en\nwait 1");
    inEveryLanguage("key Escape\ntap @BackButton\ntap @SettingsButton\nwait 2");
    inEveryLanguage("key Escape\ntap @StatsButton\nwait 2");
    inEveryLanguage("key Escape\ntap @Column/ClearButton\nwait 2");
    inEveryLanguage("key Escape\ntap @ContinueButton\nscene 4");
    inEveryLanguage("enter\ntap @PowerButton\nwait 1");
}

/// These screens take some of their texts once, when they are built.
class ScreensInEveryLanguage : public FitTest, public testing::WithParamInterface<const char*> {
protected:
    /// Plays to that scene, changing the language just before it is built.
    void PlayTranslatedTo(int scene, std::string_view ending) {
        Story(1, ending);
        Walk("enter\nanswer \"Go\"");
        // The answer sets off the ending, and its scene is built only afterwards. Switching any
        // later would leave the texts taken at building in the old language.
        Terms::SetLanguage(GetParam());
        Walk(fmt::format("scene {}", scene));
    }

    void ExpectAllFitsAfter(std::string_view steps) {
        Walk(steps);
        SCOPED_TRACE(steps);
        ExpectTextsFit();
        ExpectKeysAndFramesOnScreen();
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
    // One ending chains three screens, so a single run covers them in order: the stats in scene
    // 10, the finale in scene 29 and the thanks in scene 9.
    PlayTranslatedTo(10, "@do SpecialQuestion Commands 4_1_1 0 0\n@do PlayStatsScene Flow 4\n"
                         "@set $finalPunctuation = '7'\n@do PlayFinale Flow\n"
                         "@do PlayKillScene Flow ThanksForPlaying ThanksForPlaying");
    ExpectAllFitsAfter("wait 4");
    ExpectAllFitsAfter("tap @ContinueButton\nscene 29");
    ExpectAllFitsAfter("tap @RestartButton\nscene 9\nwait 4");
}

// Twelve codes times three tests make 36 runs. The codes are listed by hand, apart from LANGUAGES,
// so a language added there has to be added here too.
INSTANTIATE_TEST_SUITE_P(, ScreensInEveryLanguage,
                         testing::Values("en", "ja", "es", "ca", "pt", "ko", "ru", "zh", "fr", "de", "zh-tw", "it"));

} // namespace
} // namespace veyla::menus
