/*
 * Deals out indices from shuffled arrays that are kept by id. A draw moves an array's index on and
 * reshuffles at the end, and reading the element is a separate call that changes nothing.
 * Serialize and Load turn the arrays into lines of text and back, leaving out those whose id has
 * the tag for unsaved ones. The `changed` flag gathers draws on saved arrays until TakeChanged
 * collects it.
 */
#include "story/relation/randomization_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "framework/utilities/utils.h"
#include "story/ports.h"
#include "story/saves/persistent_data_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace veyla::story {
namespace {

constexpr char META_DELIMITER = '-';
constexpr char ELEMENT_DELIMITER = ',';
constexpr int SEED_TO_USE = 777;

bool IsSaved(std::string_view arrayId) {
    return !arrayId.starts_with(RandomizationController::DONT_SAVE_TAG);
}

std::vector<int> Indices(int length) {
    std::vector<int> indices(static_cast<size_t>(length));
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

/// Reads the length, index and elements of "id-3-1-2,0,1,".
std::optional<NaturalArray> ReadArray(const std::vector<std::string_view>& fields) {
    // An id that holds a '-' itself, or a negative number, makes more fields than this, and the
    // line is refused.
    constexpr size_t FIELD_COUNT = 4;
    if (fields.size() != FIELD_COUNT)
        return std::nullopt;
    // An unreadable length becomes 0 and an unreadable index -1; the range check below refuses
    // both.
    const int length = ParseInteger(fields[1]).value_or(0);
    NaturalArray array{.currentIndex = ParseInteger(fields[2]).value_or(-1), .elementsArray = {}};
    const std::vector<std::string_view> elements = Split(fields[3], ELEMENT_DELIMITER);
    // More elements than the length are accepted, because the text ends in a comma. Fewer are
    // refused, which keeps the loop below within the list.
    if (array.currentIndex < 0 || array.currentIndex >= length || length > std::ssize(elements))
        return std::nullopt;

    for (int place = 0; place < length; ++place)
        array.elementsArray.push_back(ParseInteger(elements[place]).value_or(-1));
    // Sorted, a valid array reads 0, 1, 2 and so on. A duplicate, a number out of range or an
    // unreadable element, stored as -1, breaks that.
    std::vector<int> sorted = array.elementsArray;
    std::sort(sorted.begin(), sorted.end());
    return sorted == Indices(length) ? std::optional(array) : std::nullopt;
}

} // namespace

void RandomizationController::AddIfNecessaryAndRandomize(const std::string& arrayId, int arrayLength) {
    // The lookup creates an empty array for an unknown id, whose size differs from any length but
    // 0. Length 0 is therefore tested by itself: it gets a one-element array, so that `back` below
    // has something to read.
    if (std::ssize(naturalArraysDictionary[arrayId].elementsArray) != arrayLength || arrayLength == 0)
        ForceReset(arrayId, arrayLength);
    changed = changed || IsSaved(arrayId);

    auto& [index, elements] = naturalArraysDictionary[arrayId];
    // With three elements the index goes from -1 to 0, 1 and 2; the fourth draw reaches 3 and
    // falls through to a new shuffle.
    if (++index < std::ssize(elements))
        return;
    const int last = elements.back();
    // Shuffles again while the new first element equals the last one drawn. A single element can't
    // differ from itself, so without the size test this would not end.
    do
        ArrayUtils::Shuffle(elements);
    while (elements.size() > 1 && elements.front() == last);
    index = 0;
}

void RandomizationController::ForceReset(const std::string& arrayId, int arrayLength) {
    // The length is held to at least 1, so that a draw finds an element.
    NaturalArray array{.currentIndex = -1, .elementsArray = Indices(std::clamp(arrayLength, 1, MAX_LENGTH))};
    ArrayUtils::Shuffle(array.elementsArray);
    naturalArraysDictionary[arrayId] = std::move(array);
}

int RandomizationController::GetNaturalElementForId(std::string_view arrayId) const {
    const auto found = naturalArraysDictionary.find(arrayId);
    if (found == naturalArraysDictionary.end() || found->second.currentIndex < 0)
        return 0;
    return found->second.elementsArray[found->second.currentIndex];
}

std::string RandomizationController::Serialize() const {
    std::string text;
    // An array that is unsaved, or not yet drawn from, leaves an empty line at the end of the
    // text. Load passes over empty lines without counting them as damaged.
    size_t unsaved = 0;
    for (const auto& [id, array] : naturalArraysDictionary) {
        if (IsSaved(id) && array.currentIndex >= 0)
            text += fmt::format("{}-{}-{}-{},\n", id, array.elementsArray.size(), array.currentIndex,
                                fmt::join(array.elementsArray, ","));
        else
            ++unsaved;
    }
    return text + std::string(unsaved, '\n');
}

int RandomizationController::Load(std::string_view text) {
    // Unsaved arrays aren't in the text, so they stay as they are.
    std::erase_if(naturalArraysDictionary, [](const auto& entry) { return IsSaved(entry.first); });
    changed = false;
    int damaged = 0;
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> fields = Split(line, META_DELIMITER);
        // If an id occurs on two valid lines, the later one wins.
        if (std::optional<NaturalArray> array = ReadArray(fields))
            naturalArraysDictionary[std::string(fields.front())] = std::move(*array);
        else if (!Trim(line).empty())
            ++damaged;
    }
    return damaged;
}

bool RandomizationController::TakeChanged() {
    // Reading the flag also clears it, so a change is reported to one caller.
    return std::exchange(changed, false);
}

void RandomizationController::Clear() {
    naturalArraysDictionary.clear();
    changed = false;
}

void RandomizationController::OnCreate() {
    if (fixSeed)
        Random::Reseed(SEED_TO_USE);
}

void RandomizationController::OnUpdate() {
    if (!SettingsPort::Get().IsDebugMode())
        return;
    if (Input::KeyPressed(Key::DIGIT_1))
        PersistentDataController::instance->LoadNaturalArrays();
    if (Input::KeyPressed(Key::DIGIT_2))
        PersistentDataController::instance->SaveNaturalArrays();
}

} // namespace veyla::story
