#include "wire/Packer.h"

#include <bit>
#include <cstdint>

namespace wire {
namespace {

// The first byte of each of MessagePack's formats that is written here.
constexpr std::uint8_t NilFormat = 0xc0;
constexpr std::uint8_t FalseFormat = 0xc2;
constexpr std::uint8_t TrueFormat = 0xc3;
constexpr std::uint8_t Float32Format = 0xca;
constexpr std::uint8_t Int32Format = 0xd2;

/// The ints that are a byte by themselves.
constexpr int LowestTinyInt = -32;
constexpr int HighestTinyInt = 127;

/// The two formats of a thing with a length: one that holds a short length in its own low bits,
/// and one that is followed by 32 bits of length.
struct SizedFormats {
    std::uint8_t shortFormat;
    std::size_t longestShort;
    std::uint8_t longFormat;
};

constexpr SizedFormats TextFormats{0xa0, 31, 0xdb};
constexpr SizedFormats ArrayFormats{0x90, 15, 0xdd};
constexpr SizedFormats MapFormats{0x80, 15, 0xdf};

class Packer {
public:
    explicit Packer(std::string& bytes) : bytes_(bytes) {}

    void operator()(std::monostate) { put(NilFormat); }
    void operator()(bool flag) { put(flag ? TrueFormat : FalseFormat); }
    void operator()(float number) { put(Float32Format, std::bit_cast<std::uint32_t>(number)); }

    void operator()(std::int32_t number) {
        if (number >= LowestTinyInt && number <= HighestTinyInt) {
            put(static_cast<std::uint8_t>(number));
        } else {
            put(Int32Format, static_cast<std::uint32_t>(number));
        }
    }

    void operator()(const std::string& text) {
        putSize(TextFormats, text.size());
        bytes_ += text;
    }

    void operator()(const Array& array) {
        putSize(ArrayFormats, array.size());
        for (const Value& element : array) {
            element.visit(*this);
        }
    }

    void operator()(const Object& object) {
        putSize(MapFormats, object.getMembers().size());
        for (const auto& [key, value] : object.getMembers()) {
            (*this)(key);
            value.visit(*this);
        }
    }

private:
    void put(std::uint8_t byte) { bytes_ += static_cast<char>(byte); }

    void put(std::uint8_t format, std::uint32_t word) {
        put(format);
        for (const int shift : {24, 16, 8, 0}) {
            put(static_cast<std::uint8_t>(word >> shift));
        }
    }

    void putSize(const SizedFormats& formats, std::size_t size) {
        if (size <= formats.longestShort) {
            put(static_cast<std::uint8_t>(formats.shortFormat | size));
        } else {
            put(formats.longFormat, static_cast<std::uint32_t>(size));
        }
    }

    std::string& bytes_;
};

} // namespace

void pack(const Object& object, std::string& bytes) {
    Packer packer(bytes);
    packer(object);
}

} // namespace wire
