/*
 * Unpacks the text of a tile layer into one 32-bit number for each cell. Whitespace goes first.
 * The rest is either read as numbers between commas, or decoded from base64, inflated if it is
 * compressed, and put together from bytes. Both ways compare the result with the expected count,
 * and a failure at any step gives nothing.
 */
#include "engine/tilemap/LayerData.h"

#include "engine/io/Base64.h"

#include <zlib.h>

#include <cctype>
#include <charconv>
#include <string>

namespace engine {
namespace {

using Cells = std::vector<std::uint32_t>;

constexpr std::size_t BytesPerCell = 4;
/// Added to zlib's window bits, it accepts both a zlib and a gzip header.
constexpr int EitherHeader = 32;

std::optional<Cells> parseCsv(std::string_view text) {
    Cells cells;
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        const auto [stop, error] = std::from_chars(at, end, cells.emplace_back());
        // An empty place, as in "1,,2", a sign or a number beyond 32 bits fails here. A comma at
        // the very end is accepted: "1,2," gives two cells.
        if (error != std::errc() || (stop != end && *stop != ',')) {
            return std::nullopt;
        }
        at = stop == end ? end : stop + 1;
    }
    return cells;
}

/// Never unpacks more than the size that is expected, whatever the data would grow to.
std::optional<std::string> inflateTo(std::string packed, std::size_t size) {
    std::string bytes(size, '\0');
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(bytes.size());
    // The buffer has the full expected size, so one call with `Z_FINISH` must reach the end of the
    // stream. Data that is cut short or too long does not, and room left in the buffer means that
    // it was too short.
    const bool isWhole = inflateInit2(&stream, MAX_WBITS + EitherHeader) == Z_OK &&
                         inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    return isWhole ? std::optional(std::move(bytes)) : std::nullopt;
}

std::optional<Cells> parseBase64(std::string_view text, std::string_view compression,
                                 std::size_t count) {
    auto bytes = base64::decode(text);
    if (bytes && !compression.empty()) {
        const bool isKnown = compression == "zlib" || compression == "gzip";
        bytes = isKnown ? inflateTo(std::move(*bytes), count * BytesPerCell) : std::nullopt;
    }
    if (!bytes || bytes->size() != count * BytesPerCell) {
        return std::nullopt;
    }
    Cells cells(count);
    for (std::size_t i = 0; i < bytes->size(); ++i) {
        // Without the step through an unsigned byte, a negative char would also set the higher
        // bits.
        const std::uint32_t byte = static_cast<std::uint8_t>((*bytes)[i]);
        // The lowest byte comes first, whatever the machine's own order: the bytes 1, 2, 0, 0 make
        // 1 + 2 * 256 = 513.
        cells[i / BytesPerCell] |= byte << (i % BytesPerCell * 8);
    }
    return cells;
}

} // namespace

std::optional<Cells> decodeCells(std::string_view text, std::string_view encoding,
                                 std::string_view compression, std::size_t count) {
    std::string data(text);
    // `std::from_chars` does not skip whitespace, so a line break after a comma would make it
    // fail.
    std::erase_if(data, [](unsigned char character) { return std::isspace(character); });
    if (encoding == "base64") {
        return parseBase64(data, compression, count);
    }
    auto cells = encoding == "csv" ? parseCsv(data) : std::nullopt;
    return cells && cells->size() == count ? std::move(cells) : std::nullopt;
}

} // namespace engine
