#pragma once

#include <string>

namespace veyla {

class Object;

/// The digit clock below `face`, read from its pictures: "01:02:03", with a blank for a hidden separator.
std::string ReadClock(const Object& face);

} // namespace veyla
