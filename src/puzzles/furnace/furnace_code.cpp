/*
 * Draws the hidden code and marks an entry against it in two passes. Exact matches are taken
 * first, and then each remaining symbol looks for a code position that nothing has used yet, so
 * repeated symbols are never counted twice.
 */
#include "puzzles/furnace/furnace_code.h"

#include "engine/core/random.h"

#include <algorithm>

namespace veyla::puzzles {
namespace {

bool Holds(const std::vector<int>& list, int position) {
    return std::ranges::find(list, position) != list.end();
}

} // namespace

PiezaFurnaceType FurnaceCode::GetRandomPieza() {
    switch (Random::Range(PIECE_TYPE_1, PIECE_TYPE_5 + 1)) {
    case PIECE_TYPE_1:
        return PiezaFurnaceType::TYPE_A;
    case PIECE_TYPE_2:
        return PiezaFurnaceType::TYPE_B;
    case PIECE_TYPE_3:
        return PiezaFurnaceType::TYPE_C;
    case PIECE_TYPE_4:
        return PiezaFurnaceType::TYPE_D;
    default:
        return PiezaFurnaceType::TYPE_E;
    }
}

void FurnaceCode::GetRandomCombo() {
    for (PiezaFurnaceType& symbol : winCombination)
        symbol = GetRandomPieza();
}

// With the code A A B C D, the entry A B A A E gets one correct mark for slot 0. B and the second
// A are misplaced; the third A finds no copy left and is incorrect, as is E. The sorted marks are
// 100, 200, 200, 300, 300.
std::optional<FurnaceCode::Answer> FurnaceCode::Check(const FurnaceCombination& entry) {
    blockedPositions.clear();
    blockedGoodPositions.clear();
    Answer answer;
    for (int slot = 0; slot < FURNACE_SLOTS; ++slot) {
        if (entry[slot] == PiezaFurnaceType::NO_TYPE)
            return std::nullopt;
        if (entry[slot] == winCombination[slot]) {
            answer.marks[slot] = PIECE_CORRECT;
            blockedGoodPositions.push_back(slot);
        }
    }
    // This stands only if the first pass matched all five slots, as any other slot clears it
    // below.
    answer.isRight = true;
    for (int slot = 0; slot < FURNACE_SLOTS; ++slot) {
        if (Holds(blockedGoodPositions, slot))
            continue;
        answer.isRight = false;
        answer.marks[slot] = PIECE_INCORRECT;
        for (int position = 0; position < FURNACE_SLOTS; ++position) {
            if (!Holds(blockedPositions, position) && !Holds(blockedGoodPositions, position) &&
                winCombination[position] == entry[slot]) {
                blockedPositions.push_back(position);
                answer.marks[slot] = PIECE_MISPLACED;
                break;
            }
        }
    }
    std::ranges::sort(answer.marks);
    return answer;
}

} // namespace veyla::puzzles
