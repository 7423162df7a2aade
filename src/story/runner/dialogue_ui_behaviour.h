#pragma once

#include "dialogue/interpreter.h"
#include "engine/core/component.h"

#include <string>

namespace veyla::story {

/// What shows a dialogue. The runner waits for each routine, and stops them all when another run starts.
class DialogueUIBehaviour : public Component {
public:
    virtual Routine DialogueStarted() { return {}; }
    /// Must see to it that the line reaches PersistentDataController::SaveSentence, which commits it with its step.
    virtual Routine RunLine(dialogue::Line line, bool addSilently) = 0;
    /// Must call `optionChooser` with an index into the options before it ends.
    virtual Routine RunOptions(dialogue::Options options, Callback<int> optionChooser) = 0;
    /// Gets the plain commands that no object of the scene carries.
    virtual Routine RunCommand(dialogue::Command) { return {}; }
    /// The name is empty at the script's end.
    virtual Routine NodeComplete(std::string /*nextNode*/) { return {}; }
    virtual Routine DialogueComplete() { return {}; }
};

} // namespace veyla::story
