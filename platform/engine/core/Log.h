#pragma once

#include "engine/core/Format.h"

#include <functional>

/// The log. Any thread may write to it.
namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

using Sink = std::function<void(Level level, const std::string& line)>;

/// Sends every line to the sink, one at a time. An empty sink restores the default, which prints
/// to standard error and leaves out debug lines unless VORLISK_DEBUG is set in the environment.
void setSink(Sink sink);

void write(Level level, const std::string& line);

template <class... Arguments>
void debug(std::string_view pattern, const Arguments&... arguments) {
    write(Level::Debug, engine::format(pattern, arguments...));
}

template <class... Arguments>
void info(std::string_view pattern, const Arguments&... arguments) {
    write(Level::Info, engine::format(pattern, arguments...));
}

template <class... Arguments>
void warning(std::string_view pattern, const Arguments&... arguments) {
    write(Level::Warning, engine::format(pattern, arguments...));
}

template <class... Arguments>
void error(std::string_view pattern, const Arguments&... arguments) {
    write(Level::Error, engine::format(pattern, arguments...));
}

} // namespace engine::log
