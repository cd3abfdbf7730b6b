/*
 * Stands between a client and the server and damages some messages on their way to the client; the
 * other direction passes on what it reads unchanged. One thread accepts a client, connects to the
 * server and relays until a side ends or a byte arrives in the stop pipe, then turns to the next
 * client. A message chosen by kind and chance is changed by recursion, encoded again and sent only
 * if it can still be read. Callers steer the thread through the pipe and the stopping flag, and
 * the spoilt kinds are shared under the mutex.
 */
#include "support/game/TamperingProxy.h"

#include "wire/Protocol.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>

namespace test {

namespace {

constexpr int PerCent = 100;
/// The other messages are spoilt less often, or the game would seldom get into a room.
constexpr int OtherShare = 4;
/// Long enough for a list to cost its reader, short enough for a frame.
constexpr std::size_t HugeArray = 20'000;
constexpr std::size_t LongText = 5'000;
/// The keys that take a message to its readers stay, so that the damage gets that far.
constexpr std::string_view KeptKeys[] = {"type", "cmd"};
/// Of four changes to a member: it goes, it turns absurd, or, twice as often, it is spoilt within.
constexpr int MemberChanges = 4;
/// One array in this many is blown up to a huge one; the others have one element spoilt.
constexpr int HugeArrayOdds = 3;
constexpr std::size_t ChunkBytes = 65536;

/// Reads what has arrived. False once the peer has gone.
bool readInto(const RawSocket& socket, wire::FrameReader& reader) {
    std::array<char, ChunkBytes> chunk;
    const ssize_t size = recv(socket.getDescriptor(), chunk.data(), chunk.size(), MSG_DONTWAIT);
    // Having nothing to read is not an end, but a closed connection, another error or a broken
    // stream of frames is.
    if (size <= 0) {
        return size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    reader.append({chunk.data(), static_cast<std::size_t>(size)});
    return !reader.isBroken();
}

bool isReadable(const std::string& frame) {
    wire::FrameReader reader;
    reader.append(frame);
    return reader.next().has_value();
}

} // namespace

TamperingProxy::TamperingProxy(int serverPort, unsigned seed, int share,
                               std::set<std::string> commands)
    : serverPort_(serverPort), share_(share), commands_(std::move(commands)), random_(seed),
      listener_(RawSocket::listen()) {
    // The thread polls this pipe, so the pipe has to exist before the thread starts.
    EXPECT_EQ(pipe(stopPipe_), 0);
    thread_ = std::thread([this] { run(); });
}

TamperingProxy::~TamperingProxy() {
    // The flag goes up first, so that the thread leaves its loop once it is woken. The byte in the
    // pipe ends a relay and the shutdown ends a waiting accept. The pipe is closed only after the
    // join, since the thread uses it until then.
    stopping_ = true;
    dropConnection();
    shutdown(listener_.getDescriptor(), SHUT_RDWR);
    thread_.join();
    close(stopPipe_[0]);
    close(stopPipe_[1]);
}

void TamperingProxy::dropConnection() {
    // A byte sent while no client is connected stays in the pipe and ends the next connection at
    // once.
    std::ignore = write(stopPipe_[1], "x", 1);
}

std::set<std::string> TamperingProxy::getSpoiledKinds() const {
    const std::lock_guard lock(mutex_);
    return spoiledKinds_;
}

void TamperingProxy::run() {
    while (!stopping_) {
        // One client is served at a time, and others wait in the listener's queue. Both sockets
        // close at the end of each turn of the loop, so that either side learns that the other has
        // gone.
        const RawSocket client = listener_.accept();
        if (stopping_ || client.getDescriptor() < 0) {
            return;
        }
        const RawSocket server = RawSocket::connect(serverPort_);
        relay(client, server);
    }
}

void TamperingProxy::relay(const RawSocket& client, const RawSocket& server) {
    wire::FrameReader fromClient;
    wire::FrameReader fromServer;
    std::array<pollfd, 3> watched{{{client.getDescriptor(), POLLIN, 0},
                                   {server.getDescriptor(), POLLIN, 0},
                                   {stopPipe_[0], POLLIN, 0}}};
    while (::poll(watched.data(), watched.size(), -1) > 0) {
        // Looked at first, so that a busy connection can't delay a drop. Only one byte is taken,
        // so a further request stays for the next connection.
        if (watched[2].revents != 0) {
            char dropped = 0;
            std::ignore = read(stopPipe_[0], &dropped, 1);
            return;
        }
        // Compared with 0 and not with POLLIN, since a hang-up or an error must also lead to the
        // read that finds the end.
        if (watched[0].revents != 0) {
            if (!readInto(client, fromClient)) {
                return;
            }
            while (const auto message = fromClient.next()) {
                server.send(*message);
            }
        }
        if (watched[1].revents != 0) {
            if (!readInto(server, fromServer)) {
                return;
            }
            while (const auto message = fromServer.next()) {
                client.write(tamper(*message));
            }
        }
    }
}

std::string TamperingProxy::tamper(const wire::Object& message) {
    const std::string intact = wire::encodeFrame(message);
    const std::string& type = message["type"].asText();
    const bool isReply = type == wire::type::Extension;
    // With no commands named, everything but pings may be hit; otherwise only replies to the named
    // commands.
    const bool isAimedAt = commands_.empty()
                               ? type != wire::type::Ping
                               : isReply && commands_.contains(message["cmd"].asText());
    // A share of 20 picks 20 per cent of the replies and 5 per cent of the other messages. A
    // message that is not aimed at draws no random number.
    if (!isAimedAt || pick(PerCent) >= (isReply ? share_ : share_ / OtherShare)) {
        return intact;
    }
    std::string spoilt = wire::encodeFrame(spoil(message, 0).asObject());
    // The damage is meant for the code behind the frame reader, and an unreadable frame would not
    // get that far.
    if (!isReadable(spoilt)) {
        return intact;
    }
    ++spoiled_;
    const std::lock_guard lock(mutex_);
    spoiledKinds_.insert(isReply ? message["cmd"].asText() : type);
    return spoilt;
}

/// Changes one thing somewhere inside.
wire::Value TamperingProxy::spoil(const wire::Value& value, int depth) {
    // Changes a copy, going one level deeper for each call. In {type, params: {medal: 5}} only
    // params can be picked at depth 0. Spoiling within it leads to medal, and spoiling within that
    // finds neither members nor elements in 5, so an absurd value takes its place.
    if (wire::Object object = value.asObject(); !object.getMembers().empty()) {
        std::vector<wire::Member> members;
        std::ranges::copy_if(object.getMembers(), std::back_inserter(members), [&](const auto& m) {
            return depth > 0 || std::ranges::count(KeptKeys, m.key) == 0;
        });
        if (members.empty()) {
            return value;
        }
        const wire::Member member = members[pick(static_cast<int>(members.size()))];
        switch (pick(MemberChanges)) {
        case 0: {
            wire::Object without;
            for (const auto& [key, kept] : object.getMembers()) {
                if (key != member.key) {
                    without.set(key, kept);
                }
            }
            return without;
        }
        case 1:
            object.set(member.key, pickAbsurd());
            return object;
        default:
            object.set(member.key, spoil(member.value, depth + 1));
            return object;
        }
    }
    if (wire::Array array = value.asArray(); !array.empty()) {
        // The huge array repeats the first element, so its entries still look like what the reader
        // expects.
        if (pick(HugeArrayOdds) == 0) {
            return wire::Array(HugeArray, array.front());
        }
        wire::Value& element = array[pick(static_cast<int>(array.size()))];
        element = spoil(element, depth + 1);
        return array;
    }
    return pickAbsurd();
}

wire::Value TamperingProxy::pickAbsurd() {
    using Int = std::numeric_limits<int>;
    using Float = std::numeric_limits<float>;
    // Drawn without regard to what is replaced, so a number may turn into a text or a list. Adding
    // or moving entries changes what a seed does.
    static const wire::Array absurd{{},
                                    -1,
                                    0,
                                    Int::max(),
                                    Int::min(),
                                    true,
                                    Float::quiet_NaN(),
                                    Float::infinity(),
                                    -Float::infinity(),
                                    Float::max(),
                                    -1e30f,
                                    "",
                                    "\xff\xfe%s%n",
                                    "../../../etc/passwd",
                                    std::string(LongText, 'W'),
                                    wire::Array(),
                                    wire::Array(HugeArray, 1),
                                    wire::Object(),
                                    wire::Object{{"user", wire::Object()}}};
    return absurd[pick(static_cast<int>(absurd.size()))];
}

} // namespace test
