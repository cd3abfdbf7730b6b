/*
 * Checks the wire format by sending messages through encodeFrame and back through decodeBody or
 * FrameReader. The first test fixes the exact bytes, the next two compare what comes out with what
 * went in, and the others give hand-written bytes to the checks on bodies, text and lengths. A
 * frame is a header of wire::HeaderBytes followed by a body, so a whole frame loses its header
 * before decodeBody gets it, while FrameReader takes both.
 */
#include "wire/Frame.h"
#include "support/game/Messages.h"
#include "wire/Utf8.h"

#include <gmock/gmock.h>

#include <limits>

namespace test {

using namespace std::string_literals;

TEST(Frame, IsABigEndianLengthAndAMessagePackMap) {
    // The length counts the body alone: 1 byte for the map's head, then 3, 3, 7 and 4 for its
    // members make 18, or 0x12. The s suffix keeps the zero bytes, at which a plain literal would
    // end.
    EXPECT_EQ(wire::encodeFrame({{"a", 1}, {"b", true}, {"c", 1.0f}, {"d", "x"}}),
              "\0\0\0\x12\x84\xa1\x61\x01\xa1\x62\xc3\xa1\x63\xca\x3f\x80\0\0\xa1\x64\xa1x"s);
}

TEST(Frame, ValuesKeepTheirTypesHoweverTheStreamIsCut) {
    const wire::Object message{{"lowest", std::numeric_limits<int>::min()},
                               {"highest", std::numeric_limits<int>::max()},
                               {"whole", 2.0f},
                               {"fraction", 0.1f},
                               {"no", false},
                               {"text", "vi\u1ec7t\0x"s + std::string(300, 'y')},
                               {"rows", wire::Array{wire::Object{{"i", 1}}, wire::Object()}}};
    const std::string stream = wire::encodeFrame(message) + wire::encodeFrame(message);

    // Cuts of 1 and 3 split even the header, and 10,000 exceeds the stream, so that both frames
    // arrive in one append.
    for (const std::size_t cut : {1u, 3u, 100u, 10'000u}) {
        wire::FrameReader reader;
        std::vector<wire::Object> messages;
        for (std::size_t start = 0; start < stream.size(); start += cut) {
            reader.append(stream.substr(start, cut));
            while (const auto next = reader.next()) {
                messages.push_back(*next);
            }
        }
        EXPECT_THAT(messages, testing::ElementsAre(message, message)) << cut;
    }
}

TEST(Frame, NumbersAndLengthsSurviveOnBothSidesOfEveryChangeOfFormat) {
    // In MessagePack 15 is the longest array or map with a one-byte head, 31 the longest such
    // text, and 127 and -32 the last one-byte ints, hence 33 for "minus".
    for (const int size : {0, 15, 16, 31, 32, 33, 127, 128, 255, 256, 65'535, 65'536}) {
        wire::Object keys;
        for (int index = 0; index < size; ++index) {
            keys.append("", index);
        }
        const wire::Object message{{"plus", size},
                                   {"minus", -size},
                                   {"text", std::string(size, 'x')},
                                   {"list", wire::Array(size)},
                                   {"keys", keys}};
        const auto read = wire::decodeBody(wire::encodeFrame(message).substr(wire::HeaderBytes));
        EXPECT_TRUE(read == message) << size;
    }
}

TEST(Frame, BodiesOutsideTheProtocolAreRefused) {
    // The map is the first level and each one-element array adds one: nested(3) is a map, two
    // arrays and the int 1.
    const auto nested = [](std::size_t levels) {
        return "\x81\xa1k" + std::string(levels - 1, '\x91') + '\x01';
    };
    EXPECT_TRUE(wire::decodeBody(nested(wire::MaxDepth)));

    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"no map", "\x91\x01"},
        {"cut short", "\x82\xa1k\x01"},
        {"bytes left over", "\x80\x01"},
        {"a key that is no text", "\x81\x01\x01"},
        {"an int beyond 32 bits", "\x81\xa1k\xce\x80\0\0\0"s},
        {"binary", "\x81\xa1k\xc4\x01\x01"},
        {"a text that is not UTF-8", "\x81\xa1k\xa4\xff\xfe\xc0\x80"},
        {"a key that is not UTF-8", "\x81\xa1\xff\x01"},
        {"a deep text that is not UTF-8", "\x81\xa1k\x91\x81\xa1k\x91\xa1\x80"},
        {"a huge promised array", "\x81\xa1k\xdd\xff\xff\xff\xff"},
        {"one level too deep", nested(wire::MaxDepth + 1)},
        {"deep enough to overflow the stack", nested(200'000)},
    };
    for (const auto& [name, body] : cases) {
        EXPECT_FALSE(wire::decodeBody(body)) << name;
    }
}

TEST(Frame, OnlyWellFormedUtf8IsText) {
    // The overlong rows spell U+0000, U+07FF and U+FFFF with one byte more than they need.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"plain \0 ascii"s, true},
        {"Vi\u1ec7t Nam, \u00e9t\u00e9, \U0001F600", true},
        {"\u07ff \uffff \U0010FFFF", true},
        {"\xff\xfe", false},
        {"\x80 a continuation alone", false},
        {"\xc0\x80 an overlong nul", false},
        {"\xe0\x9f\xbf an overlong three", false},
        {"\xf0\x8f\xbf\xbf an overlong four", false},
        {"\xed\xa0\x80 a surrogate", false},
        {"\xf4\x90\x80\x80 beyond the last code point", false},
        {"cut short \xe2\x82", false},
        {"\xe2\x28\xa1 a broken continuation", false},
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(wire::isUtf8(text), valid) << testing::PrintToString(text);
    }
}

TEST(Frame, AnOversizedLengthBreaksTheStreamBeforeItsBodyArrives) {
    wire::FrameReader largest;
    // 0x00040000, or 262,144 bytes, is the greatest length accepted. next() gives nothing here
    // either, so isBroken() is what tells a body still awaited from a length refused.
    largest.append("\0\x04\0\0"s);
    EXPECT_FALSE(largest.next());
    EXPECT_FALSE(largest.isBroken());

    wire::FrameReader oversized;
    oversized.append("\0\x04\0\x01"s);
    EXPECT_FALSE(oversized.next());
    EXPECT_TRUE(oversized.isBroken());
}

} // namespace test
