#pragma once

#include <functional>
#include <string>

namespace engine {

/// Shows a web page in the user's browser. Any other kind of address is a logged error.
bool openUrl(const std::string& url);

using UrlOpener = std::function<bool(const std::string& url)>;

/// Puts something else in the browser's place. An empty opener restores the browser.
void setUrlOpener(UrlOpener opener);

} // namespace engine
