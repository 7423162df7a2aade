#include "scenes/camera/skip_scene_on_tap.h"

#include "engine/input/input.h"
#include "framework/input/input_controller.h"
#include "story/flow/flow_controller.h"
#include "story/ports.h"

namespace veyla::scenes {

void SkipSceneOnTap::OnUpdate() {
    const Handle<InputController> pad = InputController::instance;
    if (!Input::PointerPressed() && !(pad && pad->WasReleasedInput(ControlType::Action1)))
        return;
    if (numberTouches == 0)
        After(SERIES_SECONDS, &SkipSceneOnTap::ResetTouches);
    const bool skip = ++numberTouches == MAX_NUMBER_TOUCHES || story::SettingsPort::Get().IsDebugMode();
    if (skip && story::FlowController::instance)
        story::FlowController::instance->DebugPlaybackSceneEnded();
}

} // namespace veyla::scenes
