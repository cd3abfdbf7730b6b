#pragma once

#include <cstdint>

namespace engine {

inline constexpr std::uint8_t Opaque = 255;

/// The product of two channels that each stand for a fraction of 255.
constexpr std::uint8_t modulate(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

struct Color3 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr bool operator==(const Color3&) const = default;
    constexpr Color3 operator*(Color3 other) const {
        return {modulate(r, other.r), modulate(g, other.g), modulate(b, other.b)};
    }
};

/// A colour with an alpha that is not premultiplied.
struct Color4 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color4() = default;
    constexpr Color4(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : r(r), g(g), b(b), a(a) {}
    constexpr Color4(Color3 color, std::uint8_t alpha = Opaque)
        : Color4(color.r, color.g, color.b, alpha) {}

    constexpr bool operator==(const Color4&) const = default;
    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr Color4 operator*(Color4 other) const {
        return {rgb() * other.rgb(), modulate(a, other.a)};
    }

    /// To and from the form that is drawn with, whose channels are already scaled by the alpha.
    constexpr Color4 premultiplied() const { return {rgb() * Color3{a, a, a}, a}; }
    constexpr Color4 unpremultiplied() const {
        const auto restore = [this](std::uint8_t channel) {
            return static_cast<std::uint8_t>(channel < a ? (channel * Opaque + a - 1) / a : Opaque);
        };
        return a == 0 || a == Opaque ? *this : Color4{restore(r), restore(g), restore(b), a};
    }
};

inline constexpr Color3 White{255, 255, 255};
inline constexpr Color3 Black{0, 0, 0};

} // namespace engine
