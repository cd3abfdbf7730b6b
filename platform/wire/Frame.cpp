/*
 * Turns messages into length-prefixed MessagePack frames and back. Incoming bytes enter through
 * FrameReader::append, and next cuts off one frame at a time and gives its body to decodeBody.
 * There the JSON library's parser drives ValueBuilder, which puts each value straight into its
 * place in the tree. A frame that is too long or fails to decode sets broken_, after which next
 * yields nothing.
 */
#include "wire/Frame.h"

#include "wire/Packer.h"
#include "wire/Utf8.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace wire {

namespace {

using Json = nlohmann::json;

/// Builds a value from the parser's events. The parser recurses, so the depth has to be bounded
/// here, while it runs; answering false to any event stops it.
class ValueBuilder final : public Json::json_sax_t {
public:
    Value& getRoot() { return root_; }

    bool null() override { return add(Value()); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(std::int64_t value) override { return addInt(value); }
    bool number_unsigned(std::uint64_t value) override { return addInt(value); }
    bool number_float(double value, const std::string&) override {
        return add(static_cast<float>(value));
    }
    // A text that a strict peer could not read is refused with the frame, before it is kept.
    bool string(std::string& value) override { return isUtf8(value) && add(std::move(value)); }
    // Value has no type for raw bytes, so a body that holds any is refused whole.
    bool binary(Json::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Object()); }
    bool start_array(std::size_t) override { return open(Array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(std::string& value) override {
        key_ = std::move(value);
        return isUtf8(key_);
    }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override {
        return false;
    }

private:
    // Puts the value at the root if no container is open, else at the end of the innermost one,
    // under key_ if that is an object. The reference is to the value's final place, which open
    // needs for its pointer.
    Value& place(Value value) {
        if (open_.empty()) {
            return root_ = std::move(value);
        }
        if (auto* array = open_.back()->getIf<Array>()) {
            return array->emplace_back(std::move(value));
        }
        return open_.back()->getIf<Object>()->append(std::move(key_), std::move(value));
    }

    bool add(Value value) {
        place(std::move(value));
        return true;
    }

    template <typename Int>
    bool addInt(Int value) {
        // An integer outside 32 bits is refused rather than wrapped: 2147483647 passes, 2147483648
        // stops the parse.
        return std::in_range<std::int32_t>(value) && add(static_cast<std::int32_t>(value));
    }

    bool open(Value container) {
        open_.push_back(&place(std::move(container)));
        // The container is counted before the check, so the eighth level is accepted and the ninth
        // stops the parser.
        return open_.size() <= MaxDepth;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    Value root_;
    /// Only the innermost container grows, so the pointers to the outer ones stay valid.
    std::vector<Value*> open_;
    // Holds a key until its value comes. One key is enough for nested objects, because place uses
    // up the outer key before any inner one arrives.
    std::string key_;
};

std::size_t readLength(std::string_view frame) {
    std::size_t length = 0;
    for (const char byte : frame.substr(0, HeaderBytes)) {
        // Without the unsigned cast, a byte from 0x80 up could turn negative and set all the
        // higher bits. The bytes 00 00 01 2c give 300.
        length = length << 8 | static_cast<unsigned char>(byte);
    }
    return length;
}

} // namespace

std::string encodeFrame(const Object& message) {
    // The body's length is known only after packing, so the header is reserved first and then
    // filled from its last byte backwards.
    std::string frame(HeaderBytes, '\0');
    pack(message, frame);
    std::size_t length = frame.size() - HeaderBytes;
    for (std::size_t index = HeaderBytes; index-- > 0; length >>= 8) {
        frame[index] = static_cast<char>(length & 0xff);
    }
    return frame;
}

std::optional<Object> decodeBody(std::string_view body) {
    ValueBuilder builder;
    if (!Json::sax_parse(body.begin(), body.end(), &builder, Json::input_format_t::msgpack)) {
        return std::nullopt;
    }
    // A body may be valid MessagePack and still not be a map, such as a lone number. That yields
    // nothing as well.
    auto* message = builder.getRoot().getIf<Object>();
    return message ? std::optional(std::move(*message)) : std::nullopt;
}

void FrameReader::append(std::string_view bytes) {
    // Used bytes are dropped here, once per arrival, rather than after each message, which would
    // shift the rest of the buffer every time.
    buffer_.erase(0, std::exchange(consumed_, 0));
    buffer_.append(bytes);
}

std::optional<Object> FrameReader::next() {
    const auto pending = std::string_view(buffer_).substr(consumed_);
    if (broken_ || pending.size() < HeaderBytes) {
        return std::nullopt;
    }
    const std::size_t length = readLength(pending);
    // Judged from the header alone, so an oversized body is never waited for. A length of exactly
    // 262144 is still allowed.
    broken_ = length > MaxBodyBytes;
    if (broken_ || pending.size() < HeaderBytes + length) {
        return std::nullopt;
    }
    lastFrameBytes_ = HeaderBytes + length;
    consumed_ += lastFrameBytes_;
    auto message = decodeBody(pending.substr(HeaderBytes, length));
    broken_ = !message;
    return message;
}

} // namespace wire
