#pragma once

/// The custom events of the application's life. None has a payload.
namespace engine {

/// The application has gone to the background, from where it may never return: save now.
inline constexpr const char* BackgroundEvent = "event_background";

/// The program is ending and its scenes are gone: save, close connections, join threads.
inline constexpr const char* ExitEvent = "event_exit";

} // namespace engine
