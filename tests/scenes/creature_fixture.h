#pragma once

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "scenes/interlude/house_scene_fixture.h"
#include "story/variables/flow_variable_storage.h"

namespace veyla::scenes {

/// Looks at what else lives in the house.
class CreatureTest : public HouseSceneTest {
protected:
    static constexpr double A_FEW_FRAMES = 0.06;

    /// Plays a room scene after the script statements `setUp`, one a line.
    void BeginAfter(const std::string& setUp, const std::string& sceneId) {
        Begin("SetCharacterAnimationSet Flow Base\n" + setUp + "\n@do PlayScriptedRoomScene Flow " + sceneId);
    }

    /// The same for a scene in which she only stands about, at a place that `more` may give.
    void BeginStandingAbout(const std::string& setUp, const std::string& more = R"("at": [-95, -22])") {
        content.Write(ROOM_SCENES.FileOf("RS_Test"),
                      R"({"house": "HOUSE_FIRST_FLOOR", "steps": [{"start": "Idle", "hold": 9999}], )" + more + "}");
        BeginAfter(setUp, "RS_Test");
    }

    /// By its path from the house's root.
    static Object& Find(std::string_view path) {
        const Handle<Object> found = Veyla().Parent()->Find(path);
        if (!found)
            throw std::runtime_error("there is no " + std::string(path));
        return *found;
    }

    /// The seconds that pass until it holds.
    double TimeUntil(const std::function<bool()>& condition, double patience = 60) {
        const double start = Clock::Time();
        Player().Require(condition, patience, "it never happened");
        return Clock::Time() - start;
    }

    /// How far the object moves along x in a second.
    float SpeedOf(const Object& object) {
        const float from = object.LocalPosition().x;
        Player().Wait(1);
        return object.LocalPosition().x - from;
    }

    static void Cue(AnimationEventID id) { TriggerEvent(InterludeAnimationEvent{.eventID = id}); }
};

} // namespace veyla::scenes
