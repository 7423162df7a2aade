/*
 * Sets up the sprite and the animator once, on creation, by the id of the running interlude: one
 * scene plays the clip, another shows its last frame as a still, and any other leaves both
 * disabled. Cues in the clip play sounds by their id.
 */
#include "scenes/house/dunes_flush_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/general_audio_holder.h"
#include "story/flow/flow_controller.h"

namespace veyla::scenes {

void DunesFlushController::OnCreate() {
    Animator& animator = *GetObject().Get<Animator>();
    SpriteRenderer& renderer = *GetObject().Get<SpriteRenderer>();
    animator.OnCue("PlaySoundEffect", this, &DunesFlushController::PlaySoundEffect);
    if (!story::FlowController::instance)
        return;
    const std::string sceneId = story::FlowController::instance->GetInterludeInfo().sceneId;
    if (sceneId == "RS_DunesFlush") {
        renderer.SetEnabled(true);
        animator.SetEnabled(true);
    } else if (sceneId == "RS_DunesExit") {
        // The animator stays disabled here, so that it does not replace the still frame.
        renderer.SetEnabled(true);
        renderer.SetSprite(lastFrame);
    }
}

void DunesFlushController::PlaySoundEffect(const std::string& soundEffectId) {
    PlaySound(soundEffectId);
}

} // namespace veyla::scenes
