/*
 * Puts a scene into a fresh story, launches the game and watches her frame by frame. The Begin
 * methods write their content first, then go through Start, which launches, and AwaitHouse, which
 * clears the record of the scene before. From then on Watch calls Observe in each frame that shows
 * the house; Observe notes new clips in clipsSeen and hands its checks to Expect. Clips and Feet
 * look her up in the world, so they are for use while the house is shown.
 */
#include "scenes/interlude/house_scene_fixture.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/content.h"
#include "framework/constants.h"
#include "scenes/house/floor_plan.h"

#include <fmt/core.h>

#include <filesystem>

namespace veyla::scenes {

namespace {

constexpr double PATIENCE_SECONDS = 30;
/// In art pixels a frame: more than her fastest fall and the snap into a trigger, less than any misplaced clip.
constexpr float LONGEST_STEP = 9;

// The feet must be exactly at the bottom of a space, but may be up to a wall's thickness beside
// it: a space from 0 to 100 takes -10 to 110, which covers doorways.
bool IsOnAFloor(Vec2 feet) {
    constexpr float WALL_THICKNESS = 10;
    return std::ranges::any_of(Content::Table("house/plan.json")["spaces"].Members(), [&](const Json::Member& named) {
        const Rect space = FloorPlan::Space(named.name);
        return feet.y == space.min.y && feet.x >= space.min.x - WALL_THICKNESS &&
               feet.x <= space.max.x + WALL_THICKNESS;
    });
}

} // namespace

void HouseSceneTest::Begin(const std::string& command) {
    Start(command);
    AwaitHouse();
}

// The old game is closed before its saves go, and the script is written before the new one
// launches. Of the data folder only the preferences are kept.
void HouseSceneTest::Start(const std::string& command) {
    Close();
    for (const auto& save : std::filesystem::directory_iterator(data.Path()))
        if (save.path().filename() != "preferences.json")
            std::filesystem::remove_all(save);
    Script("Chapter1", fmt::format("== E_0\n{}\n@do {}\n@do PlayScreenScene Flow\n{}\n@option E_0 Again&Again.", BEFORE,
                                   command, AFTER));
    Launch();
}

void HouseSceneTest::BeginRoomScene(std::string_view file) {
    content.Write(ROOM_SCENES.FileOf("RS_Test"), file);
    Begin("PlayScriptedRoomScene Flow RS_Test");
}

void HouseSceneTest::BeginInterlude(std::string_view states, int seconds) {
    // It takes the place of the interlude whose camera may go anywhere above the kitchen.
    constexpr const char* ID = "INTERLUDE_11_12";
    content.Write(INTERLUDE_SCENES.FileOf(ID), R"({"house": "HOUSE_FIRST_FLOOR", "paths": 3, "machine": "test"})");
    content.Write("animations/test.json", fmt::format(R"({{"states": {{{}}}}})", states));
    Begin(fmt::format("PlayInterludeScene Flow {} 0 0 {}", ID, seconds));
}

// Relaunch takes the place of Start here, so the saves are kept and the story can go on from them.
void HouseSceneTest::ComeBack(double secondsLater) {
    Relaunch(secondsLater);
    AwaitHouse();
}

void HouseSceneTest::AwaitHouse() {
    Walk("enter");
    Player().Require(IsInHouse, PATIENCE_SECONDS, "the house was not shown");
    clipsSeen.clear();
    lastSeenAt.reset();
    hasComplained = false;
}

bool HouseSceneTest::IsInHouse() {
    return Scenes::ActiveIndex() == Constants::INTERLUDE_VIEW;
}

Object& HouseSceneTest::Veyla() {
    return *World::FindWithTag("Player");
}

Animator& HouseSceneTest::Clips() {
    return *Veyla().Find("Feet/Sprite")->Get<Animator>();
}

// The house is checked before Observe, which needs her to be there. The condition comes last, so
// it sees a clipsSeen that includes the current frame.
void HouseSceneTest::Watch(double seconds, const std::function<bool()>& condition) {
    const bool isOver = Player().WaitFor(
        [&] {
            if (!IsInHouse())
                return true;
            Observe();
            return condition();
        },
        seconds);
    EXPECT_TRUE(isOver) << "stuck after " << testing::PrintToString(clipsSeen);
}

void HouseSceneTest::WatchFor(double seconds) {
    const double end = Clock::Time() + seconds;
    Watch(seconds + 1, [end] { return Clock::Time() >= end; });
}

void HouseSceneTest::Observe() {
    const Animator& clips = Clips();
    // A clip played twice in a row keeps its name, and only the fall of its time, say from 0.9 to
    // 0.1, shows the second start.
    const bool isRestarted = clips.NormalizedTime() < std::exchange(lastClipTime, clips.NormalizedTime());
    if (clipsSeen.empty() || clipsSeen.back() != clips.StateName() || isRestarted)
        clipsSeen.emplace_back(clips.StateName());

    const Object& sprite = clips.GetObject();
    const bool isFalling = clips.StateName() == "Falling" || clips.StateName() == "SlipOffRoof";
    // Forgetting the place means that the first frame in which she can be judged again has nothing
    // to be compared with and is no jump.
    if (sprite.Get<SpriteRenderer>()->Alpha() == 0 || isFalling || !walk::IsFadedIn()) {
        lastSeenAt.reset();
        return;
    }
    const Vec2 place = Veyla().Parent()->ToLocal().Point(sprite.WorldPosition());
    Expect(!lastSeenAt || glm::distance(*lastSeenAt, place) <= LONGEST_STEP, "jumps");
    lastSeenAt = place;

    constexpr Vec2 HEART{0, 25};
    Expect(Camera::Main()->WorldBounds().Contains(sprite.ToWorld().Point(HEART)), "is out of view");
    // On the stairs she is between two floors, so any point of the stairwell will do.
    const Rect stairs = FloorPlan::Space("stairwell");
    Expect(IsOnAFloor(Feet()) || stairs.Contains(Feet()), "is off the floor");
}

// Only the first problem since AwaitHouse is reported, or one misplaced clip would complain in
// frame after frame.
void HouseSceneTest::Expect(bool holds, std::string_view problem) {
    if (!holds && !std::exchange(hasComplained, true))
        ADD_FAILURE() << fmt::format("she {} at {}, {} in {}", problem, Feet().x, Feet().y, Clips().StateName());
}

HouseSceneTest::Texts HouseSceneTest::Played(const Texts& wanted) const {
    Texts played = clipsSeen;
    std::erase_if(played, [&](const std::string& clip) { return std::ranges::count(wanted, clip) == 0; });
    return played;
}

} // namespace veyla::scenes
