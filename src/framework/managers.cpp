/*
 * Assembles the lasting object that carries the framework's services, one component after another,
 * and gives the fade controller a black image on a canvas of its own.
 */
#include "framework/managers.h"

#include "engine/ui/image.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/input/input_controller.h"
#include "framework/language/localization_controller.h"
#include "framework/scene_change/fade_controller.h"
#include "framework/ui/stage.h"
#include "framework/utilities/analytics_controller.h"
#include "framework/utilities/dont_destroy.h"

namespace veyla {
namespace {

Image& AddFadeOverlay(Object& managers) {
    Canvas& canvas = AddCanvas(managers, "FadeCanvas", {.sortingOrder = static_cast<int>(CanvasOrder::FADE)});
    // The image covers the whole screen even while it is transparent, so it has to let the pointer
    // through to what lies below.
    return AddImage(canvas.GetObject(), "FadeImage", Placement::Fill(), {.color = BLACK, .blocksPointer = false});
}

} // namespace

Object& BuildManagers(Object& scene, const BuildSwitches& switches) {
    Object& managers = scene.AddChild("Managers");
    managers.Add<DontDestroy>();
    // The bus drains before the fade moves, so no request falls between a fade's end and its load.
    managers.Add<EventManager>();
    managers.Add<GameCompileProperties>(switches);
    managers.Add<InputController>();
    managers.Add<AudioManager>();
    managers.Add<GeneralAudioHolder>();
    managers.Add<LocalizationController>();
    managers.Add<AnalyticsController>();
    // The overlay is built first because the controller colours the image as soon as it is
    // created.
    managers.Add<FadeController>(AddFadeOverlay(managers));
    return managers;
}

} // namespace veyla
