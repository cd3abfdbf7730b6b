#include "Figures.h"
#include "Scenario.h"
#include "server/Records.h"
#include "smartfox/requests/SFMatchRequests.h"
#include "support/game/Messages.h"
#include "support/game/RawSocket.h"
#include "support/game/ServerProcess.h"
#include "wire/Protocol.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <string>
#include <vector>

namespace bench {
namespace {

using namespace std::chrono_literals;

/// The game sends a batch on every other tick.
constexpr int BatchesPerSecond = 30;
constexpr int Batches = 10 * BatchesPerSecond;
constexpr int Matches = 128;
static_assert(Matches < 250, "Each match has an address of its own in 127.0.0.0/24");
/// More moving objects than any level has.
constexpr int ObjectsPerLevel = 32;

/// One of a match's two players, on a bare socket so that one thread can play them all.
struct Client {
    test::RawSocket socket;
    /// When each message that this player has yet to get was sent, with the number it carries.
    std::deque<std::pair<int, Clock::time_point>> expected = {};
};

/// Many matches on one real server program, played at the game's message rate.
class ServerMatches {
public:
    ServerMatches() {
        const int port = server_.getPort();
        server::Records records(database_);
        for (int index = 0; index < 2 * Matches; ++index) {
            // The two players of a match share a home, and no other match shares it.
            const std::string home = fmt::format("127.0.0.{}", 2 + index / 2);
            auto& socket =
                players_.emplace_back(test::RawSocket::connect(port, home.c_str())).socket;
            socket.send(test::makeLogin(records.addPlayer()));
            descriptors_.push_back({.fd = socket.getDescriptor(), .events = POLLIN, .revents = 0});
            const int roomId = index / 2 + 1;
            if (index % 2 == 0) {
                socket.write(encode(
                    sf::CreateRoomRequest().setRoomName(std::to_string(roomId)).setMapName("rock"),
                    0));
            }
            socket.send({{"type", wire::type::JoinRoom}, {"roomId", roomId}});
            socket.receive(wire::type::JoinRoom);
        }
        for (int id = 0; id < ObjectsPerLevel; ++id) {
            world_.addObject(sf::ObjectInfo().setId(id).setAction(1).setX(100.5f).setY(900.5f));
        }
    }

    void TestBody() {
        play();
        reportFigures();
    }

private:
    /// Real players are not in step, so their batches are spread evenly over the time.
    void play() {
        const auto gap = Clock::duration(1s) / (BatchesPerSecond * std::ssize(players_));
        auto due = Clock::now();
        for (int batch = 0; batch < (isBrief() ? 1 : Batches); ++batch) {
            // The same for all, to leave the machine to the server.
            const std::string player = encode(sf::UpdatePlayerRequest().setX(1.5f), 2 * batch);
            const std::string world = encode(world_, 2 * batch + 1);
            for (std::size_t index = 0; index < players_.size(); ++index) {
                receiveUntil(due += gap);
                sendBatch(index, 2 * batch, player, world);
            }
        }
        receiveUntil(Clock::now() + 1s);
    }

    void reportFigures() {
        std::size_t lost = 0;
        for (const Client& player : players_) {
            lost += player.expected.size();
        }
        EXPECT_TRUE(isBrief() || !delays_.empty());
        const auto punctual =
            std::ranges::count_if(delays_, [](Milliseconds delay) { return delay <= OneFrame; });
        report("messages passed on in 128 matches at once", delays_.size(), "");
        report("lost", lost, "", atMost(0));
        report("reordered", reordered_, "", atMost(0));
        report("median delay", getMedian(delays_).count(), "ms");
        report("99th percentile", getQuantile(delays_, 0.99).count(), "ms");
        report("passed on within one frame", 100.0 * punctual / delays_.size(), "%", atLeast(99));
        report("the server's peak memory", server_.getPeakBytes() / BytesPerMebibyte, "MiB",
               atMost(32));
    }

    static std::string encode(const sf::IRequest& request, int number) {
        const sf::Params params = request.build();
        params->PutInt("requestId", number);
        return wire::encodeFrame(test::makeCommand(request.getRequestId(), params->Values()));
    }

    void sendBatch(std::size_t index, int number, const std::string& player,
                   const std::string& world) {
        Client& sender = players_[index];
        Client& opponent = players_[index ^ 1];
        const auto now = Clock::now();
        opponent.expected.emplace_back(number, now);
        sender.socket.write(player);
        if (index % 2 == 0) {
            opponent.expected.emplace_back(number + 1, now);
            sender.expected.emplace_back(number + 1, now);
            sender.socket.write(world);
        }
    }

    void receiveUntil(Clock::time_point deadline) {
        while (Clock::now() < deadline) {
            poll(descriptors_.data(), descriptors_.size(), 1);
            for (std::size_t index = 0; index < players_.size(); ++index) {
                if (descriptors_[index].revents != 0) {
                    receive(players_[index]);
                }
            }
        }
    }

    void receive(Client& player) {
        while (const auto message = player.socket.poll()) {
            if ((*message)["type"].asText() != wire::type::Extension) {
                continue;
            }
            // Order holds for each sender, and player 1 hears two: the opponent and itself.
            const int number = (*message)["params"].asObject()["requestId"].asInt();
            const auto oldest = std::ranges::find_if(
                player.expected, [&](const auto& entry) { return entry.first % 2 == number % 2; });
            if (oldest == player.expected.end() || oldest->first != number) {
                ++reordered_;
            } else {
                delays_.emplace_back(Clock::now() - oldest->second);
                player.expected.erase(oldest);
            }
        }
    }

    test::TemporaryFolder folder_;
    const std::string database_ = folder_.getPath() / "records.db";
    test::ServerProcess server_{database_};
    std::deque<Client> players_;
    std::vector<pollfd> descriptors_;
    sf::UpdateObjectRequest world_;
    std::vector<Milliseconds> delays_;
    int reordered_ = 0;
};

const auto* const ServerBenchmark = registerScenario<ServerMatches>("ServerMatches");

} // namespace
} // namespace bench
