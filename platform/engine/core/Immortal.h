#pragma once

namespace engine {

/// The one instance of an engine service, made on first use and never destroyed, so that the
/// destructors of the game's own statics can still reach it when the process ends.
template <class Service>
Service& immortal() {
    static Service* const instance = new Service;
    return *instance;
}

} // namespace engine
