#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"

namespace veyla {

/// How a button looks in one state. The default is no change.
struct ButtonLook {
    Sprite sprite;
    Color tint = WHITE;
};

struct ButtonSettings {
    ButtonLook hovered;
    ButtonLook pressed;
    /// Shown while its own switch is off. A group that locks it leaves its look alone.
    ButtonLook disabled;
    /// By default the image on the button's own object.
    Handle<Image> face;
};

/// A pointer target that shows its state. The looks are laid over the face's own sprite and colour, which stay free for
/// the game to change.
class Button : public PointerTarget {
public:
    explicit Button(const ButtonSettings& settings = {});

    bool IsHovered() const { return hovered; }
    bool IsPressed() const { return pressed; }

private:
    void OnCreate() override;
    void OnEnable() override { ShowState(); }
    void OnDisable() override;
    void OnInteractableChanged() override { ShowState(); }
    void Track(PointerSignal& signal, bool& state, bool value);
    ButtonLook CurrentLook() const;
    void ShowState();

    ButtonSettings settings;
    bool hovered = false;
    bool pressed = false;
};

/// A new object with an image, as `AddImage` makes it, and a button.
Button& AddButton(Object& parent, std::string name, const Placement& placement, const ImageSettings& face,
                  const ButtonSettings& settings = {});

} // namespace veyla
