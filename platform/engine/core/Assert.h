#pragma once

namespace engine {

/// A place in the source. As a default argument, `SourcePlace::here()` is the caller's place,
/// which lets a shared helper report a failed check against the class that uses it.
struct SourcePlace {
    const char* file;
    const char* function;
    int line;

    static constexpr SourcePlace here(const char* file = __builtin_FILE(),
                                      const char* function = __builtin_FUNCTION(),
                                      int line = __builtin_LINE()) {
        return {file, function, line};
    }
};

/// Writes the assertion line: the source without its extension, the function and the line.
void reportFailedCheck(const SourcePlace& place);

inline bool check(bool holds, const SourcePlace& place) {
    if (!holds) [[unlikely]] {
        reportFailedCheck(place);
    }
    return holds;
}

} // namespace engine

/// Writes one error line when the condition is false, in every build type, and goes on. It yields
/// the condition, so a guard reads `if (!ENGINE_ASSERT(node)) { return; }`.
#define ENGINE_ASSERT(...)                                                                         \
    ::engine::check(static_cast<bool>(__VA_ARGS__), {__FILE__, __func__, __LINE__})
