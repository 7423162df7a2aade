/*
 * Carries out what the buttons and taps at the end of a game ask for: it erases the persistent
 * data and changes the scene, opens the chapter list, or opens a web page whose address comes from
 * a content table.
 */
#include "menus/death/kill_buttons.h"

#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/resources/content.h"
#include "engine/resources/terms.h"
#include "framework/scene_change/scene_events.h"
#include "menus/death/death_script.h"
#include "menus/warnings/quit_to_menu.h"
#include "story/saves/persistent_data_controller.h"

namespace veyla::menus {
namespace {

const Json& WebPages() {
    return Content::Table("ScriptedData/WebPages.json");
}

void EraseGameAndGoTo(int scene) {
    // The data goes before the scene change is queued, so the next scene starts without it.
    story::PersistentDataController::instance->ClearAllPersistentData();
    QueueEvent(ChangeSceneEvent(scene));
}

} // namespace

void KillButtonScript::ResetFullGame() {
    EraseGameAndGoTo(Constants::INTRO_VIEW);
}

void KillButtonScript::ResetFullGameButtonUp() {
    FadeOutMusic();
    ResetFullGame();
}

void KillButtonScript::ResetChapter() {
    DeathScript::instance->FadeInChapterSelection();
}

void KillButtonScript::ResetChapterButtonUp() {
    const Json& forms = WebPages().Require("feedback");
    const std::string_view language = Terms::Language();
    // A language with no form of its own gets the one of FALLBACK_LANGUAGE, so that entry has to
    // be in the table.
    Application::OpenUrl(forms.Require(forms.Has(language) ? language : Terms::FALLBACK_LANGUAGE).String());
}

void KillButtonScript::AddToSteamWishList() {
    Application::OpenUrl(WebPages().Require("wishList").String());
}

void TapAfterKill::OnKillSceneStartEvent(const KillSceneStartEvent&) {
    constexpr float WAIT_SECONDS = 0.5f;
    // Taps in the first half second after the event have no effect.
    After(WAIT_SECONDS, [this] { acceptTaps = true; });
}

void TapAfterKill::OnUpdate() {
    if (!acceptTaps || !Input::PointerPressed())
        return;
    // Cleared first, so that another tap before the scene has changed does not erase and queue
    // again.
    acceptTaps = false;
    EraseGameAndGoTo(Constants::MENU_VIEW);
}

void TapAfterReplay::OnUpdate() {
    if (Input::PointerPressed())
        Scenes::Load(Constants::MENU_VIEW);
}

} // namespace veyla::menus
