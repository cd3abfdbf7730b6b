#pragma once

#include "smartfox/SFRequest.h"
#include "smartfox/utils/SFUtils.h"

#include <string>

namespace sf {

/// Answered with the "vercode" that the server expects of its clients.
class VersionRequest : public Request<VersionRequest> {
public:
    static inline const std::string RequestId = "vorlisk_version";
};

/// Registers a new player; the server chooses the name.
class AddUserRequest : public Request<AddUserRequest> {
public:
    static inline const std::string RequestId = "vorlisk_add_user";

    class Parser {
    public:
        explicit Parser(const Params& params)
            : success_(params->GetBool("success")),
              name_(success_ ? Utils::requireText(params, "name") : "") {}

        bool success() const { return success_; }
        const std::string& getName() const { return name_; }

    private:
        bool success_;
        std::string name_;
    };
};

/// Tells the server that the player is still there.
class KeepAliveRequest : public Request<KeepAliveRequest> {
public:
    static inline const std::string RequestId = "vorlisk_keep_alive";

    KeepAliveRequest() : Request({{"b", true}}) {}
};

/// A database statement. The server knows the command and never executes it.
class QueryRequest : public Request<QueryRequest> {
public:
    static inline const std::string RequestId = "vorlisk_query";

    QueryRequest() : Request({{"statement", ""}}) {}

    QueryRequest& setStatement(const std::string& statement) { return set("statement", statement); }
};

} // namespace sf
