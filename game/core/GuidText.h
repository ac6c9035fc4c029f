#pragma once
// A new random identity in the standard 36-character form
// ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower-case hexadecimal, version 4), drawn from the
// engine's generator so that seeded runs repeat.

#include <string>

namespace Korvo {

std::string NewGuidText();

}  // namespace Korvo
