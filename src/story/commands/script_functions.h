#pragma once

#include "dialogue/interpreter.h"

namespace veyla::story {

class DialogueRunner;

/// Gives the runner's interpreter the game's functions: random draws, the chapter's kind, the ending and the like.
void RegisterScriptFunctions(dialogue::Interpreter& interpreter, DialogueRunner& runner);

} // namespace veyla::story
