#pragma once

#include "engine/render/sprite.h"
#include "puzzles/common/puzzle_controller.h"
#include "puzzles/cryptex/cryptex_events.h"

#include <array>
#include <string>

namespace veyla {
class SpriteRenderer;
}

namespace veyla::puzzles {

class CryptexColumn;
class CryptexChecker;

enum class CryptexColumnType { NUMBERS = 0, LETTERS = 1 };

/// The pictures of the lower-case letters.
struct CryptexLetters {
    std::array<Sprite, 26> letters;

    /// Of "a" to "z"; any other text gives the picture of "z".
    Sprite GetSprite(std::string_view letter) const;
};

/// The pictures of the digits, by digit.
struct CryptexNumbers {
    std::array<Sprite, 10> numbers;

    Sprite GetSprite(int number) const { return numbers.at(static_cast<std::size_t>(number)); }
};

struct CryptexLockParts {
    CryptexNumbers cryptexNumbers;
    CryptexLetters cryptexLetters;
    /// The body with its columns, arrows and checker. It leaves upwards while the inventory is in.
    Handle<Object> cryptexHolder;
    /// Dims while the inventory is in.
    Handle<SpriteRenderer> backgroundImage;
    std::vector<Handle<CryptexColumn>> cryptexColumns;
    Handle<CryptexChecker> cryptexChecker;
};

/// The claim clerk's cryptex: six rings, two of letters and four of digits, rolled up and down by their arrows, and a
/// checker at the end that opens it when the rings read the claim's number. The scene's inventory slides up from
/// below; while it is in, the lock leaves the view.
class CryptexController : public Singleton<CryptexController, PuzzleController> {
public:
    static constexpr int PUZZLE_ID = 16;
    static constexpr float SPEED = 0.5f;
    static constexpr float cryptexHolderShowY = 15;            // NOLINT(readability-identifier-naming)
    static constexpr int totalColumns = 6;                     // NOLINT(readability-identifier-naming)
    static constexpr std::string_view goalSequence = "cp8873"; // NOLINT(readability-identifier-naming)
    static constexpr float REPORT_SECONDS = 2;
    static constexpr float DIMMED_ALPHA = 0.5f;

    explicit CryptexController(CryptexLockParts parts);

    void OnClickOnChecker();
    void OnCryptexInventarioEvent(const CryptexInventarioEvent& event);
    void OnGamePadPressedAction3();

    Sprite GetLetterAt(int atPosition) const;
    Sprite GetNumberAt(int position) const { return parts.cryptexNumbers.GetSprite(position); }
    const std::array<std::string, 26>& GetLetters() const { return lettersArray; }
    /// The six symbols, left to right.
    std::string ReadCombination() const;
    float HideY() const { return yHide; }
    /// The end cap is pushed in, as it stays once the lock has opened.
    bool CheckerIsIn() const;
    const std::vector<Handle<CryptexColumn>>& Columns() const { return parts.cryptexColumns; }

private:
    void SetUp() override;
    void OnStart() override;
    void DoWin() override;
    void SetupLetters();

    CryptexLockParts parts;
    std::array<std::string, 26> lettersArray;
    float yHide = 0;
};

/// One ring. It rolls its symbol out and the next one in, and ignores presses while it rolls.
class CryptexColumn : public Component {
public:
    static constexpr float offset = 30; // NOLINT(readability-identifier-naming)
    static constexpr float showY = -2;  // NOLINT(readability-identifier-naming)
    static constexpr float SPEED = 0.65f;

    CryptexColumn(CryptexColumnType type, int id, int startPosition, Handle<SpriteRenderer> currentItem,
                  Handle<SpriteRenderer> nextItem)
        : currentItem(currentItem), nextItem(nextItem), type(type), id(id), currentPosition(startPosition) {}

    void OnColumnButtonPressed(int direction);
    void OnItemsChanged();
    static void MoveItemToY(float newY, Object& item);

    CryptexColumnType GetColumnType() const { return type; }
    int GetColumnPosition() const { return currentPosition; }
    int Id() const { return id; }
    bool IsColumnBlocked() const { return isColumnBlocked; }
    /// The symbol of the present position.
    std::string Symbol() const;

private:
    void OnStart() override;
    Sprite SpriteAt(int position) const;

    Handle<SpriteRenderer> currentItem;
    Handle<SpriteRenderer> nextItem;
    CryptexColumnType type;
    int id;
    int currentPosition;
    int maxPositions = 10;
    Handle<CryptexController> cryptexController;
    bool isColumnBlocked = false;
};

/// An arrow above or below a ring, on an object with a collider.
class CryptexColumnButton : public Component {
public:
    CryptexColumnButton(Handle<CryptexColumn> cryptexColumn, int direction)
        : cryptexColumn(cryptexColumn), direction(direction) {}

private:
    void OnCreate() override;
    void OnPressed();

    Handle<CryptexColumn> cryptexColumn;
    int direction;
};

/// The end cap, which is pushed in to try the combination. It stays in once the lock opens.
class CryptexChecker : public Component {
public:
    static constexpr float xInitial = 137;  // NOLINT(readability-identifier-naming)
    static constexpr float xInserted = 128; // NOLINT(readability-identifier-naming)
    static constexpr float SPEED = 0.5f;

    void DoComboCorrect();
    void DoComboIncorrect();

private:
    void OnCreate() override;
};

} // namespace veyla::puzzles
