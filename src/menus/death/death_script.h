#pragma once

#include "framework/events/framework_events.h"

namespace veyla {
class Text;
}

namespace veyla::menus {

class ChapterSelectorFader;

/// The death screen: the two clocks, and the menu that restarts a chapter or leaves.
class DeathScript : public Singleton<DeathScript> {
public:
    struct Parts {
        /// While it is empty, the clocks and the menu come up with KillSceneStartEvent.
        Handle<Text> continueText;
        Handle<Object> clocksGO;
        Handle<Object> menuGO;
        Handle<ChapterSelectorFader> chapterSelectorFader;
    };

    explicit DeathScript(const Parts& parts) : parts(parts) {}

    /// Shows the clocks and the menu, and stops counting the time stayed and the time away.
    void ShowKillButtons();
    /// Opens the list of the chapters reached.
    void FadeInChapterSelection();

private:
    void OnCreate() override { Listen(&DeathScript::OnKillSceneStartEvent); }
    void OnKillSceneStartEvent(const KillSceneStartEvent&);

    Parts parts;
};

/// The death canvas, which shows nothing and lets the pointer through until ShowKillButtons or KillSceneStartEvent.
/// With a `continueTerm`, that event brings only this text, blinking.
DeathScript& BuildDeathCanvas(Object& scene, const std::string& continueTerm = {});

} // namespace veyla::menus
