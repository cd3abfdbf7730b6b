#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Decodes the cells of a TMX layer: "csv", or "base64" that is plain or compressed with "zlib" or
/// "gzip". Nothing for any other format, for corrupt data, and unless there are exactly so many.
std::optional<std::vector<std::uint32_t>> decodeCells(std::string_view text,
                                                      std::string_view encoding,
                                                      std::string_view compression,
                                                      std::size_t count);

} // namespace engine
