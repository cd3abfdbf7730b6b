#pragma once

#include "engine/core/Handle.h"
#include "plugins/Protocol.h"

namespace plugins {

/// Loads plugins by name, and keeps each until everyone who loaded it has unloaded it. Whoever
/// still holds a protocol object after that finds it without a peer. Main thread only.
class Manager {
public:
    /// Gives null for a plugin that the platform lacks.
    using PeerFactory = std::function<std::unique_ptr<Peer>(const std::string& name)>;

    /// For the plugins loaded from now on. Without a factory they get the desktop's peers.
    void setPeerFactory(PeerFactory factory) { factory_ = std::move(factory); }
    std::unique_ptr<Peer> makePeer(const std::string& name) const;

    /// Says which class of protocol object a plugin is loaded into.
    template <class T>
    void registerPlugin(const std::string& name) {
        plugins_[name].make = []() -> Protocol* { return engine::make<T>(); };
    }

    /// Null for a name that is null or not registered, and for a plugin that the platform lacks.
    Protocol* loadPlugin(const char* name);
    void unloadPlugin(const char* name);
    /// Unloads every plugin.
    void end();

private:
    struct Plugin {
        Protocol* (*make)() = nullptr;
        engine::Handle<Protocol> protocol;
        int loads = 0;

        void unload();
    };

    Plugin* find(const char* name);

    PeerFactory factory_;
    std::map<std::string, Plugin> plugins_;
};

Manager& manager();

} // namespace plugins
