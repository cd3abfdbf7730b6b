#pragma once

#include "server/Catalogue.h"
#include "server/Database.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// All that the server keeps of one player. The defaults are those of a new player.
struct PlayerRecord {
    int id = 0;
    std::string name;
    std::string nickname;
    /// Empty for a player without a picture.
    std::string avatar;
    bool playedPvp = false;
    int level = 1;
    int exp = 0;
    int maxExp = 100;
    int money = 0;
    int medal = 1000;
    std::string character{getDefaultCharacter()};
    std::string characterList;
    int winningStars = 0;
    int luxuryChests = 0;
    std::string achievementList;

    bool operator==(const PlayerRecord&) const = default;
};

/// One match of a player's history.
struct MatchRecord {
    /// The opponent's login name, and its rating at the time.
    std::string opponent;
    int medal = 0;
    /// 0 lost, 1 won, 2 drawn.
    int result = 0;
    /// YYYYMMDD.
    int date = 0;

    bool operator==(const MatchRecord&) const = default;
};

/// The players and their matches. A change is committed when its call returns; every operation
/// throws `DatabaseError` when the file lets it down, and has then changed nothing.
class Records {
public:
    explicit Records(const std::filesystem::path& file);

    /// Makes a guest, and returns its name.
    std::string addPlayer();
    std::optional<PlayerRecord> findPlayer(const std::string& name);
    /// Stores what `change` makes of the player's record, apart from its id and name.
    void updatePlayer(const std::string& name, const std::function<void(PlayerRecord&)>& change);

    /// Best rating first; among equals, whoever registered first.
    std::vector<PlayerRecord> getLeaderboard(int offset, int limit);
    /// The position on the leaderboard, counted from 1.
    int getRank(const std::string& name);

    /// Only a player's latest matches are kept.
    void addMatch(const std::string& name, const MatchRecord& match);
    /// Newest first.
    std::vector<MatchRecord> getMatches(const std::string& name, int count);

private:
    void store(const PlayerRecord& player);

    Database database_;
};

} // namespace server
