#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace veyla {
class CanvasGroup;
class Image;
} // namespace veyla

namespace veyla::story {
struct BondingChangeEvent;
struct KeyDecisionEvent;
struct TrustChangeEvent;
} // namespace veyla::story

namespace veyla::chat {

/// A medallion that shows for a few seconds, and throws off a ghost of its icon as it comes.
class WarningIcon : public Component {
public:
    WarningIcon(Handle<Image> background, Handle<Image> iconImage, Handle<Image> iconImageExtra)
        : background(background), iconImage(iconImage), iconImageExtra(iconImageExtra) {}

    void Activate(Sprite bg, Sprite icon);

private:
    static constexpr float SPEED = 0.5f;
    static constexpr float SPEED_EXTRA = 1;
    static constexpr float DELAY = 3;
    static constexpr float GHOST_ALPHA = 0.5f;
    static constexpr float GHOST_SCALE = 2.5f;

    Handle<Image> background;
    Handle<Image> iconImage;
    Handle<Image> iconImageExtra;
};

/// Flashes an icon when trust or bonding changes. A change of 0 counts as a loss.
class WarningsController : public Component {
public:
    WarningsController(Handle<WarningIcon> trust, Handle<WarningIcon> bonding) : trust(trust), bonding(bonding) {}

private:
    void OnCreate() override;
    void OnTrustChangeEvent(const story::TrustChangeEvent& event);
    void OnBondingChangeEvent(const story::BondingChangeEvent& event);

    Handle<WarningIcon> trust;
    Handle<WarningIcon> bonding;
};

/// The banner that marks a key decision, on which a tree grows and forks.
class KeyDecisionWarningController : public Component {
public:
    KeyDecisionWarningController(Handle<CanvasGroup> holder, Handle<Object> tree) : holder(holder), tree(tree) {}

private:
    static constexpr float SPEED = 1;
    static constexpr float SHOWN_SECONDS = 5;

    void OnCreate() override;
    void OnKeyDecisionEvent(const story::KeyDecisionEvent&);
    void ShowTreeAnimation() { tree->SetActive(true); }
    void ResetWarning() { tree->SetActive(false); }

    Handle<CanvasGroup> holder;
    Handle<Object> tree;
};

/// Makes a message pulse without end.
class WarningMessage : public Component {
public:
    explicit WarningMessage(Handle<CanvasGroup> messagesGroup) : messagesGroup(messagesGroup) {}

private:
    static constexpr float DURATION = 4;

    void OnStart() override;

    Handle<CanvasGroup> messagesGroup;
};

/// The two icons and the banner, over the character's view.
void BuildWarnings(Object& notices);

} // namespace veyla::chat
