#pragma once

#include <array>
#include <optional>
#include <vector>

namespace veyla::puzzles {

/// The five symbols of the furnace, and an empty slot.
enum class PiezaFurnaceType { TYPE_A, TYPE_B, TYPE_C, TYPE_D, TYPE_E, NO_TYPE };

inline constexpr int FURNACE_SLOTS = 5;
inline constexpr int FURNACE_SYMBOLS = 5;

/// Slot 0 to 4.
using FurnaceCombination = std::array<PiezaFurnaceType, FURNACE_SLOTS>;
using FurnaceMarks = std::array<int, FURNACE_SLOTS>;

inline constexpr FurnaceCombination EMPTY_FURNACE_ENTRY{PiezaFurnaceType::NO_TYPE, PiezaFurnaceType::NO_TYPE,
                                                        PiezaFurnaceType::NO_TYPE, PiezaFurnaceType::NO_TYPE,
                                                        PiezaFurnaceType::NO_TYPE};

/// The furnace's hidden code, and how it answers an entry.
class FurnaceCode {
public:
    /// The right symbol in the right slot.
    static constexpr int PIECE_CORRECT = 100;
    /// A symbol that the code has elsewhere.
    static constexpr int PIECE_MISPLACED = 200;
    /// A symbol that finds no unmatched copy in the code.
    static constexpr int PIECE_INCORRECT = 300;
    // The values drawn for TYPE_A to TYPE_E.
    static constexpr int PIECE_TYPE_1 = 1;
    static constexpr int PIECE_TYPE_2 = 2;
    static constexpr int PIECE_TYPE_3 = 3;
    static constexpr int PIECE_TYPE_4 = 4;
    static constexpr int PIECE_TYPE_5 = 5;

    struct Answer {
        /// Sorted, so that they never tell which slot they belong to.
        FurnaceMarks marks{};
        bool isRight = false;
    };

    /// Holds nothing sensible until a code is drawn.
    FurnaceCode() = default;
    explicit FurnaceCode(const FurnaceCombination& code) : winCombination(code) {}

    /// Each of the five symbols is equally likely.
    static PiezaFurnaceType GetRandomPieza();
    /// Five independent draws; repeats are allowed.
    void GetRandomCombo();

    /// Nothing for an entry with an empty slot.
    std::optional<Answer> Check(const FurnaceCombination& entry);
    const FurnaceCombination& Combination() const { return winCombination; }

private:
    FurnaceCombination winCombination{};
    /// Code positions that the current check has used, for elsewhere marks and for right-slot marks.
    std::vector<int> blockedPositions;
    std::vector<int> blockedGoodPositions;
};

} // namespace veyla::puzzles
