/*
 * Turns the text of a server option into a host and a port, and those into a folder name.
 */
#include "desktop/ServerAddress.h"

#include "Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace desktop {

ServerAddress ServerAddress::parse(const std::string& text) {
    // In "[::1]:9000" the last colon starts the port. "[::1]" ends with a bracket, so its colons
    // are left alone and the default port stays.
    const std::size_t colon = text.ends_with(']') ? std::string::npos : text.rfind(':');
    std::string host = text.substr(0, colon);
    const bool bracketed = host.starts_with('[') && host.ends_with(']');
    if (bracketed) {
        host = host.substr(1, host.size() - 2);
    }
    // The host also names a folder, so it must not be able to name any other.
    bool valid = !host.empty() && std::ranges::all_of(host, [&](unsigned char letter) {
        return std::isalnum(letter) || letter == '.' || letter == '-' || letter == '_' ||
               (bracketed && letter == ':');
    });

    std::uint16_t port = settings::ServerPort;
    if (colon != std::string::npos) {
        const char* end = text.data() + text.size();
        const auto [rest, error] = std::from_chars(text.data() + colon + 1, end, port);
        // Refuses 70000 as out of range, "90x" for its leftover letter, and 0.
        valid = valid && error == std::errc() && rest == end && port != 0;
    }
    if (!valid) {
        throw std::invalid_argument("a server is given as HOST or HOST:PORT, not as " + text);
    }
    return {host, port};
}

std::string ServerAddress::getFolderName() const {
    // The suffix also keeps a host of ".." from naming the parent folder.
    return host + "_" + std::to_string(port);
}

} // namespace desktop
