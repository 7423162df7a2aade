/*
 * Checks that each language a player can choose is back after the game is killed and started
 * again.
 */
#include "engine/resources/terms.h"
#include "framework/language/localization_controller.h"
#include "story/saves/persistence_wrapper.h"
#include "support/game_test.h"

namespace veyla {
namespace {

using LanguageRestart = GameTest;

TEST_F(LanguageRestart, EveryChosenLanguageSurvivesEvenAKilledGame) {
    const auto launchAndRetrieve = [this] {
        Walk("wait 0.1");
        story::PersistenceWrapper::instance->RetrieveSavedData();
        Walk("wait 0.1");
    };
    // With nothing saved yet, the system language decides.
    options.systemLanguage = "it";
    launchAndRetrieve();
    EXPECT_EQ(Terms::Language(), "it");
    for (const Language& language : LANGUAGES) {
        LocalizationController::instance->SaveLanguage(std::string(language.code));
        // No frame is walked between save and kill, so the choice must be stored by then.
        Kill();
        launchAndRetrieve();
        EXPECT_EQ(Terms::Language(), language.code);
    }
}

} // namespace
} // namespace veyla
