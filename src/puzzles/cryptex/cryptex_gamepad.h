#pragma once

#include "engine/core/component.h"
#include "puzzles/cryptex/cryptex_events.h"

#include <vector>

namespace veyla {
class Animator;
class SpriteRenderer;
} // namespace veyla

namespace veyla::puzzles {

class CryptexColumn;

/// The ribbed bands above and below each ring, which turn with it and dim while the inventory is in.
class CryptexAnimations : public Component {
public:
    static constexpr int totalColumns = 6; // NOLINT(readability-identifier-naming)
    static constexpr float SPEED = 0.5f;

    /// One object per column, in column order, each with an animator of "Forward" and "Backwards" and a sprite.
    CryptexAnimations(std::vector<Handle<Object>> upperGameObjects, std::vector<Handle<Object>> lowerGameObjects)
        : upperGameObjects(std::move(upperGameObjects)), lowerGameObjects(std::move(lowerGameObjects)) {}

    void DoAnimation(int column, int direction);
    void showImages() { changeAlphaImages(1); }
    void hideImages() { changeAlphaImages(DIMMED_ALPHA); }
    void changeAlphaImages(float alpha);
    void StopAnimations();

private:
    static constexpr float DIMMED_ALPHA = 0.5f;

    void OnCreate() override;
    void OnCryptexColumnEvent(const CryptexColumnEvent& event) { DoAnimation(event.column, event.direction); }
    void OnCryptexInventarioEvent(const CryptexInventarioEvent& event);

    std::vector<Handle<Object>> upperGameObjects;
    std::vector<Handle<Object>> lowerGameObjects;
    std::vector<Handle<Animator>> upperAnimations;
    std::vector<Handle<Animator>> lowerAnimations;
};

/// The marks round the ring that the gamepad has chosen.
class CryptexHalos : public Component {
public:
    explicit CryptexHalos(std::vector<Handle<SpriteRenderer>> spritesHalos) : spritesHalos(std::move(spritesHalos)) {}

    void setHaloAt(int position);
    void SetNextHalo();
    void SetPrevHalo();
    void RemoveCurrentHalo();
    int GetCurrntHalo() const { return currentHaloPosition; }

private:
    void OnCreate() override;
    void Show(const Handle<SpriteRenderer>& halo, bool shown) const;

    std::vector<Handle<SpriteRenderer>> spritesHalos;
    Handle<SpriteRenderer> currentHalo;
    int totalHalos = 0;
    int currentHaloPosition = -1;
};

/// The gamepad, for the lock and for the inventory. The left stick chooses a ring and the right stick rolls it,
/// Action1 tries the combination, and Action3 brings the inventory in and out. With the inventory in, the left stick
/// moves through the grid, Action1 and Action2 open and close an object, and the right stick scrolls.
class CryptexGamepadController : public Component {
public:
    static constexpr int bumperMax = 5;                 // NOLINT(readability-identifier-naming)
    static constexpr float maxTimeForBumperLoop = 0.1f; // NOLINT(readability-identifier-naming)
    static constexpr float SPEED = 200;

    CryptexGamepadController(Handle<CryptexHalos> cryptexHalos, std::vector<Handle<CryptexColumn>> cryptexColumns)
        : cryptexHalos(cryptexHalos), cryptexColumns(std::move(cryptexColumns)) {}

    void HandleInput();

private:
    void OnCreate() override { Listen(&CryptexGamepadController::OnCryptexMouseEvent); }
    void OnUpdate() override { HandleInput(); }
    void OnCryptexMouseEvent(const CryptexMouseEvent&) { cryptexHalos->RemoveCurrentHalo(); }
    void HandleLock();
    void HandleInventory();
    void RollSelected(int direction);
    void ResetBumper();

    Handle<CryptexHalos> cryptexHalos;
    std::vector<Handle<CryptexColumn>> cryptexColumns;
    int bumperCount = 0;
    bool bumperAllowed = false;
    float currentTimeForBumperLoop = 0;
    bool bumperLoopAllowed = false;
};

} // namespace veyla::puzzles
