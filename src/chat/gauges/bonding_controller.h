#pragma once

#include "chat/ports.h"
#include "engine/core/component.h"

namespace veyla {
class Animator;
class Image;
class Text;
} // namespace veyla

namespace veyla::story {
struct BondingChangeEvent;
}

namespace veyla::chat {

inline constexpr const char* BONDING_CAPTION = "Mood/[BONDING]";

/// Only the last five are reached.
enum class BondingState { LEVEL_10, LEVEL_9, LEVEL_8, LEVEL_7, LEVEL_6, LEVEL_5, LEVEL_4, LEVEL_3, LEVEL_2, LEVEL_1 };

struct BondingLevel {
    BondingState state;
    std::string_view word;
    /// The way to the next level, 0 to 1.
    float fraction;

    static BondingLevel Of(int bonding);
};

/// Two hands that reach for each other, as far as the bond has come.
class HandsEvents : public Component {
public:
    explicit HandsEvents(Handle<Animator> handsAnimator);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnBondingChangeEvent(const story::BondingChangeEvent&);
    void OnAnimationReachedFrame(int bondingState);
    Routine FreezeIfReached(BondingState shown);
    Routine Reach();

    Handle<Animator> handsAnimator;
};

/// Opens and closes the panel that shows trust, bonding and mood in full.
class BondingController : public Component, public BondingPanelPort {
public:
    struct Parts {
        Handle<Object> bondingAnchor;
        Handle<Text> bondingLabel;
        Handle<Object> bondingTracker;
        /// Blinks round the panel's button until the panel has been opened once.
        Handle<Image> bondingLiquidsHalo;
    };

    explicit BondingController(const Parts& parts);

    bool IsBondingShown() const override { return parts.bondingAnchor->IsActiveSelf(); }
    void ShowBonding() override;
    void HideBonding() override;
    void ForceHideBonding() override { parts.bondingAnchor->SetActive(false); }

private:
    void OnEnable() override { Start(OfferPanel()); }
    Routine OfferPanel();
    void SetCurrentBondingState(int currentBondingNum);

    Parts parts;
    Tween haloBlink;
};

} // namespace veyla::chat
