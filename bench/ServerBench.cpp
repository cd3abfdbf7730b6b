#include "server/Records.h"
#include "smartfox/requests/SFMatchRequests.h"
#include "support/game/Messages.h"
#include "support/game/RawSocket.h"
#include "support/game/ServerProcess.h"
#include "wire/Protocol.h"

#include <benchmark/benchmark.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// The game sends a batch on every other tick.
constexpr int BatchesPerSecond = 30;
constexpr int Seconds = 10;
/// More moving objects than any level has.
constexpr int ObjectsPerLevel = 32;
constexpr Milliseconds OneFrame(1000.0 / 60);

/// One of a match's two players, on a bare socket so that one thread can play them all.
struct Player {
    test::RawSocket socket;
    /// When each message that this player has yet to get was sent, with the number it carries.
    std::deque<std::pair<int, Clock::time_point>> expected = {};
};

/// Many matches on one real server program, played at the game's message rate.
class Load {
public:
    explicit Load(int matches) {
        const int port = server_.getPort();
        server::Records records(database_);
        for (int index = 0; index < 2 * matches; ++index) {
            auto& socket = players_.emplace_back(test::RawSocket::connect(port)).socket;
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

    /// Real players are not in step, so their batches are spread evenly over the time.
    void play() {
        const auto gap = Clock::duration(1s) / (BatchesPerSecond * std::ssize(players_));
        auto due = Clock::now();
        for (int batch = 0; batch < BatchesPerSecond * Seconds; ++batch) {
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

    void report(benchmark::State& state) {
        std::size_t lost = 0;
        for (const Player& player : players_) {
            lost += player.expected.size();
        }
        if (delays_.empty()) {
            state.SkipWithError("nothing was passed on");
            return;
        }
        std::ranges::sort(delays_);
        const auto punctual = std::ranges::upper_bound(delays_, OneFrame) - delays_.begin();
        state.counters["passed_on"] = static_cast<double>(delays_.size());
        state.counters["lost"] = static_cast<double>(lost);
        state.counters["reordered"] = reordered_;
        state.counters["median_ms"] = delays_[delays_.size() / 2].count();
        state.counters["p99_ms"] = delays_[delays_.size() * 99 / 100].count();
        state.counters["within_a_frame_%"] = 100.0 * punctual / delays_.size();
        state.counters["server_peak_MiB"] = server_.getPeakBytes() / (1024.0 * 1024.0);
    }

private:
    static std::string encode(const sf::IRequest& request, int number) {
        const sf::Params params = request.build();
        params->PutInt("requestId", number);
        return wire::encodeFrame(test::makeCommand(request.getRequestId(), params->Values()));
    }

    void sendBatch(std::size_t index, int number, const std::string& player,
                   const std::string& world) {
        Player& sender = players_[index];
        Player& opponent = players_[index ^ 1];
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

    void receive(Player& player) {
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
    std::deque<Player> players_;
    std::vector<pollfd> descriptors_;
    sf::UpdateObjectRequest world_;
    std::vector<Milliseconds> delays_;
    int reordered_ = 0;
};

void ServerMatches(benchmark::State& state) {
    Load load(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        load.play();
    }
    load.report(state);
}

BENCHMARK(ServerMatches)->Arg(128)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
