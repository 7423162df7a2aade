/*
 * Builds a puzzle's instruction line as a skin label with one fixed look, so that callers choose
 * only its place and text.
 */
#include "puzzles/common/instruction_label.h"

#include "framework/ui/skin.h"

namespace veyla::puzzles {
namespace {

constexpr skin::TextLook INSTRUCTION_LOOK{.size = 5, .color = palette::PAPER, .shadow = palette::INK};

} // namespace

Text& AddInstruction(Object& canvas, const Placement& placement, std::string term) {
    return skin::AddLabel(canvas, "Instruction", placement, std::move(term), INSTRUCTION_LOOK);
}

} // namespace veyla::puzzles
