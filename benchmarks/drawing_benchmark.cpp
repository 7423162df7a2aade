/*
 * Times whole frames of a lit room, stepped and drawn, in four cases: nothing moves, one prop
 * moves, the camera moves, and the camera moves under a screen effect. Each benchmark builds a
 * Room with an engine of its own and hands it to TimeFrames with the object to move. As the room
 * is built alike each time, the differences between the results show what each kind of movement
 * costs.
 */
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace veyla {
namespace {

constexpr int LIGHTS = 22;
constexpr int PROPS = 40;
constexpr int SENTENCES = 10;

/// A picture of random colours; a round one has transparent corners.
Sprite Noise(const std::string& name, int width, int height, bool round) {
    Texture picture(width, height);
    const auto channel = [] { return static_cast<std::uint8_t>(Random::Range(0, UINT8_MAX)); };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Measures from the middle of the picture in fractions of its size, so the shape is an
            // ellipse when the sides differ. In a 24x32 picture, pixel (0, 0) lies 0.71 away and
            // is transparent, while (12, 16) lies 0 away and is opaque.
            const bool outside = round && glm::length(Vec2(x, y) / Vec2(width, height) - 0.5f) > 0.5f;
            const std::uint8_t alpha = outside ? 0 : UINT8_MAX;
            picture.Write({x, y, 1, 1}, std::array{channel(), channel(), channel(), alpha});
        }
    }
    return SpriteLibrary::Add(name, std::move(picture));
}

class Static : public ScreenEffect {
public:
    const Material* EffectMaterial() override { return &material; }

private:
    Material material{"Effects/TVStatic"};
};

/// A lit wall that fills the screen, with furniture, lights and a canvas before it.
struct Room {
    Room() {
        Object& house = World::SceneRoot().AddChild("House");
        house.SetScale(Vec2(Camera::UsualArtPixelSize()));
        house.Add<SpriteRenderer>(SpriteSettings{.sprite = Noise("wall", 400, 180, false), .shading = Shading::LIT});
        // Made once and shared by all the props, so they differ in place and not in picture.
        const Sprite furniture = Noise("prop", 24, 32, true);
        for (int i = 0; i < PROPS; ++i) {
            // Overwritten in each round, so the last prop is the one left to be moved.
            actor = &Scatter(house);
            actor->Add<SpriteRenderer>(SpriteSettings{.sprite = furniture, .shading = Shading::LIT});
        }
        for (int i = 0; i < LIGHTS; ++i) {
            Scatter(house).Add<Light>(LightSettings{.range = 300, .intensity = 2});
        }
        AddDialogue();
    }

    static void AddDialogue() {
        const CanvasSettings settings{.space = DrawSpace::SCREEN, .scaleFactor = Camera::UsualArtPixelSize()};
        Object& canvas = AddCanvas(World::SceneRoot(), "Canvas", settings).GetObject();
        const Placement strip{.anchor = Anchor::BOTTOM_EDGE, .size = {0, 40}};
        Object& panel = AddImage(canvas, "Panel", strip, {.color = BLACK.WithAlpha(0.8f)}).GetObject();
        std::string words;
        for (int i = 0; i < SENTENCES; ++i) {
            words += "Is anyone there? The lamp came on by itself. ";
        }
        AddText(panel, "Words", Placement::Fill(4), {.text = words});
    }

    static Object& Scatter(Object& house) {
        Object& object = house.AddChild("Thing");
        // The offsets are in the house's own units, so the house's scale spreads them as well.
        object.SetLocalPosition(Vec2(Random::Range(-160, 160), Random::Range(-90, 90)));
        return object;
    }

    // Members are made in the order in which they are declared. The engine has to come before the
    // camera, which is added to its world, and both are ready before the constructor's body fills
    // the room.
    Engine engine{{.contentFolders = {VEYLA_CONTENT}}};
    Object& camera = World::SceneRoot().AddChild("Camera").Add<Camera>().GetObject();
    // Points to an object that the scene holds; null until the constructor has scattered the first
    // prop.
    Object* actor = nullptr;
};

/// Times whole frames, in each of which `moving`, if there is one, takes a step to and fro.
void TimeFrames(benchmark::State& state, Room& room, Object* moving) {
    // The picture itself is dropped. Taking it before the loop keeps the first drawing's
    // preparations out of the timing.
    Renderer::Screenshot();
    float step = 1;
    for (auto _ : state) {
        if (moving) {
            // The sign flips before the step is used, so the moves are -1, +1, -1 and so on. The
            // object is never more than one unit from its start, however many frames are run.
            step = -step;
            moving->SetLocalPosition(moving->LocalPosition() + Vec2(step, 0));
        }
        room.engine.Step();
        if (Renderer::Current().Draw()) {
            // Waits until the graphics commands are carried out; without it the time could cover
            // little more than handing them over.
            glFinish();
        }
    }
}

void DrawStillRoom(benchmark::State& state) {
    Room room;
    TimeFrames(state, room, nullptr);
}

void DrawRoomWithAnActorMoving(benchmark::State& state) {
    Room room;
    TimeFrames(state, room, room.actor);
}

void DrawScrollingRoom(benchmark::State& state) {
    Room room;
    // The camera's movement shifts the whole house in the view at once, where the actor's changes
    // only its own surroundings.
    TimeFrames(state, room, &room.camera);
}

void DrawScrollingRoomThroughAnEffect(benchmark::State& state) {
    Room room;
    // The effect sits on the camera's own object, and the movement is the same as in the benchmark
    // above, so the difference between the two is the effect's cost.
    room.camera.Add<Static>();
    TimeFrames(state, room, &room.camera);
}

/// Software drawing runs on other threads: "Time" is how long a frame takes, "CPU" what it costs on all of them.
void AsFrames(benchmark::internal::Benchmark* run) {
    run->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(DrawStillRoom)->Apply(AsFrames);
BENCHMARK(DrawRoomWithAnActorMoving)->Apply(AsFrames);
BENCHMARK(DrawScrollingRoom)->Apply(AsFrames);
BENCHMARK(DrawScrollingRoomThroughAnEffect)->Apply(AsFrames);

} // namespace
} // namespace veyla
