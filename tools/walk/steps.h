#pragma once

#include "walk/walker.h"

namespace veyla::walk {

/// One kind of line in a walk. A new kind is a function and a row of the table in steps.cpp.
struct Step {
    std::string_view name;
    /// Takes the arguments that it knows; any that are left fail the step.
    void (*run)(Walker& walker, Arguments& arguments);
};

/// Throws StepFailure for an unknown name.
const Step& StepNamed(std::string_view name);

/// Takes `"TEXT"`, `@OBJECT`, or `X Y` in pixels from the top left.
Place TakePlace(Arguments& arguments);

} // namespace veyla::walk
