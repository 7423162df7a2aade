#pragma once

#include "engine/core/component.h"

namespace veyla {
class Mask;
class Text;
} // namespace veyla

namespace veyla::story {
struct TrustChangeEvent;
}

namespace veyla::chat {

inline constexpr const char* TRUST_CAPTION = "Mood/[TRUST]";

/// Draws every change of trust as a line, and names the level at which it ends.
class TrustController : public Component {
public:
    TrustController(Handle<Object> linesHolder, Handle<Mask> linesMask, Handle<Text> trustLabel);

    /// Adds the segments that are new since the last call.
    void DrawGraph();

private:
    void OnCreate() override;
    void OnEnable() override { Start(DrawWhenReady()); }
    void OnTrustChangeEvent(const story::TrustChangeEvent&) { DrawGraph(); }
    Routine DrawWhenReady();
    void AddSegment(int index, int level, int delta);

    Handle<Object> linesHolder;
    Handle<Mask> linesMask;
    Handle<Text> trustLabel;
    Vec2 originalHolderPosition;
};

/// A ruled chart of 131 by 42, which writes its caption and level into `label`.
TrustController& BuildTrustGraph(Object& parent, const Placement& placement, Handle<Text> label);

} // namespace veyla::chat
