#pragma once

#include "engine/core/component.h"

#include <optional>
#include <string>

namespace veyla {
class CanvasGroup;
class Image;
class Text;
} // namespace veyla

namespace veyla::puzzles {

/// One option's button. It is blocked, and unseen, except while the player is to choose.
class FinalBattleUserChoice : public Component {
public:
    FinalBattleUserChoice(Handle<Text> textField, Handle<Image> backgroundImage, Handle<CanvasGroup> canvasGroup)
        : textField(textField), backgroundImage(backgroundImage), canvasGroup(canvasGroup) {}

    bool IsBlocked() const { return isBlocked; }
    /// Unblocks it and fades it in, as wide as its text.
    void DoShow(std::string option);
    /// Blocks it at once.
    void DoFade(float delay);
    void DoSelect();
    void DoUnSelect();
    void SetY(float y) { GetObject().SetAnchoredPosition({GetObject().AnchoredPosition().x, y}); }

private:
    static constexpr Color SELECTED_COLOR{0, 0.34f, 0.29f, 1};
    static constexpr float SECONDS = 0.5f;
    static constexpr float BACKGROUND_OFFSET = 10;

    Handle<Text> textField;
    Handle<Image> backgroundImage;
    Handle<CanvasGroup> canvasGroup;
    bool isBlocked = true;
};

/// The options of a step, in shuffled places. An id is an option's index in its step, and a slot is a place on the
/// screen, counted from the top.
class FinalBattleUserChoices : public Component {
public:
    /// The buttons' present heights become the slots.
    explicit FinalBattleUserChoices(std::vector<Handle<FinalBattleUserChoice>> choices);

    /// Gives the id.
    Signal<int> chosen;

    void SetUserChoices(const std::vector<std::string>& options);
    int Count() const { return static_cast<int>(positionsArray.size()); }
    std::optional<int> Highlighted() const { return currentChoice; }

    void OnRollOverChoice(int id);
    void OnRollOutChoice();
    /// Does nothing while that button is blocked.
    void OnUserMakesChoice(int id);
    /// The id of the option in that slot. While nothing is highlighted, any slot gives the topmost option.
    int GetShuffledOptionForGamepadChoide(int slot) const;

private:
    static constexpr float OUT_OF_VIEW_Y = 1000;
    static constexpr float PAIR_DROP = 15;
    static constexpr float CHOSEN_LINGER_SECONDS = 0.5f;

    std::vector<Handle<FinalBattleUserChoice>> choices;
    std::vector<float> initialYPositions;
    /// The slot of each option that shows, by its id.
    std::vector<int> positionsArray;
    std::optional<int> currentChoice;
};

/// Three buttons, "Choice0" to "Choice2", below the middle of a pixel canvas.
FinalBattleUserChoices& BuildUserChoices(Object& canvas);

} // namespace veyla::puzzles
