/*
 * Stores players and matches in an SQLite file, whose tables are made on opening if they are
 * missing. A player is changed by reading the whole row, altering it in memory and writing it
 * back, all in one transaction. Rows are read by position, so the columns in the schema,
 * readPlayer and the fields of PlayerRecord have to keep the same order.
 */
#include "server/Records.h"

#include "server/Options.h"

namespace server {

namespace {

// IF NOT EXISTS leaves an existing table as it is, so a column added here would not reach older
// files. AUTOINCREMENT keeps ids from being used again, and with them the guest names made from
// ids.
constexpr const char* Schema[] = {
    "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE,"
    " nickname TEXT, avatar TEXT, played_pvp INTEGER, level INTEGER, exp INTEGER,"
    " max_exp INTEGER, money INTEGER, medal INTEGER, character TEXT, character_list TEXT,"
    " winning_stars INTEGER, luxury_chests INTEGER, achievement_list TEXT)",
    "CREATE INDEX IF NOT EXISTS players_by_medal ON players (medal DESC, id)",
    "CREATE TABLE IF NOT EXISTS matches (id INTEGER PRIMARY KEY, player TEXT, opponent TEXT,"
    " medal INTEGER, result INTEGER, date INTEGER)",
    "CREATE INDEX IF NOT EXISTS matches_by_player ON matches (player, id)",
    // A write, so that a file that can only be read is found out at the start.
    "PRAGMA user_version = 1",
};

PlayerRecord readPlayer(Database::Row row) {
    // Initialisers in braces are evaluated from left to right, so each call takes the next column
    // of SELECT *. One field out of place would shift the values after it.
    return {.id = row.nextInt(),
            .name = row.nextText(),
            .nickname = row.nextText(),
            .avatar = row.nextText(),
            .playedPvp = row.nextInt() != 0,
            .level = row.nextInt(),
            .exp = row.nextInt(),
            .maxExp = row.nextInt(),
            .money = row.nextInt(),
            .medal = row.nextInt(),
            .character = row.nextText(),
            .characterList = row.nextText(),
            .winningStars = row.nextInt(),
            .luxuryChests = row.nextInt(),
            .achievementList = row.nextText()};
}

} // namespace

Records::Records(const std::filesystem::path& file) : database_(file) {
    database_.transact([this] {
        for (const char* statement : Schema) {
            database_.run(statement);
        }
    });
}

std::string Records::addPlayer() {
    PlayerRecord player;
    // The name needs the id, which exists only after the insert: id 7 becomes "guest7". One
    // transaction keeps a row without a name from staying behind.
    database_.transact([&] {
        database_.run("INSERT INTO players DEFAULT VALUES RETURNING id", {},
                      [&](Database::Row row) { player.id = row.nextInt(); });
        player.name = player.nickname = "guest" + std::to_string(player.id);
        // Written here because store() leaves the name out.
        database_.run("UPDATE players SET name = ? WHERE id = ?", {player.name, player.id});
        store(player);
    });
    return player.name;
}

std::optional<PlayerRecord> Records::findPlayer(const std::string& name) {
    std::optional<PlayerRecord> player;
    // Names are unique, so at most one row arrives; with none the result stays empty.
    database_.run("SELECT * FROM players WHERE name = ?", {name},
                  [&](Database::Row row) { player = readPlayer(row); });
    return player;
}

void Records::updatePlayer(const std::string& name,
                           const std::function<void(PlayerRecord&)>& change) {
    database_.transact([&] {
        // Read inside the transaction that stores it, so no change made in between can be
        // overwritten.
        auto player = findPlayer(name);
        if (!player) {
            throw DatabaseError("the database has no player " + name);
        }
        // The change must leave the id alone, because store() finds the row by it.
        change(*player);
        store(*player);
    });
}

std::vector<PlayerRecord> Records::getLeaderboard(int offset, int limit) {
    std::vector<PlayerRecord> players;
    database_.run("SELECT * FROM players ORDER BY medal DESC, id LIMIT ? OFFSET ?", {limit, offset},
                  [&](Database::Row row) { players.push_back(readPlayer(row)); });
    return players;
}

int Records::getRank(const std::string& name) {
    int rank = 0;
    // Counts everyone level with or ahead of the player, itself included. With ratings of 1200,
    // 1000 and 1000 for ids 1, 2 and 3, id 3 gets 3 and id 2 gets 2. An unknown name matches no
    // row and gives 0. The first comparison follows from the bracket, but is a plain range that
    // the medal index can serve.
    database_.run("SELECT count(*) FROM players AS me, players AS other WHERE me.name = ? AND"
                  " other.medal >= me.medal AND (other.medal > me.medal OR other.id <= me.id)",
                  {name}, [&](Database::Row row) { rank = row.nextInt(); });
    return rank;
}

void Records::addMatch(const std::string& name, const MatchRecord& match) {
    database_.transact([&] {
        database_.run(
            "INSERT INTO matches (player, opponent, medal, result, date) VALUES (?, ?, ?, ?, ?)",
            {name, match.opponent, match.medal, match.result, match.date});
        // LIMIT -1 means no limit in SQLite, so this picks all but the newest MaxRows matches: of
        // 101, the oldest goes. As the newest row stays, new ids keep rising and can stand for
        // age.
        database_.run("DELETE FROM matches WHERE id IN (SELECT id FROM matches WHERE player = ?"
                      " ORDER BY id DESC LIMIT -1 OFFSET ?)",
                      {name, MaxRows});
    });
}

std::vector<MatchRecord> Records::getMatches(const std::string& name, int count) {
    std::vector<MatchRecord> matches;
    database_.run(
        "SELECT opponent, medal, result, date FROM matches WHERE player = ? ORDER BY id DESC"
        " LIMIT ?",
        {name, count}, [&](Database::Row row) {
            // The order of the calls has to follow the SELECT list and the fields of MatchRecord.
            matches.push_back({row.nextText(), row.nextInt(), row.nextInt(), row.nextInt()});
        });
    return matches;
}

void Records::store(const PlayerRecord& player) {
    database_.run("UPDATE players SET nickname = ?, avatar = ?, played_pvp = ?, level = ?, exp = ?,"
                  " max_exp = ?, money = ?, medal = ?, character = ?, character_list = ?,"
                  " winning_stars = ?, luxury_chests = ?, achievement_list = ? WHERE id = ?",
                  {player.nickname, player.avatar, player.playedPvp ? 1 : 0, player.level,
                   player.exp, player.maxExp, player.money, player.medal, player.character,
                   player.characterList, player.winningStars, player.luxuryChests,
                   player.achievementList, player.id});
}

} // namespace server
