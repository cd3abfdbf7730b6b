#pragma once

#include "smartfox/SFTypes.h"
#include "wire/Value.h"

#include <boost/make_shared.hpp>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace sf {

/// A command for the game server: a value that is filled on the stack and handed to the bridge.
/// Each one draws the next sequence number of the process; a copy is the same request.
class IRequest {
public:
    /// Base of the parsers whose reply echoes the request's sequence number.
    class IParser {
    public:
        explicit IParser(const Params& params) : id_(params->GetInt("requestId")) {}

        int getId() const { return id_; }

    private:
        int id_;
    };

    IRequest();
    virtual ~IRequest() = default;

    int getId() const { return id_; }
    /// The name of the command.
    virtual std::string getRequestId() const = 0;
    /// A fresh object with the request's keys.
    virtual Params build() const = 0;

private:
    int id_;
};

/// What all requests share. `Self` gives its `RequestId`, its keys with their defaults, and a
/// setter for each key.
template <typename Self>
class Request : public IRequest {
public:
    std::string getRequestId() const override { return Self::RequestId; }
    Params build() const override {
        return boost::make_shared<Sfs2X::Entities::Data::SFSObject>(fields_);
    }

protected:
    Request() = default;
    Request(std::initializer_list<wire::Member> fields) : fields_(fields) {}

    Self& set(std::string_view key, wire::Value value) {
        fields_.set(key, std::move(value));
        return static_cast<Self&>(*this);
    }

private:
    wire::Object fields_;
};

} // namespace sf
