#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace veyla::scenes {

/// Shows the sand draining away, or drained, in the two scenes that need it. The sprite renderer and the animator on
/// its object start disabled.
class DunesFlushController : public Component {
public:
    explicit DunesFlushController(Sprite lastFrame) : lastFrame(lastFrame) {}

    /// A cue of its clip.
    void PlaySoundEffect(const std::string& soundEffectId);

private:
    void OnCreate() override;

    Sprite lastFrame;
};

} // namespace veyla::scenes
