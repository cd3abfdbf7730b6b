/*
 * Splits a text once into literal and placeholder pieces, so that formatting only has to join
 * them.
 */
#include "QXLanguageFormatter.h"

#include "engine/core/Assert.h"

namespace qx {

void LanguageFormatter::setFormat(const std::string& format) {
    format_ = format;
    placeholderCount_ = 0;
    pieces_.clear();
    for (std::size_t i = 0; i < format_.size(); ++i) {
        const char character = format_[i];
        if (format_.compare(i, 2, "%%") == 0) {
            // Steps over the second sign; character still holds '%', which joins the literal
            // below.
            ++i;
        } else if (character == '%') {
            ++placeholderCount_;
            pieces_.emplace_back();
            continue;
        }
        // An empty last piece is a placeholder, so a literal after it needs its own piece: "a%b"
        // becomes "a", "", "b".
        if (pieces_.empty() || pieces_.back().empty()) {
            pieces_.emplace_back();
        }
        pieces_.back() += character;
    }
}

std::string LanguageFormatter::format(const Arguments& arguments) const {
    if (!ENGINE_ASSERT(arguments.size() == placeholderCount_)) {
        return "_invalid_argument";
    }
    std::string text;
    auto argument = arguments.begin();
    for (const std::string& piece : pieces_) {
        text += piece.empty() ? *argument++ : piece;
    }
    return text;
}

} // namespace qx
