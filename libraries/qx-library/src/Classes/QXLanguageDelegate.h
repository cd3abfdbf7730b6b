#pragma once

#include "QXLanguage.h"
#include "QXLanguageFormatter.h"

#include <functional>
#include <optional>

namespace qx {

/// Keeps one displayed text in step with the current language. It renders once it has a callback,
/// a key and that key's arguments, and again whenever one of them or the language changes.
class LanguageDelegate {
public:
    using Arguments = LanguageFormatter::Arguments;
    using TextCallback = std::function<void(const std::string& text)>;

    LanguageDelegate();
    LanguageDelegate(const LanguageDelegate&) = delete;
    LanguageDelegate& operator=(const LanguageDelegate&) = delete;
    virtual ~LanguageDelegate();

    const Language& getLanguage() const { return language_; }
    void setLanguage(const Language& language);

    bool hasKey() const { return key_.has_value(); }
    /// Drops the arguments of an earlier, different key. A key without placeholders needs none.
    void setKey(const std::string& key);
    void setFormat(const Arguments& arguments);
    void setTextCallback(TextCallback callback);

    void updateText();

private:
    Language language_;
    std::optional<std::string> key_;
    std::optional<Arguments> arguments_;
    TextCallback textCallback_;
};

} // namespace qx
