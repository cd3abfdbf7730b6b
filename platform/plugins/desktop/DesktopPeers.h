#pragma once

#include "plugins/Peer.h"

#include <memory>

namespace plugins {

/// The desktop's stand-in for a plugin, or null when it has none. None of them sends anything off
/// the machine: a video is a placeholder, hits go to the debug log, and nobody is ever logged in.
std::unique_ptr<Peer> makeDesktopPeer(const std::string& name);

} // namespace plugins
