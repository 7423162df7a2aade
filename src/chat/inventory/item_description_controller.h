#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace veyla {
class Image;
class Text;
} // namespace veyla

namespace veyla::chat {

/// The popup that shows one object: its picture on the left, its name and description on the right.
class ItemDescriptionController : public Component {
public:
    struct Parts {
        Handle<Text> name;
        Handle<Text> description;
        Handle<Image> picture;
        Handle<Object> lineSeparator;
    };

    explicit ItemDescriptionController(const Parts& parts) : parts(parts) {}

    /// Opens the popup; its parts come in one after the other.
    void SetupItemDescription(std::string name, std::string description, Sprite bigImage);
    void HideDescription();
    bool IsShown() const { return GetObject().IsActiveSelf(); }

    Signal<> hidden;

private:
    void FitToScreen();
    void HideElements();
    void ShowElements();

    Parts parts;
};

/// A closed popup that covers `parent`, which must cover a pixel canvas.
ItemDescriptionController& BuildItemDescription(Object& parent);

} // namespace veyla::chat
