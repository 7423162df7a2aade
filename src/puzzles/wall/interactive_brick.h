#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"

#include <string>
#include <vector>

namespace veyla {
class Animator;
class Collider;
class SpriteRenderer;
} // namespace veyla

namespace veyla::puzzles {

class ShowHint;

/// What the scene gives a brick besides its own sprite, animator and collider.
struct BrickLooks {
    /// Looks that a brick may take instead of its own.
    std::vector<AnimatorController::Ref> animators;
    /// The numbers 1 to 6.
    std::vector<Sprite> numberSprites;
    Handle<SpriteRenderer> hintNumberSprite;
    Handle<SpriteRenderer> solutionHintSprite;
    Handle<Object> highlight;
};

/// One brick of the wall, which the pointer or the gamepad pushes in and pulls out. Its object is named
/// "Brick_<column>_<row>" and has a child "Hint" with a ShowHint.
class InteractiveBrick : public Component {
public:
    enum class BrickState { ACTIVE, INACTIVE };

    static constexpr const char* A_BRICK_PRESSED = "BrickPressed";
    static constexpr const char* A_BRICK_RELEASED = "BrickReleased";
    static constexpr float SPEED = 1;
    static constexpr float DELAY = 0;

    explicit InteractiveBrick(BrickLooks looks) : looks(std::move(looks)) {}

    std::string column;
    std::string row;
    int columnINT = 0;
    int rowINT = 0;

    BrickState CurrentBrickState() const { return currentBrickState; }
    bool IsBlocked() const { return isBlocked; }
    bool IsBrickNumberActive() const { return isBrickNumberActive; }
    bool IsSolutionHint() const { return isSolutionHint; }
    bool AllowedClick() const { return allowedClick; }
    void ForbidClick() { allowedClick = false; }
    bool IsHighlighted() const;
    /// The sprite of its number, whether shown or not.
    const SpriteRenderer& HintNumber() const;
    ShowHint& HintCode() const { return *hintCode; }

    void PreSelectBrick();
    void PostSelectBrick();
    void ClickBrickFromGamePad();
    void ToggleState();
    void DoRollOver();
    void DoRollOut();
    void SetBrickNumber(int count, float delay);
    void UnsetBrickNumber();
    /// Without a sprite, the number's own.
    void ForceShowHint(int number, Sprite sprite = {});
    void ForcePressedState();
    void DisableBrick();
    void ChangeSprite(Sprite sprite);
    void SetHintCollindant(float delay, int count);
    void ShowSolutionHint();
    static void SetAlpha(SpriteRenderer& renderer, float alpha);
    static void PlaySafeSound(std::string_view soundId, float pitch);

private:
    static constexpr float PITCH_LOW = 0.9f;
    static constexpr float SOLUTION_FADE_SECONDS = 0.5f;
    static constexpr float KEEP_LOOK_CHANCE = 0.25f;

    void OnCreate() override;
    void OnPointerUp();
    void OnAnimationReleasedEnded();
    void ShowNumber(Sprite sprite, float delay);
    static bool IsGameEnded();

    BrickLooks looks;
    Handle<SpriteRenderer> spriteRenderer;
    Handle<Animator> currentAnimator;
    Handle<Collider> collider;
    Handle<Object> hint;
    Handle<ShowHint> hintCode;
    BrickState currentBrickState = BrickState::INACTIVE;
    bool isBlocked = false;
    bool isBrickNumberActive = false;
    bool isSolutionHint = false;
    bool allowedClick = true;
    Tween numberFade;
};

/// A puff of dust, gone when its animation ends.
class BrickSmokeController : public Component {
    void OnCreate() override;
};

} // namespace veyla::puzzles
