/*
 * Breaks a text into lines, settles its font size and places each baseline in a box whose y axis
 * points up. Widths and heights of text stay in ems while `fit` works, so another size needs only
 * a new division of the room and a new break. `layOutText` loads the font, calls `fit`, then turns
 * the widths into points and places the lines from the top down. Without text, size or font it
 * returns a layout without lines.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// From one baseline to the next, in ems.
constexpr float LinePitch = 1.25f;
constexpr float ShrinkStep = 0.95f;
constexpr float SmallestWrappedSize = 4;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

using Lines = std::vector<TextLayout::Line>;

// Steps over UTF-8 continuation bytes, so that a break never splits a character: from the start of
// a two-byte letter at 0 it goes to 2. `at` must lie inside the text.
std::size_t nextCharacter(std::string_view text, std::size_t at) {
    do {
        ++at;
    } while (at < text.size() && (text[at] & 0xc0) == 0x80);
    return at;
}

// Skips blanks, then the word after them: in "ab cd", 2 leads to 5.
std::size_t nextWordEnd(std::string_view text, std::size_t at) {
    return std::min(text.find(' ', text.find_first_not_of(' ', at)), text.size());
}

/// The length of the first line: whole words, or else as much of one as fits, and never nothing.
std::size_t findBreak(std::string_view text, const Font& font, float ems) {
    const auto longestBy = [&](auto advance) {
        std::size_t length = 0;
        while (length < text.size()) {
            const std::size_t longer = advance(text, length);
            if (font.measure(std::string(text.substr(0, longer))) > ems) {
                break;
            }
            length = longer;
        }
        return length;
    };
    const std::size_t words = longestBy(nextWordEnd);
    // One character is taken even if it is too wide, or the loop in `breakLines` would not
    // advance.
    return words > 0 ? words : std::max(longestBy(nextCharacter), nextCharacter(text, 0));
}

/// The widths of the lines are in ems.
Lines breakLines(std::string_view text, const Font& font, float ems) {
    Lines lines;
    // With `<=`, a text that ends in a line break gets an empty last line: "a\n" gives two lines.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view rest = text.substr(start, end - start);
        do {
            const bool isWhole = ems == Unlimited || rest.empty();
            const std::string line(isWhole ? rest : rest.substr(0, findBreak(rest, font, ems)));
            lines.push_back({line, {}, font.measure(line)});
            rest.remove_prefix(std::min(rest.find_first_not_of(' ', line.size()), rest.size()));
        } while (!rest.empty());
        start = end + 1;
    }
    return lines;
}

/// In ems.
Size extentOf(const Lines& lines, const Font& font) {
    return {std::ranges::max(lines, {}, &TextLayout::Line::width).width,
            font.getHeight() + LinePitch * static_cast<float>(lines.size() - 1)};
}

/// Chooses the lines and the font size.
TextLayout fit(std::string_view text, const Font& font, const TextFormat& format) {
    const auto inside = [&](float side) {
        // The outline takes its width at both ends: a side of 100 with an outline of 2 leaves 96.
        return side > 0 ? std::max(side - 2 * format.outlineWidth, 1.0f) : Unlimited;
    };
    const Size room{inside(format.dimensions.width), inside(format.dimensions.height)};
    TextLayout layout;
    layout.fontSize = format.font.size;
    if (format.overflow == Overflow::Shrink) {
        std::string line(text);
        std::ranges::replace(line, '\n', ' ');
        layout.lines = breakLines(line, font, Unlimited);
        const Size extent = extentOf(layout.lines, font);
        // Each quotient is the largest size that fits: 12 ems in 120 points allow 10. The format's
        // size is the upper limit.
        layout.fontSize =
            std::min({layout.fontSize, room.width / extent.width, room.height / extent.height});
        return layout;
    }
    // Infinity divided by the size stays infinity, so an unlimited width still equals `Unlimited`
    // in `breakLines`.
    layout.lines = breakLines(text, font, room.width / layout.fontSize);
    while (format.overflow == Overflow::WrapAndShrink && layout.fontSize > SmallestWrappedSize &&
           extentOf(layout.lines, font).height * layout.fontSize > room.height) {
        layout.fontSize *= ShrinkStep;
        layout.lines = breakLines(text, font, room.width / layout.fontSize);
    }
    return layout;
}

/// The share of the spare room that goes before the text; both alignments list start, centre, end.
template <class Alignment>
float shareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout layOutText(std::string_view text, const TextFormat& format) {
    const bool hasLetters = !text.empty() && !format.font.file.empty() && format.font.size > 0;
    const Font* font = hasLetters ? Font::load(format.font.file) : nullptr;
    if (!font) {
        return {{}, format.font.size, format.dimensions, {}};
    }
    TextLayout layout = fit(text, *font, format);
    const float margin = format.outlineWidth;
    const Size letters = extentOf(layout.lines, *font) * layout.fontSize;
    layout.textSize = {letters.width + 2 * margin, letters.height + 2 * margin};
    layout.size = {format.dimensions.width > 0 ? format.dimensions.width : layout.textSize.width,
                   format.dimensions.height > 0 ? format.dimensions.height
                                                : layout.textSize.height};

    const float spareHeight = layout.size.height - layout.textSize.height;
    // Without an outline, a box 100 high, a centred text 24 high and an ascent of 16 points give
    // 100 - 38 - 16 = 46. The spare height is negative when the text spills, and a centred text
    // then spills equally at both ends.
    float baseline = layout.size.height - spareHeight * shareBefore(format.verticalAlignment) -
                     margin - font->getAscent() * layout.fontSize;
    for (TextLayout::Line& line : layout.lines) {
        line.width *= layout.fontSize;
        const float spareWidth = layout.size.width - 2 * margin - line.width;
        line.origin = {margin + spareWidth * shareBefore(format.horizontalAlignment), baseline};
        baseline -= LinePitch * layout.fontSize;
    }
    return layout;
}

} // namespace engine
