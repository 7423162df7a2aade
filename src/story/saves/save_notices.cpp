/*
 * Holds two facts that the chat shows, the gravest loss so far and whether saving fails now. A
 * reader compares version numbers to notice a change; Clear raises the number even when there was
 * nothing to clear.
 */
#include "story/saves/save_notices.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace veyla::story {

namespace {

/// From the least to the gravest.
constexpr std::array LOSSES{SaveNotices::PART_LOST, SaveNotices::POSITION_REBUILT, SaveNotices::STORY_LOST};

// The place in LOSSES: 0 for PART_LOST, 2 for STORY_LOST. A term not listed there gets 3 and
// outranks them all.
int Gravity(std::string_view term) {
    return static_cast<int>(std::distance(LOSSES.begin(), std::ranges::find(LOSSES, term)));
}

} // namespace

void SaveNotices::ReportLoss(std::string_view term) {
    if (loss.empty() || Gravity(term) > Gravity(loss)) {
        loss = term;
        ++version;
    }
}

void SaveNotices::SetSavingFails(bool fails) {
    if (fails != savingFails) {
        savingFails = fails;
        ++version;
    }
}

void SaveNotices::DismissLoss() {
    if (!loss.empty()) {
        loss.clear();
        ++version;
    }
}

void SaveNotices::Clear() {
    savingFails = false;
    loss.clear();
    ++version;
}

} // namespace veyla::story
