#pragma once

#include "scenes/interlude/interlude_controller.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace veyla::scenes {

/// The real game, with a first chapter that plays scenes of the house between two lines.
class HouseSceneTest : public GameTest {
protected:
    using Texts = std::vector<std::string>;

    /// The lines before and after the scene.
    static constexpr const char* BEFORE = "Wait here.";
    static constexpr const char* AFTER = "I am back.";

    /// Starts a new game that runs the command, such as "PlayInterludeScene Flow INTERLUDE_4_5 0 3 0", and stops in
    /// the first frame of the house.
    void Begin(const std::string& command);
    /// The same without waiting: no frame has run.
    void Start(const std::string& command);
    /// The same for a room scene of the test's own, given as the text of its file.
    void BeginRoomScene(std::string_view file);
    /// The same for an interlude. `states` are those of its machine, whose first is entered at once.
    void BeginInterlude(std::string_view states, int seconds = 600);
    /// Closes the game, and comes back into the house that much later.
    void ComeBack(double secondsLater);

    /// Plays until the condition holds or the house is left, and fails if neither happens in time. In each frame she
    /// must be in view, move smoothly, and be on a floor unless a clip is carrying her.
    void Watch(
        double seconds, const std::function<bool()>& condition = [] { return false; });
    /// Watches for that long.
    void WatchFor(double seconds);

    static bool IsInHouse();
    static Object& Veyla();
    static Animator& Clips();
    static Vec2 Feet() { return Veyla().LocalPosition() - Vec2{0, CHARACTER_HEIGHT_ABOVE_FLOOR}; }
    /// Those of `clipsSeen` that are among `wanted`, in the order in which they were played.
    Texts Played(const Texts& wanted) const;

    /// Every clip that she was seen to start while watched.
    Texts clipsSeen;

private:
    void AwaitHouse();
    void Observe();
    void Expect(bool holds, std::string_view problem);

    std::optional<Vec2> lastSeenAt;
    float lastClipTime = 0;
    bool hasComplained = false;
};

} // namespace veyla::scenes
