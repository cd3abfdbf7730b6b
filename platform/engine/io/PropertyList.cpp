/*
 * Converts between XML property lists and `Value` trees with pugixml. Reading descends through
 * `parseValue`, which hands arrays and dictionaries to `parseList` and `parseMap`, and these call
 * it back one level deeper. A value that can't be parsed at any level makes the whole result
 * empty. Writing goes through `append`, which recurses over the values in the same shape.
 */
#include "engine/io/PropertyList.h"

#include "engine/core/Log.h"
#include "engine/core/ParseNumber.h"
#include "engine/io/Files.h"

#include <pugixml.hpp>

#include <sstream>

namespace engine {
namespace {

/// Reading recurses, so a hostile file must not choose how far.
constexpr int MaxDepth = 32;

std::optional<Value> parseValue(pugi::xml_node element, int depth);

std::optional<Value> parseList(pugi::xml_node element, int depth) {
    ValueList list;
    for (const pugi::xml_node child : element.children()) {
        // Stray text inside the array is skipped. As a node without a name it would otherwise fail
        // the whole list.
        if (child.type() != pugi::node_element) {
            continue;
        }
        auto value = parseValue(child, depth + 1);
        if (!value) {
            return std::nullopt;
        }
        list.push_back(std::move(*value));
    }
    return list;
}

std::optional<Value> parseMap(pugi::xml_node element, int depth) {
    ValueMap map;
    for (const pugi::xml_node key : element.children("key")) {
        // The value is whatever node follows the key. After a last key without a value that is a
        // null node, whose empty name matches no kind, so the dictionary fails.
        auto value = parseValue(key.next_sibling(), depth + 1);
        if (!value) {
            return std::nullopt;
        }
        // When a key occurs twice, the later value wins.
        map.insert_or_assign(key.child_value(), std::move(*value));
    }
    return map;
}

std::optional<Value> parseValue(pugi::xml_node element, int depth) {
    const std::string_view kind = element.name();
    // The root dictionary has depth 0 and its values depth 1, so an element at depth 33 fails the
    // whole text.
    if (depth > MaxDepth) {
        return std::nullopt;
    }
    if (kind == "string") {
        // `child_value` gives an empty text rather than null for an element without content, so an
        // empty string can be read back.
        return element.child_value();
    }
    if (kind == "true" || kind == "false") {
        return kind == "true";
    }
    if (kind == "integer") {
        return parseNumber<int>(element.child_value());
    }
    if (kind == "real") {
        return parseNumber<double>(element.child_value());
    }
    if (kind == "array") {
        return parseList(element, depth);
    }
    // Other kinds that property lists know, such as dates and binary data, end up here and fail.
    return kind == "dict" ? parseMap(element, depth) : std::nullopt;
}

void append(pugi::xml_node parent, const Value& value) {
    const auto appendScalar = [&](const char* kind) {
        parent.append_child(kind).text() = value.asString().c_str();
    };
    switch (value.getType()) {
    case Value::Type::Null:
        // Nothing is written, so a list of 1, null and 2 is read back as 1 and 2.
        break;
    case Value::Type::Bool:
        // A boolean has no text: the name of its element is the value, which is what `parseValue`
        // compares.
        parent.append_child(value.asString().c_str());
        break;
    case Value::Type::Int:
        appendScalar("integer");
        break;
    case Value::Type::Real:
        appendScalar("real");
        break;
    case Value::Type::String:
        appendScalar("string");
        break;
    case Value::Type::List:
        // From here on `parent` is the new element, so the items land inside it. It is a copy of
        // the handle, so the caller's own is unchanged.
        parent = parent.append_child("array");
        for (const Value& item : value.asList()) {
            append(parent, item);
        }
        break;
    case Value::Type::Map:
        parent = parent.append_child("dict");
        for (const auto& [key, item] : value.asMap()) {
            // A key must not be written without its value, since on reading it would take the next
            // key for one and fail the dictionary.
            if (!item.isNull()) {
                parent.append_child("key").text() = key.c_str();
                append(parent, item);
            }
        }
        break;
    }
}

} // namespace

std::optional<ValueMap> readPropertyList(const std::string& name) {
    // `read` has already logged a missing file, and `parsePropertyList` logs a corrupt one, so
    // nothing is logged here.
    const auto text = files().read(name);
    return text ? parsePropertyList(*text, name) : std::nullopt;
}

std::optional<ValueMap> parsePropertyList(std::string_view text, const std::string& name) {
    // A text may consist of nothing but spaces.
    constexpr unsigned Options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    pugi::xml_document document;
    if (document.load_buffer(text.data(), text.size(), Options)) {
        // Without the expected root this passes on a null node, which fails like any unknown kind.
        // Otherwise the element is a dictionary, so `asMap` fits the result.
        if (const auto root = parseValue(document.child("plist").child("dict"), 0)) {
            return root->asMap();
        }
    }
    log::error("Corrupt property list: %s", name);
    return std::nullopt;
}

std::string formatPropertyList(const ValueMap& map) {
    pugi::xml_document document;
    append(document.append_child("plist"), map);
    std::ostringstream text;
    document.save(text);
    return text.str();
}

} // namespace engine
