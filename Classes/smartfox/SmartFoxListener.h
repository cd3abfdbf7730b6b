#pragma once

namespace vorlisk {

/// What is left of the server listener that came before the `sf` layer. It is never made.
class SmartFoxListener {
public:
    SmartFoxListener() = delete;

    /// Whether a match that goes to the background would hear from the server that it has left.
    static bool isValidForLeaveRoom() { return false; }
};

} // namespace vorlisk
