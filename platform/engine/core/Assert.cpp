/*
 * Logs a failed check, cutting the file's name at its last dot: core/Clock.cpp becomes core/Clock.
 */
#include "engine/core/Assert.h"

#include "engine/core/Log.h"

namespace engine {

void reportFailedCheck(const SourcePlace& place) {
    const std::string_view file = place.file;
    log::error("%s function:%s line:%d", file.substr(0, file.rfind('.')), place.function,
               place.line);
}

} // namespace engine
