/*
 * Runs a message through its command's parsers or text checks and drops the result, so that only
 * an exception comes out; a command that matches nothing passes unchecked.
 */
#include "smartfox/SFMessageCheck.h"

#include "smartfox/requests/SFMatchRequests.h"
#include "smartfox/requests/SFProfileRequests.h"
#include "smartfox/requests/SFSessionRequests.h"
#include "smartfox/utils/SFUtils.h"

namespace sf {

namespace {

// The fold compares the command with each listed request; a match builds that parser as a
// temporary, whose constructor throws on a field it cannot read.
template <typename... Requests>
void tryParsers(const std::string& command, const Params& params) {
    ((command == Requests::RequestId ? void(typename Requests::Parser(params)) : void()), ...);
}

void checkUserInfo(const Params& params) {
    // A null "user" skips both checks and passes.
    if (const Params user = params->GetSFSObject("user")) {
        Utils::requireText(user, "name");
        Utils::requireText(user, "nickname");
    }
}

} // namespace

void checkMessage(const std::string& command, const Params& params) {
    // The other parsers read only ints and bools, which cannot fail.
    tryParsers<AddUserRequest, SetCharacterListRequest, UpdateItemRequest, UpdateObjectRequest,
               UpdatePlayerRequest>(command, params);
    if (command == UserInfoRequest::RequestId) {
        checkUserInfo(params);
    }
}

} // namespace sf
