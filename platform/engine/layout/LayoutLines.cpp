/*
 * Splits the text of a layout into lines, and each line into its indentation, bare words and
 * settings. splitLayoutLines cuts off one line at a time for a new LineScanner, which eats the
 * text from the front: rest_ is what is still unread, and line_ collects the result. The helpers
 * consume text through take, and any fault throws with the place of the line.
 */
#include "engine/layout/LayoutLines.h"

#include <algorithm>

namespace engine {
namespace {

/// Takes one line apart, from left to right.
class LineScanner {
public:
    LineScanner(LayoutPlace place, std::string_view text) : rest_(text) {
        line_.place = std::move(place);
    }

    LayoutLine scan() {
        // This covers the entire line, quoted texts and comments included.
        if (rest_.find('\t') != std::string_view::npos) {
            fail("use spaces, not tabs");
        }
        line_.indent = skipSpaces();
        // A # opens a comment only where an item could begin. In color=#ff8000 it is part of the
        // value.
        while (!rest_.empty() && !skip('#')) {
            scanItem();
            skipSpaces();
        }
        return std::move(line_);
    }

private:
    void scanItem() {
        if (skip('.')) {
            line_.settings.emplace_back(takeUntil(" "));
            return;
        }
        const bool isCustom = skip('@');
        std::string name = takeUntil(" =");
        if (!name.empty() && skip('=')) {
            const bool isQuoted = skip('"');
            std::string value = isQuoted ? takeQuoted() : takeUntil(" ");
            line_.settings.emplace_back(
                LayoutProperty{line_.place, std::move(name), std::move(value), isCustom, isQuoted});
        } else if (!name.empty() && !isCustom && line_.settings.empty()) {
            line_.words.push_back(std::move(name));
        } else {
            fail("expected name=value, without spaces, at \"" + name + std::string(rest_) + '"');
        }
    }

    std::string takeQuoted() {
        std::string text = takeUntil("\"\\");
        // Each round handles one backslash, so an escaped quote is added to the text before the
        // search for the closing one goes on.
        while (skip('\\')) {
            if (skip('n')) {
                text += '\n';
            } else if (rest_.starts_with('"') || rest_.starts_with('\\')) {
                text += take(1);
            } else {
                fail("unknown escape");
            }
            text += takeUntil("\"\\");
        }
        if (!skip('"')) {
            fail("the quotes are not closed");
        }
        return text;
    }

    std::string take(std::size_t count) {
        std::string taken(rest_.substr(0, count));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // The stop itself stays unread. Without one the search gives npos, and substr cuts that down
    // to the whole rest.
    std::string takeUntil(std::string_view stops) { return take(rest_.find_first_of(stops)); }
    std::size_t skipSpaces() { return take(rest_.find_first_not_of(" ")).size(); }
    bool skip(char expected) { return rest_.starts_with(expected) && !take(1).empty(); }

    [[noreturn]] void fail(const std::string& problem) const {
        throw LayoutError(line_.place, problem);
    }

    std::string_view rest_;
    LayoutLine line_;
};

} // namespace

std::vector<LayoutLine> splitLayoutLines(const std::string& file, std::string_view text) {
    std::vector<LayoutLine> lines;
    for (int number = 1; !text.empty(); ++number) {
        std::string_view content = text.substr(0, text.find('\n'));
        // The 1 is for the line break, which the last line may lack; min keeps the removal within
        // the text.
        text.remove_prefix(std::min(content.size() + 1, text.size()));
        if (content.ends_with('\r')) {
            content.remove_suffix(1);
        }
        // Blank lines and comments are counted although they are left out, so that places match
        // the file.
        LayoutLine line = LineScanner({file, number}, content).scan();
        if (!line.words.empty() || !line.settings.empty()) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

} // namespace engine
