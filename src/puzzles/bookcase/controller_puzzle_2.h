#pragma once

#include "puzzles/bookcase/bookcase.h"
#include "puzzles/common/puzzle_controller.h"
#include "puzzles/common/stick_carry.h"

#include <functional>

namespace veyla {
class Collider;
class LookForCollider2D;
class PanRecognizer;
struct Pan;
} // namespace veyla

namespace veyla::puzzles {

/// What a variant of the bookcase holds.
struct BookcaseParts {
    /// It carries the holder's scaler.
    Handle<Object> room_scene_holder;
    /// Its children are the books, in the order of their shelves and of their places on them.
    Handle<Object> books_container;
    Handle<Object> bookcases_container;
    /// One a shelf, lit when it is full and right.
    std::array<Handle<SpriteRenderer>, Puzzle2::SHELF_COUNT> symbols;
    /// What lights up at the win.
    Handle<SpriteRenderer> pomo;
    Handle<Object> min;
    Handle<Object> max;
    Handle<SpriteRenderer> hintImage;
};

/// The bookcase: the player puts every book back on its shelf, in order, and a shelf that is right closes.
class ControllerPuzzle2 : public Singleton<ControllerPuzzle2, PuzzleController> {
public:
    static constexpr int PUZZLE_ID = 2;
    static constexpr const char* BOOK_TAG = "book";
    static constexpr const char* FIXED_TAG = "fixed";
    static constexpr const char* PICK_SOUND = "puzzle_book_pick";
    static constexpr const char* PLACE_SOUND = "puzzle_book_place";

    explicit ControllerPuzzle2(const BookcaseParts& parts);

    const std::vector<Puzzle2::Bookcase>& Bookcases() const { return bookcases; }
    const std::vector<Puzzle2::Book>& Books() const { return books; }
    const std::array<std::vector<std::string>, Puzzle2::SHELF_COUNT>& VictoryPositions() const {
        return victory_positions;
    }
    bool IsClosed(int shelf) const { return victories.at(shelf); }
    const std::optional<Puzzle2::Book>& Held() const { return book_selected; }
    const std::optional<Puzzle2::Book>& Focused() const { return currentFocusedBook; }
    bool IsHintActive() const { return isHintActive; }

    bool TouchBook(Collider* collider, Vec2 originalPosition);
    void UnGrabBook();
    void PlaceBook();
    void Victory();
    void DoVictoy();
    void CloseBookcase(int i);
    static void HighlightPiece(const Puzzle2::Book& piece, Color highlightColor);
    void ellipticalDiscToSquare(float u, float v);

private:
    static constexpr float LYING_DEGREES = 90;
    /// Let go this low, a fallen book would land under the floor.
    static constexpr int LOW_DROP_PERCENT = 10;
    static constexpr float HINT_ALPHA = 0.65f;
    static constexpr float WIN_WAIT_SECONDS = 1;
    static constexpr float WIN_FADE_SECONDS = 0.5f;
    static constexpr float REPORT_SECONDS = 2;
    static constexpr float CLOSE_FADE_SECONDS = 0.5f;

    void OnStart() override;
    void Play() override;
    void DoWin() override { DoVictoy(); }

    void MoveFocus();
    void PressOrRelease();
    void Drag();
    void CountTowardsHint();
    void StartWinSequence();
    void onCompleteHintShow();
    void onCompleteHintHide();

    Routine FadeTo(float aValue, float aTime, Handle<SpriteRenderer> spriteRenderer,
                   std::function<void(bool)> callback = {});
    Routine ColorFade(float aValue, float aTime, Handle<SpriteRenderer> spriteRenderer);
    Routine WaitAndFade(float seconds, float aValue, float aTime, Handle<SpriteRenderer> spriteRenderer,
                        std::function<void(bool)> callback);

    BookcaseParts parts;
    Handle<Object> main_container;
    std::vector<Puzzle2::Bookcase> bookcases;
    std::vector<Puzzle2::Book> books;
    std::optional<Puzzle2::Book> book_selected;
    float minPieceSpeed = MIN_PIECE_SPEED;
    float maxPieceSpeed = MAX_PIECE_SPEED;
    float xPosition = 0;
    float yPosition = 0;
    std::optional<Puzzle2::Book> currentFocusedBook;
    Handle<LookForCollider2D> lookForCollider2D;
    bool grabbedUsingGamepad = false;
    Color focusColor{0.8f, 0.8f, 0.8f, 1};
    Color grabColor{1, 1, 1, 1};
    Color unselectColor{0.5f, 0.5f, 0.5f, 1};
    std::array<std::vector<std::string>, Puzzle2::SHELF_COUNT> victory_positions;
    std::array<bool, Puzzle2::SHELF_COUNT> victories{};
    float scale = 1;
    float timeforHint = 180000;
    float currentTimeForHint = 0;
    bool isHintActive = false;
    float K_FADE_DURATION = 1;
    float K_DELAY_DURATION = 2;
    float stickThreshold = STICK_THRESHOLD;
};

/// Scrolls the camera up and down by a slide of the pointer, between two heights, and lets it glide on.
class Carrousel : public Component {
public:
    Carrousel(Handle<Object> min, Handle<Object> max) : min(min), max(max) {}

    bool Enable() const { return enable; }
    void SetEnable(bool value) { enable = value; }
    Vec2 Velocity() const { return velocity; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPan(const Pan& pan);
    void OnPanEnded(const Pan& pan);

    Handle<Object> min;
    Handle<Object> max;
    bool enable = false;
    Vec2 velocity{0, 0};
};

/// Replaces its scene, as soon as that starts, by one of the variants.
class RandomLoad : public Component {
public:
    static constexpr std::array<const char*, 4> VARIANTS = {"puzzle_02_a", "puzzle_02_b", "puzzle_02_c", "puzzle_02_d"};

private:
    void OnStart() override;
};

} // namespace veyla::puzzles
