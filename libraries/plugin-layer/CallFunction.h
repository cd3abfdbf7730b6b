#pragma once

#include "plugins/Protocol.h"

#include <array>
#include <concepts>
#include <utility>

/// The typed front of the plugin framework's calls by name.
namespace kelvarin {

using plugins::StringMap;
using std::integer_sequence;

namespace detail {

/// Only these travel, so that no float or long can quietly become a parameter of another kind.
template <class T>
concept Argument = std::same_as < std::decay_t<T>,
int > || std::same_as<std::decay_t<T>, bool> || std::same_as<std::decay_t<T>, StringMap> ||
    std::convertible_to<T, std::string>;

/// The dispatch form. R is void, int or bool; without a plugin the result is 0 or false.
template <class R>
R callFunction(const plugins::Protocol* plugin, const std::string& method,
               const std::vector<plugins::Parameter*>& parameters) {
    plugins::Parameters values;
    for (const plugins::Parameter* parameter : parameters) {
        values.push_back(*parameter);
    }
    return plugin ? plugin->call<R>(method, values) : R();
}

/// The packing form: each argument becomes one parameter, in order.
template <class R, Argument... Arguments, unsigned... Indices>
R callFunction(const plugins::Protocol* plugin, const std::string& method,
               integer_sequence<unsigned, Indices...>, Arguments&&... arguments) {
    [[maybe_unused]] std::array<plugins::Parameter, sizeof...(Arguments)> parameters{
        plugins::Parameter(std::forward<Arguments>(arguments))...};
    return callFunction<R>(plugin, method,
                           std::vector<plugins::Parameter*>{&parameters[Indices]...});
}

/// The form that the facades write, which counts the arguments itself.
template <class R = void, Argument... Arguments>
R callFunction(const plugins::Protocol* plugin, const std::string& method,
               Arguments&&... arguments) {
    return callFunction<R>(plugin, method,
                           std::make_integer_sequence<unsigned, sizeof...(Arguments)>(),
                           std::forward<Arguments>(arguments)...);
}

} // namespace detail
} // namespace kelvarin
