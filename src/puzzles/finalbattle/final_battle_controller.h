#pragma once

#include "puzzles/common/puzzle_controller.h"
#include "puzzles/finalbattle/battle_steps.h"
#include "puzzles/finalbattle/monster_events.h"

#include <optional>

namespace veyla {
class Animator;
class Light;
} // namespace veyla

namespace veyla::puzzles {

class FinalBattleBubbleText;
class FinalBattleGraffitiTextsController;
class FinalBattleShake;
class FinalBattleUserChoices;

struct BattleParts {
    Handle<FinalBattleUserChoices> userChoices;
    /// Holds a bubble for each of her lines.
    Handle<Object> veylaTextsHolder;
    /// Keeps her last line in view while the player decides.
    Handle<FinalBattleBubbleText> veylaText;
    Handle<FinalBattleBubbleText> userText;
    Handle<Animator> monsterAnimator;
    Handle<Animator> veylaAnimator;
    Handle<Light> mainRoomLight;
    Handle<FinalBattleGraffitiTextsController> graffitiTextsController;
    Handle<FinalBattleShake> shake;
};

/// The five exchanges with the monster. After a right answer she dodges its attack. After a wrong one it takes her, and
/// the death screen comes in place of a report. All that is said also goes into the chat.
class FinalBattleController : public Singleton<FinalBattleController, PuzzleController> {
public:
    /// Where her bubbles rest in their holder.
    static constexpr Vec2 VEYLA_TEXT_POSITION{-162, 10};
    static constexpr float ROOM_LIGHT_INTENSITY = 8;

    explicit FinalBattleController(const BattleParts& parts) : Singleton(PUZZLE_ID), parts(parts) {}

    bool IsWaitingForChoice() const { return isGamepadAllowed; }
    const BattleStep& Step() const { return steps.at(currentStep); }
    const FinalBattleUserChoices& Choices() const { return *parts.userChoices; }
    /// One of the current step's options.
    const std::string& GetRandomText() const;

    void OnMonsterHitsGround();

private:
    static constexpr int PUZZLE_ID = 17;

    void SetUp() override;
    void HandleGamepad() override;
    void DoWin() override;
    void OnMonsterAnimationFinishedEvent(const MonsterAnimationFinishedEvent&) { monsterAnimationFinished = true; }
    void OnMonsterTakesVeylaEvent(const MonsterTakesVeylaEvent&);

    /// Starts the current step.
    void SetVeylaText();
    void AddSilentVeylaSentences() const;
    Routine ShowVeylaTexts();
    void SetUserChoices();
    void OnUserMakesChoice(int choiceID);
    /// Plays the answer: she reads it, and the monster attacks.
    Routine DoFadeTexts(bool isRight);
    void FlashRoomLight();
    void Evade();
    void Strike();
    void Advance();
    void SetGameOver();

    BattleParts parts;
    std::vector<BattleStep> steps;
    int currentStep = 0;
    bool isGamepadAllowed = false;
    bool monsterAnimationFinished = false;
    /// The gamepad's slot.
    std::optional<int> currentSelected;
};

} // namespace veyla::puzzles
