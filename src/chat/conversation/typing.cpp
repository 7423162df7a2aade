/*
 * Sets the pace of the chat and plays the sound of her typing. CurrentTiming picks the row of
 * waits that the other routines of the chat go by. SimulateTyping and TypeOnDevice press random
 * keys through PressKey, adding up the steps it returns until the time asked for is reached.
 * SimulateTyping also drives the spinner of a cell and may break off once for an animation.
 */
#include "chat/conversation/typing.h"

#include "chat/chat_events.h"
#include "chat/ports.h"
#include "engine/text/unicode.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/utilities/utils.h"
#include "story/ports.h"
#include "story/saves/player_prefs_utils.h"
#include "story/variables/flow_variable_storage.h"
#include "story/variables/variable_names.h"

#include <array>

namespace veyla::chat {
namespace {

/// By TextSpeed.
constexpr std::array<ChatTiming, 5> TIMINGS{{
    {0.75f, 1.5f, 0.04f, 3, 1, 0.5f},
    {1, 1.65f, 0.05f, 3.5f, 1.25f, 0.65f},
    {0.6f, 1.25f, 0.015f, 1.8f, 0.75f, 0.35f},
    {1.25f, 1.65f, 0.06f, 3.75f, 1.5f, 0.8f},
    {0.5f, 1, 0.002f, 1, 0.1f, 0.25f},
}};
constexpr ChatTiming DEBUG_TIMING{0.2f, 0.2f, 0.001f, 0.05f, 0.1f, 0.1f};

constexpr float K_KEY_SOUND_DELAY = 0.025f;
constexpr float RANDOM_ANIMATE_PAUSE = 0.1f;
constexpr float EARLIEST_PAUSE = 0.3f;

// Keys are drawn by number: the last letter has two of them, and the rest are the space bar.
constexpr int LETTER_KEYS = 10;
// A draw of 11 is lowered to 10, and 12 to 15 are the space bar.
constexpr int FIRST_SPACE_KEY = 12;
constexpr int KEY_NUMBERS = 15;

/// What she types on.
struct Keyboard {
    /// Null where each letter has its own sound.
    const char* letter;
    const char* space;
    const char* end;
    float letterVolume;
    float pitch;
    float spaceDelay;
    /// The most that a step takes on top.
    float unevenness;
};

constexpr Keyboard TERMINAL{nullptr, "key_spacebar", "tecla_enter", KEY_VOLUME, 1, 0.05f, 0.15f};
constexpr Keyboard DEVICE{"device_key_1", "device_key_spacebar", "device_key_1", KEY_VOLUME / 4, 0.9f, 0.1f, 0.25f};

const Keyboard& CurrentKeyboard() {
    return story::SessionVariables()->GetValue(story::Variables::USING_DEVICE).AsBool() ? DEVICE : TERMINAL;
}

/// Sounds any key but `key`, which it becomes, and gives the time until the next.
float PressKey(const Keyboard& keyboard, int& key) {
    // The key that sounded last is left out of the draw. The callers start with -1, which leaves
    // out none, as the draw begins at 1.
    key = Utils::RandomRangeExcept(1, KEY_NUMBERS + 1, key);
    const bool isSpace = key >= FIRST_SPACE_KEY;
    if (isSpace) {
        PlaySound(keyboard.space, KEY_VOLUME, keyboard.pitch);
    } else {
        key = std::min(key, LETTER_KEYS);
        PlaySound(keyboard.letter ? keyboard.letter : "key_" + std::to_string(key), keyboard.letterVolume,
                  keyboard.pitch);
    }
    // On the terminal a letter takes 0.025 to 0.175 seconds and a space 0.075 to 0.225. The fixed
    // part keeps each step above zero, without which the callers' loops might not end.
    return K_KEY_SOUND_DELAY + (isSpace ? keyboard.spaceDelay : 0) + Random::Range(0.0f, keyboard.unevenness);
}

void ChangeSpinner(ChangeSpinnerEvent::Type type, int cellIndex) {
    TriggerEvent(ChangeSpinnerEvent{.type = type, .sentenceID = cellIndex});
}

Routine Fidget() {
    const std::string set = story::SessionVariables()->GetValue(story::Variables::ANIMATION_SET).AsString();
    // In animation sets other than these two no animation is chosen, and the pause is over at
    // once.
    const std::string animation = set == "Base" || set == "Scared" ? TypistPort::Get().ChoosePauseAnimation() : "";
    if (animation.empty())
        co_return;
    story::CharacterViewPort::Get().PlayAnimation(animation, false, false);
    while (story::CharacterViewPort::Get().IsAnimationInProgress())
        co_await NextFrame();
    story::CharacterViewPort::Get().PlayAnimation("Writing", false, false);
}

} // namespace

float ChatTiming::TypingTime(std::string_view text) const {
    // With 0.04 seconds a character and a limit of 3, 50 characters take 2 seconds, and 100 take 3
    // instead of 4.
    return std::min(static_cast<float>(unicode::Length(text)) * characterDelay, maxTypingTime);
}

const ChatTiming& CurrentTiming() {
    // Debug mode overrides the chosen text speed. The result refers to a constant table, so a
    // routine can hold it across its waits and keep one pace even if the setting changes
    // meanwhile.
    if (story::SettingsPort::Get().IsDebugMode())
        return DEBUG_TIMING;
    return TIMINGS.at(static_cast<std::size_t>(story::PlayerPrefsUtils::RetrieveTextSpeed()));
}

const ChatTiming& DefaultTiming() {
    // The first row, whatever the text speed or debug mode.
    return TIMINGS.front();
}

Routine SimulateTyping(float seconds, int cellIndex) {
    const Keyboard& keyboard = CurrentKeyboard();
    bool isPausePending = Random::Value() < RANDOM_ANIMATE_PAUSE;
    // The maximum keeps the range from turning round for short times. At 0.3 seconds or less,
    // pauseAt is never reached and the typing has no pause.
    const float pauseAt = Random::Range(EARLIEST_PAUSE, std::max(seconds, EARLIEST_PAUSE));
    int key = -1;
    for (float elapsed = 0; elapsed < seconds;) {
        if (isPausePending && elapsed >= pauseAt) {
            isPausePending = false;
            ChangeSpinner(ChangeSpinnerEvent::Type::PAUSE, cellIndex);
            // The time spent here is not added to elapsed, so a pause lengthens the typing instead
            // of replacing keys.
            co_await Fidget();
            ChangeSpinner(ChangeSpinnerEvent::Type::RESUME, cellIndex);
        }
        const float step = PressKey(keyboard, key);
        co_await Seconds(step);
        // The last step may run past the time asked for. With zero seconds no key is pressed, but
        // the end key and the events below still come.
        elapsed += step;
    }
    PlayEndKey();
    ChangeSpinner(ChangeSpinnerEvent::Type::PAUSE, cellIndex);
    QueueEvent(NewSentenceChatAppearEvent{});
}

Routine TypeOnDevice(float seconds) {
    int key = -1;
    for (float elapsed = 0; elapsed < seconds;) {
        // Uses the handheld's keys without asking the story variable that CurrentKeyboard reads.
        const float step = PressKey(DEVICE, key);
        co_await Seconds(step);
        elapsed += step;
    }
    PlaySound(DEVICE.end, DEVICE.letterVolume, DEVICE.pitch);
}

void PlayEndKey() {
    const Keyboard& keyboard = CurrentKeyboard();
    PlaySound(keyboard.end, keyboard.letterVolume, keyboard.pitch);
}

} // namespace veyla::chat
