#pragma once

#include "engine/core/component.h"

namespace veyla {
class CanvasGroup;
class Object;
class Text;
} // namespace veyla

namespace veyla::chat {

/// A plate over her view that tells the player when the game cannot save, for as long as that lasts, and what was lost
/// when a damaged save was read, until it is closed.
class SaveNotice : public Component {
public:
    SaveNotice(Handle<CanvasGroup> group, Handle<Text> label, Handle<Object> closeButton)
        : group(group), label(label), closeButton(closeButton) {}

private:
    void OnCreate() override { Refresh(); }
    void OnUpdate() override;
    void Refresh();

    Handle<CanvasGroup> group;
    Handle<Text> label;
    Handle<Object> closeButton;
    int shownVersion = -1;
};

SaveNotice& BuildSaveNotice(Object& notices);

} // namespace veyla::chat
