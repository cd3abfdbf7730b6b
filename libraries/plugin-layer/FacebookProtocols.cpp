/*
 * Forwards Facebook requests to the plugin by method name, with the arguments as a list in the
 * order in which the plugin's method takes them. Where a callback is used, wrap turns it into a
 * handle that travels as the last parameter.
 */
#include "plugin-layer/FacebookProtocols.h"

namespace kelvarin::plugin {

using plugins::StringMap;

namespace user {

void FacebookProtocolUser::loginWithReadPermissions(const std::string& permissions,
                                                    const Callback&) const {
    call("loginWithReadPermissions", {permissions});
}

void FacebookProtocolUser::loginWithPublishPermissions(const std::string& permissions,
                                                       const Callback&) const {
    call("loginWithPublishPermissions", {permissions});
}

void FacebookProtocolUser::graphRequest(const std::string& path, const StringMap& parameters,
                                        Callback callback) const {
    call("graphRequestWithParams", {path, parameters, wrap(std::move(callback))});
}

void FacebookProtocolUser::api(const std::string& path, HttpMethod method,
                               const StringMap& parameters, Callback callback) const {
    // The enum goes out as its position: Get is 0, Post 1 and Delete 2, so reordering HttpMethod
    // changes the request.
    call("api", {path, static_cast<int>(method), parameters, wrap(std::move(callback))});
}

} // namespace user

namespace share {

void FacebookProtocolShare::openInviteDialog(const StringMap& info, Callback callback) const {
    call("openInviteDialog", {info, wrap(std::move(callback))});
}

void FacebookProtocolShare::sendGameRequest(const StringMap& info, Callback callback) const {
    constexpr const char* Method = "sendGameRequest";
    // The signature asks for a void method that takes a Hashtable and an int. The test comes
    // before wrap, so no handle is made for a call that won't happen.
    if (getPeer() && getPeer()->hasMethod(Method, "(Ljava/util/Hashtable;I)V")) {
        // This one method takes its handle as a 32-bit int. Handles are small, so nothing is lost.
        call(Method, {info, static_cast<int>(wrap(std::move(callback)))});
    }
}

} // namespace share
} // namespace kelvarin::plugin
