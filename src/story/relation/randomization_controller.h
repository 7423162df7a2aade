#pragma once

#include "engine/core/component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace veyla::story {

/// A shuffled list of the numbers below its length, and a place in it.
struct NaturalArray {
    /// -1 before the first draw.
    int currentIndex = 0;
    std::vector<int> elementsArray;
};

/// Named random sequences that give every index once before any repeats, and never the same one twice in a row.
/// It lives for the whole run; the save carries its arrays from one play session to the next.
class RandomizationController : public Singleton<RandomizationController> {
public:
    /// Arrays whose id begins with this are not saved.
    static constexpr std::string_view DONT_SAVE_TAG = "DONT_SAVE";
    static constexpr int MAX_LENGTH = 10000;

    /// With `fixSeed`, every run draws the same numbers.
    explicit RandomizationController(bool fixSeed = false) : fixSeed(fixSeed) {}

    /// Moves on to the next element. An unknown id, or another length than before, starts a new array.
    void AddIfNecessaryAndRandomize(const std::string& arrayId, int arrayLength);
    /// Starts a new array, whose first element the next AddIfNecessaryAndRandomize selects.
    void ForceReset(const std::string& arrayId, int arrayLength);
    /// 0 for an unknown id and before the first draw.
    int GetNaturalElementForId(std::string_view arrayId) const;

    /// The text of RANDOMIZATION.txt.
    std::string Serialize() const;
    /// Replaces the saved arrays by those of the text. Damaged lines are skipped, and counted in the answer.
    int Load(std::string_view text);
    /// Whether a saved array has changed since the last call.
    bool TakeChanged();
    void Clear();

private:
    void OnCreate() override;
    /// In debug mode the keys 1 and 2 load and save the file.
    void OnUpdate() override;

    bool fixSeed;
    bool changed = false;
    std::map<std::string, NaturalArray, std::less<>> naturalArraysDictionary;
};

} // namespace veyla::story
