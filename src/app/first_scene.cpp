#include "app/first_scene.h"

#include "framework/managers.h"
#include "framework/scene_change/fade_controller.h"
#include "framework/ui/stage.h"

namespace veyla::app {

void BuildFirstScene(Object& scene, const Options& options) {
    AddPixelCamera(scene);
    BuildManagers(scene, {.isDebugBuild = options.debug,
                          .isPuzzleLoaderVisible = options.debug,
                          .isChapterLoaderVisible = options.debug});
    scene.AddChild("FadeIn").Add<FadeInOnStart>();
}

} // namespace veyla::app
