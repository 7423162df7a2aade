/*
 * Plays key clicks at short random intervals when a session variable asks for it. OnStart reads
 * the request once and starts the endless Type routine; OnDisable sets the variable back to false,
 * so the next start stays silent unless the script asks again.
 */
#include "chat/conversation/writing_sound_fx.h"

#include "engine/core/random.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/audio/typing_keys.h"
#include "story/variables/flow_variable_storage.h"

namespace veyla::chat {
namespace {

constexpr std::string_view REQUEST = "$doWriteSoundFX";
constexpr float VOLUME = 0.35f;
constexpr float MIN_WAIT = 0.03f;
constexpr float MAX_WAIT = 0.08f;
constexpr float SILENCE_THRESHOLD = 0.9f;
constexpr float SPACE_THRESHOLD = 0.85f;
constexpr int LETTER_KEYS = 9;

} // namespace

void WritingSoundFX::OnStart() {
    const Handle<story::FlowVariableStorage> variables = story::SessionVariables();
    shouldPlay = variables && variables->GetValue(REQUEST).AsBool();
    if (shouldPlay)
        Start(Type());
}

void WritingSoundFX::OnDisable() {
    if (shouldPlay && story::SessionVariables())
        story::SessionVariables()->SetValue(REQUEST, dialogue::Value(false));
}

Routine WritingSoundFX::Type() {
    for (TypingKeys keys(LETTER_KEYS);; co_await Seconds(Random::Range(MIN_WAIT, MAX_WAIT))) {
        // One turn in ten or so is silent. `continue` still passes through the co_await in the
        // loop's header, so such a turn waits its 0.03 to 0.08 seconds too.
        if (Random::Value() > SILENCE_THRESHOLD)
            continue;
        // A space comes only after a letter.
        if (Random::Value() <= SPACE_THRESHOLD)
            PlaySound(keys.Next(), VOLUME);
        else if (keys.Release())
            PlaySound(TypingKeys::SPACEBAR, VOLUME);
    }
}

} // namespace veyla::chat
