#pragma once

#include <string>
#include <vector>

namespace qx {

/// A translated text in which each lone "%" stands for the next argument, and "%%" for a percent
/// sign.
class LanguageFormatter {
public:
    using Arguments = std::vector<std::string>;

    explicit LanguageFormatter(const std::string& format) { setFormat(format); }

    void setFormat(const std::string& format);
    const std::string& getFormat() const { return format_; }
    std::size_t getPlaceholderCount() const { return placeholderCount_; }

    /// With the wrong number of arguments: an assertion line, and "_invalid_argument".
    std::string format(const Arguments& arguments = {}) const;

private:
    std::string format_;
    std::size_t placeholderCount_ = 0;
    /// Literal texts, none of them empty, and an empty piece for each placeholder.
    std::vector<std::string> pieces_;
};

} // namespace qx
