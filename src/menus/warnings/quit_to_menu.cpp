#include "menus/warnings/quit_to_menu.h"

#include "framework/audio/general_audio_holder.h"
#include "framework/scene_change/scene_events.h"
#include "story/saves/persistent_data_controller.h"

namespace veyla::menus {

void FadeOutMusic() {
    constexpr float SECONDS = 1;
    GeneralAudioHolder::instance->StopMusicWithTransition(MusicTransitionTypes::FADE_IN_FADE_OUT, SECONDS);
}

void QuitToMenu() {
    story::PersistentDataController::instance->QuitPlayingCallback();
    // A quit that comes too soon after another asks for neither of these.
    QueueEvent(ChangeSceneEvent(Constants::MENU_VIEW));
    FadeOutMusic();
}

} // namespace veyla::menus
