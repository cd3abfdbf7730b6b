/*
 * A small value type around a language code. Two languages are equal when their codes match
 * exactly, so "en" and "EN" differ.
 */
#pragma once

#include <string>
#include <utility>

namespace qx {

/// A language, known by its code.
class Language {
public:
    static const Language English;
    static const Language Thailand;
    static const Language Vietnamese;
    static const Language Russian;

    static Language create(std::string code) { return Language(std::move(code)); }
    explicit Language(std::string code) : code_(std::move(code)) {}

    const std::string& getCode() const { return code_; }
    bool operator==(const Language&) const = default;

private:
    std::string code_;
};

// Defined out here because the class must be complete first; inline allows that in a header.
inline const Language Language::English{"en"};
inline const Language Language::Thailand{"th"};
inline const Language Language::Vietnamese{"vi"};
inline const Language Language::Russian{"ru"};

} // namespace qx
