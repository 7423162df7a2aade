#pragma once

#include "engine/core/component.h"

// During an interlude the player can read the chat over the house, and come back.

namespace veyla {
class Collider;
}

namespace veyla::scenes {

/// Shows the chat when the computer is tapped.
class ShowComputer : public Component {
public:
    explicit ShowComputer(Handle<Collider> computerCollider) : computerCollider(computerCollider) {}

private:
    /// The chat stays unseen for one frame more than this, while it lays itself out.
    static constexpr int K_FRAME_DELAY = 12;

    void OnUpdate() override;
    Routine EnableChatDelayed();

    Handle<Collider> computerCollider;
    RoutineHandle transitioningToChat;
};

/// The way back. It lends the chat a key for as long as it lives, and shows its hint while the computer can be seen.
class ShowInterlude : public Component {
public:
    ShowInterlude(Handle<Object> hint, Handle<Object> computer) : hint(hint), computer(computer) {}

    /// Puts the chat away and gives the house its camera back. In any other scene it does nothing.
    static void DoShowInterlude();
    void DisableComputer() { DoShowInterlude(); }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    Handle<Object> control;
    Handle<Object> hint;
    Handle<Object> computer;
};

/// The canvas of an interlude: a line that says what is going on, with the way back from the chat. It is inactive.
Object& BuildInterludeCanvas(Object& scene, Object& computer);

} // namespace veyla::scenes
