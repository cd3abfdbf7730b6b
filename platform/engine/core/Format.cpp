#include "engine/core/Format.h"

namespace engine {

// Out of line so that fmt's printf machinery is compiled once and not in every source.
std::string formatList(std::string_view pattern, fmt::printf_args arguments) {
    return fmt::vsprintf(pattern, arguments);
}

} // namespace engine
