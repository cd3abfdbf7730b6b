#pragma once

#include "client-kit/SFSEvent.h"

#include <boost/shared_ptr.hpp>

#include <array>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace sf {

/// Answers one type of the client kit's events, once it is registered with the bridge.
class IListener {
public:
    virtual ~IListener() = default;

    virtual const Sfs2X::Core::EventType& getType() const = 0;
    virtual void onEvent(const Sfs2X::Core::EventParams& params) = 0;
};

/// An argument that the kit keeps narrower than the callback takes it. It is read with the width
/// that the kit gave it, and widened.
template <typename Stored, typename Passed>
struct Widened {};

template <typename Arg>
struct Argument {
    using Stored = std::remove_cvref_t<Arg>;
    using Passed = Arg;
};

template <typename StoredType, typename PassedType>
struct Argument<Widened<StoredType, PassedType>> {
    using Stored = StoredType;
    using Passed = PassedType;
};

/// A listener that reads one parameter of the event for each argument of its callback.
template <typename... Args>
class Listener : public IListener {
public:
    using Callback = std::function<void(typename Argument<Args>::Passed...)>;

    const Sfs2X::Core::EventType& getType() const override { return type_; }

    void onEvent(const Sfs2X::Core::EventParams& params) override {
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            callback_(read<typename Argument<Args>::Stored>(params->at(keys_[Index]))...);
        }
        (std::index_sequence_for<Args...>());
    }

protected:
    using SFSEvent = Sfs2X::Core::SFSEvent;
    using Keys = std::array<const char*, sizeof...(Args)>;

    Listener(const Sfs2X::Core::EventType& type, const Keys& keys, const Callback& callback)
        : type_(type), keys_(keys), callback_(callback) {}

private:
    /// A kit object is handed on as a handle that the callback may keep, all else by reference.
    template <typename T>
    static decltype(auto) read(const boost::shared_ptr<void>& value) {
        if constexpr (requires { typename T::element_type; }) {
            return boost::static_pointer_cast<typename T::element_type>(value);
        } else {
            return *static_cast<const T*>(value.get());
        }
    }

    const Sfs2X::Core::EventType& type_;
    Keys keys_;
    Callback callback_;
};

} // namespace sf
