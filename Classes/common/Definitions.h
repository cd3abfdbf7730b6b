#pragma once

#include "engine/core/Value.h"

#include <stdexcept>

namespace vorlisk {

/// A definition file that the game can't start with. The message names the file and the key.
class DefinitionError : public std::runtime_error {
public:
    DefinitionError(const std::string& file, const std::string& key, const std::string& problem);
};

/// One record of a JSON definition file. Every getter throws DefinitionError when its key is of
/// another type, or is missing and has no default.
class Definition {
public:
    /// The records of the file's list of that name, of which there is at least one.
    static std::vector<Definition> readAll(const std::string& file, const std::string& listKey);

    int getInt(const std::string& key) const;
    int getInt(const std::string& key, int whenAbsent) const;
    std::string getText(const std::string& key) const;
    std::string getText(const std::string& key, const std::string& whenAbsent) const;
    std::vector<int> getInts(const std::string& key) const;

    /// For what the reader of a record finds wrong with a value of the right type.
    [[noreturn]] void reject(const std::string& key, const std::string& problem) const;

private:
    Definition(std::string file, engine::ValueMap fields)
        : file_(std::move(file)), fields_(std::move(fields)) {}

    const engine::Value& require(const std::string& key, engine::Value::Type type,
                                 const char* expected) const;

    std::string file_;
    engine::ValueMap fields_;
};

} // namespace vorlisk
