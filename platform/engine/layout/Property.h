#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string_view>

namespace engine {

/// A property of a layout file, as it is offered to a loader's handler for values of type T. Each
/// `to` claims the property if it has that name, so a handler reads as a table:
///
///     return property.to("visible", node, &Node::setVisible) || property.to("flag", flag_) ||
///            Base::onHandlePropTypeCheck(node, property);
///
/// The value is parsed only once the property is claimed.
template <class T>
class Property {
public:
    Property(std::string_view name, std::function<T()> parse)
        : name_(name), parse_(std::move(parse)) {}

    template <std::invocable<T> Function>
    bool to(std::string_view name, Function apply) const {
        if (name != name_) {
            return false;
        }
        apply(parse_());
        return true;
    }

    bool to(std::string_view name, T& field) const {
        return to(name, [&](T value) { field = std::move(value); });
    }

    template <class Target, class Owner, class Result, class Argument>
    bool to(std::string_view name, Target& target, Result (Owner::*setter)(Argument)) const {
        return to(name, [&](T value) { (target.*setter)(std::move(value)); });
    }

private:
    std::string_view name_;
    std::function<T()> parse_;
};

/// A property whose value is one of a few words, which stand for the values of an enumeration.
class LabeledProperty {
public:
    /// In the order of the enumeration.
    using Labels = std::initializer_list<std::string_view>;

    LabeledProperty(std::string_view name, std::function<int(Labels)> parse)
        : name_(name), parse_(std::move(parse)) {}

    template <class Target, class Owner, class Enum>
    bool to(std::string_view name, Labels labels, Target& target,
            void (Owner::*setter)(Enum)) const {
        return to<Enum>(name, labels, [&](Enum value) { (target.*setter)(value); });
    }

    template <class Enum, std::invocable<Enum> Function>
    bool to(std::string_view name, Labels labels, Function apply) const {
        return Property<Enum>(name_, [&] { return static_cast<Enum>(parse_(labels)); })
            .to(name, apply);
    }

private:
    std::string_view name_;
    std::function<int(Labels)> parse_;
};

} // namespace engine
