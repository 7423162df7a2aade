#pragma once

#include "engine/core/service.h"
#include "engine/render/texture.h"

#include <memory>
#include <vector>

namespace veyla {

class Camera;
class Drawable;
class Light;
class ScreenEffect;
class Window;
struct Frame;
struct WindowSettings;

/// The components of one kind, oldest first.
template <class T>
class Roster {
public:
    void Add(T& member) {
        // Weeding before the list grows keeps it small in a game that is never drawn.
        if (members.size() == members.capacity()) {
            Living();
        }
        members.emplace_back(member);
    }

    const std::vector<Handle<T>>& Living() {
        std::erase_if(members, [](const Handle<T>& member) { return !member; });
        return members;
    }

private:
    std::vector<Handle<T>> members;
};

/// Draws the scene as it stands. No graphics context exists until a window is opened or something is drawn, and of
/// the engines that exist at one time only one may draw.
class Renderer : public Service<Renderer> {
public:
    Renderer();
    ~Renderer() override;

    /// Draws the scene, offscreen unless a window is open. Throws `std::runtime_error` when there is no context.
    static Texture Screenshot();
    /// Says that nothing moves in this frame that needs to be smooth. While every frame says so, the window is drawn
    /// less often: without a graphics card, showing a picture is dear however little of it has changed.
    static void Rest() { Current().isResting = true; }

    /// Whether `Rest` was called since this was last asked.
    bool TakeRest() { return std::exchange(isResting, false); }
    /// Before the first drawing. Throws `std::runtime_error`, with one line for the player.
    Window& OpenWindow(const WindowSettings& settings);
    /// What the scene shows, gathered without a context. Good until the next step.
    const Frame& Gather();
    /// Brings the picture up to date, and says whether it changed.
    bool Draw();
    /// Shows the picture last drawn in the window: only what changed since it was last shown, unless the window has
    /// lost what it showed or `whole` asks for all of it.
    void Present(bool whole = false);

private:
    friend class Camera;
    friend class Drawable;
    friend class Light;
    friend class ScreenEffect;

    struct Graphics;

    void GatherDrawables();
    void GatherLights(const Camera* camera);
    void GatherEffects(const Camera* camera);

    Roster<Camera> cameras;
    Roster<Drawable> drawables;
    Roster<Light> lights;
    Roster<ScreenEffect> effects;

    bool isResting = false;
    std::unique_ptr<Frame> frame;
    std::unique_ptr<Graphics> graphics;
};

} // namespace veyla
