#pragma once

#include <string>

namespace veyla {

/// Draws the numbered typing keys of the sound catalogue, "key_1" to "key_<count>", so that no key sounds twice in a
/// row. The space bar and a deleted letter have sounds of their own.
class TypingKeys {
public:
    static constexpr const char* PREFIX = "key_";
    static constexpr const char* SPACEBAR = "key_spacebar";
    /// A deleted letter is always this key, played high.
    static constexpr const char* DELETE_KEY = "key_3";
    static constexpr float DELETE_PITCH = 1.5f;

    explicit TypingKeys(int count) : count(count) {}

    static std::string Clip(int number) { return PREFIX + std::to_string(number); }

    /// A number from 1 to the count other than the last, which it becomes. With one key it is always 1.
    int Draw();
    /// The clip of the next draw.
    std::string Next() { return Clip(Draw()); }
    /// Makes `number` the last, for a caller that plays several numbers as one key.
    void SetLast(int number) { last = number; }
    /// Forgets the last key, so that any may follow. False when there was none.
    bool Release();

private:
    static constexpr int NONE = -1;

    int count;
    int last = NONE;
};

} // namespace veyla
