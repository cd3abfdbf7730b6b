/*
 * Reads a JSON definition file into records whose fields are checked when they are asked for.
 * `readAll` parses the text, converts it into engine values and wraps each record together with
 * the file's name. The getters then go through `require`, which tests presence and type, so that
 * an error can name both file and key.
 */
#include "common/Definitions.h"

#include "engine/core/Format.h"
#include "engine/io/Files.h"

#include <nlohmann/json.hpp>

namespace vorlisk {

using engine::Value;
using Type = engine::Value::Type;

namespace {

/// File, list, record, array of a record, number: no definition goes deeper.
constexpr int MaxDepth = 5;

Value toValue(const nlohmann::json& json, int depth) {
    if (json.is_string()) {
        return json.get<std::string>();
    }
    if (json.is_number()) {
        const Value number = json.get<double>();
        // A 3 in the file becomes an int; 3.0 and whole numbers beyond the range of int stay
        // floating-point, so `getInt` rejects them.
        const bool isInt = json.is_number_integer() && number.asInt() == json.get<double>();
        return isInt ? Value(number.asInt()) : number;
    }
    // The file's root has depth 0, so a number in a record's array has depth 4, and a list or
    // object at depth 5 is dropped. Booleans and null end here too, as an empty value.
    if (!json.is_structured() || depth >= MaxDepth) {
        return {};
    }
    engine::ValueList list;
    engine::ValueMap map;
    for (const auto& item : json.items()) {
        (json.is_array() ? list.emplace_back() : map[item.key()]) =
            toValue(item.value(), depth + 1);
    }
    return json.is_array() ? Value(std::move(list)) : Value(std::move(map));
}

} // namespace

DefinitionError::DefinitionError(const std::string& file, const std::string& key,
                                 const std::string& problem)
    : std::runtime_error(engine::format("%s: \"%s\" %s", file, key, problem)) {}

std::vector<Definition> Definition::readAll(const std::string& file, const std::string& listKey) {
    const auto text = engine::files().readIfPresent(file);
    if (!text) {
        throw DefinitionError(file, listKey, "can't be read: the file is missing");
    }
    // With exceptions off, a syntax error yields a discarded value, which is then reported with
    // the file's name.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        throw DefinitionError(file, listKey, "can't be read: the file is not JSON");
    }

    // The root is wrapped as a record too, so that a missing or mistyped list is reported like any
    // field.
    const Definition root(file, toValue(json, 0).asMap());
    std::vector<Definition> records;
    for (const Value& record : root.require(listKey, Type::List, "a list").asList()) {
        records.push_back(Definition(file, record.asMap()));
    }
    if (records.empty()) {
        root.reject(listKey, "is empty");
    }
    return records;
}

// The reference points into `fields_` and is valid only as long as this record.
const Value& Definition::require(const std::string& key, Type type, const char* expected) const {
    if (!fields_.contains(key)) {
        reject(key, "is missing");
    }
    const Value& value = fields_.at(key);
    if (value.getType() != type) {
        reject(key, engine::format("must be %s", expected));
    }
    return value;
}

int Definition::getInt(const std::string& key) const {
    return require(key, Type::Int, "a whole number").asInt();
}

int Definition::getInt(const std::string& key, int whenAbsent) const {
    // The default covers only a missing key; a present one of the wrong type still throws.
    return fields_.contains(key) ? getInt(key) : whenAbsent;
}

std::string Definition::getText(const std::string& key) const {
    return require(key, Type::String, "a text").asString();
}

std::string Definition::getText(const std::string& key, const std::string& whenAbsent) const {
    return fields_.contains(key) ? getText(key) : whenAbsent;
}

std::vector<int> Definition::getInts(const std::string& key) const {
    std::vector<int> numbers;
    for (const Value& element : require(key, Type::List, "a list").asList()) {
        if (element.getType() != Type::Int) {
            reject(key, "must hold only whole numbers");
        }
        numbers.push_back(element.asInt());
    }
    return numbers;
}

void Definition::reject(const std::string& key, const std::string& problem) const {
    throw DefinitionError(file_, key, problem);
}

} // namespace vorlisk
