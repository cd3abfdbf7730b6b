/*
 * Shares one protocol object among all who load the same name. The first load makes it and
 * connects its peer. The last unload, or end() whatever the count, disconnects and drops it.
 */
#include "plugins/Manager.h"

#include "engine/core/Immortal.h"
#include "plugins/desktop/DesktopPeers.h"

namespace plugins {

std::unique_ptr<Peer> Manager::makePeer(const std::string& name) const {
    return factory_ ? factory_(name) : makeDesktopPeer(name);
}

Manager::Plugin* Manager::find(const char* name) {
    const auto found = name ? plugins_.find(name) : plugins_.end();
    return found != plugins_.end() ? &found->second : nullptr;
}

Protocol* Manager::loadPlugin(const char* name) {
    Plugin* plugin = find(name);
    if (!plugin) {
        return nullptr;
    }
    if (!plugin->protocol) {
        // The peer comes first, so a plugin that the platform lacks leaves neither a protocol nor
        // a count behind.
        auto peer = makePeer(name);
        if (!peer) {
            return nullptr;
        }
        plugin->protocol = plugin->make();
        plugin->protocol->connect(name, std::move(peer));
    }
    ++plugin->loads;
    return plugin->protocol;
}

void Manager::unloadPlugin(const char* name) {
    // Two loads need two unloads. One unload too many ends at zero again, since unload() resets
    // the count.
    if (Plugin* plugin = find(name); plugin && --plugin->loads <= 0) {
        plugin->unload();
    }
}

void Manager::end() {
    for (auto& [name, plugin] : plugins_) {
        plugin.unload();
    }
}

void Manager::Plugin::unload() {
    if (protocol) {
        protocol->disconnect();
    }
    protocol = nullptr;
    loads = 0;
}

Manager& manager() {
    return engine::immortal<Manager>();
}

} // namespace plugins
