/*
 * Turns the running components into a picture in two steps: gathering fills one reused `Frame`
 * with draw lists, lights and effects, and the compositor then paints that frame. `Draw` does both
 * and, when nothing has been opened, opens an offscreen window first. `Present` must come after a
 * draw, since it shows the picture that the compositor already holds.
 */
#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gpu/compositor.h"
#include "engine/render/light.h"
#include "engine/render/sprite_library.h"
#include "engine/window/window.h"

namespace veyla {
namespace {

/// However far the camera zooms out, the light map stays a fraction of the screen.
constexpr float SMALLEST_LIGHT_CELL = 2;

Vec3 Channels(Color color) {
    return {color.r, color.g, color.b};
}

// Lays the light cells on a grid fixed to the world's origin, so they move with the scene as the
// camera pans. With cells of 4 pixels and a view origin of x = -13, the first cell is floor(3.25)
// = 3 and starts at -13 + 12 = -1, at or just before the screen's edge.
LightGrid GridFor(const Affine& view, float artPixelSize) {
    const float cellSize = std::max(artPixelSize * view.y.y, SMALLEST_LIGHT_CELL);
    const Vec2 firstCell = glm::floor(-view.origin / cellSize);
    return {.origin = view.origin + firstCell * cellSize, .firstCell = firstCell, .cellSize = cellSize};
}

// Takes a light from world units to screen pixels, scaling depth and range by the view's zoom. The
// cone is kept as the cosine of half its angle: a 90 degree spot gives cos 45, about 0.71.
FrameLight OnScreen(const Light& light, const Affine& view) {
    const float zoom = view.y.y;
    return {.position = Vec3(view.Point(light.GetObject().WorldPosition()), light.GetObject().WorldDepth() * zoom),
            .range = light.Range() * zoom,
            .color = Channels(light.GetColor() * light.filter),
            .intensity = light.Intensity(),
            .direction = light.Direction(),
            .coneCosine = light.spotAngle ? std::cos(glm::radians(*light.spotAngle / 2)) : FrameLight::ALL_ROUND,
            .confines = light.confines ? view.Bounds(*light.confines) : FrameLight::UNCONFINED};
}

} // namespace

struct Renderer::Graphics {
    explicit Graphics(const WindowSettings& settings) : window(settings) {}

    // Declared before the compositor, so it is built first and destroyed last.
    Window window;
    Compositor compositor{Screen::Width(), Screen::Height()};
};

Renderer::Renderer() : frame(std::make_unique<Frame>()) {}

Renderer::~Renderer() = default;

Texture Renderer::Screenshot() {
    Current().Draw();
    return Current().graphics->compositor.Picture().Read();
}

Window& Renderer::OpenWindow(const WindowSettings& settings) {
    // The old window goes before the new one is built; assigning alone would have both alive for a
    // moment.
    graphics.reset();
    graphics = std::make_unique<Graphics>(settings);
    return graphics->window;
}

bool Renderer::Draw() {
    if (!graphics) {
        OpenWindow({.offscreen = true});
    }
    return graphics->compositor.Paint(Gather());
}

void Renderer::Present(bool whole) {
    graphics->window.Present(graphics->compositor.Picture(), graphics->compositor.TakeChanges(), whole);
}

const Frame& Renderer::Gather() {
    const Camera* camera = Camera::Shown().Get();
    frame->scene.Reset(Screen::Width(), Screen::Height());
    frame->overlay.Reset(Screen::Width(), Screen::Height());
    frame->scene.AddFill({Vec2(0), Screen::Size()}, {camera ? camera->background.WithAlpha(1) : BLACK});
    frame->worldOrigin = Camera::View().origin;
    GatherDrawables();
    GatherLights(camera);
    GatherEffects(camera);
    // Last, because the pages that gathering asked for now bear this frame's number and so are
    // spared.
    SpriteLibrary::Current().Trim();
    return *frame;
}

void Renderer::GatherDrawables() {
    std::vector<Drawable*> shown;
    for (const Handle<Drawable>& drawable : drawables.Living()) {
        if (drawable->IsRunning()) {
            shown.push_back(drawable.Get());
        }
    }
    // Stable, so drawables equal in layer and order stay oldest first, as the roster holds them.
    std::stable_sort(shown.begin(), shown.end(), [](const Drawable* a, const Drawable* b) {
        return std::pair(a->sortingLayer, a->sortingOrder) < std::pair(b->sortingLayer, b->sortingOrder);
    });

    const Affine worldView = Camera::View();
    const Affine fixedView = Camera::FixedView();
    for (Drawable* drawable : shown) {
        const DrawSpace space = drawable->Space();
        DrawList& list = space == DrawSpace::OVERLAY ? frame->overlay : frame->scene;
        // World and fixed drawables can share a list, so view and transform are set anew for each
        // one.
        list.SetView(space == DrawSpace::WORLD ? worldView : fixedView);
        list.SetTransform(drawable->GetObject().ToWorld());
        Guarded([&] { drawable->Draw(list); });
    }
}

void Renderer::GatherLights(const Camera* camera) {
    const Affine view = Camera::View();
    frame->lightGrid = GridFor(view, camera ? camera->artPixelSize : Camera::UsualArtPixelSize());
    frame->ambientLight = Channels(camera ? camera->ambient : BLACK);
    frame->lights.clear();
    for (const Handle<Light>& light : lights.Living()) {
        if (light->IsRunning() && light->Intensity() > 0) {
            frame->lights.push_back(OnScreen(*light, view));
        }
    }
}

void Renderer::GatherEffects(const Camera* camera) {
    frame->effects.clear();
    for (const Handle<ScreenEffect>& effect : effects.Living()) {
        // Only effects on the shown camera's own object count; without a camera there are none.
        if (!camera || !effect->IsRunning() || &effect->GetObject() != &camera->GetObject()) {
            continue;
        }
        Guarded([&] {
            if (const Material* material = effect->EffectMaterial()) {
                frame->effects.push_back({material, effect->MovesPixels()});
            }
        });
    }
}

} // namespace veyla
