/*
 * Defines the requests that read the leaderboard, a rank and the match history, and those that
 * report a finished match. Each class fills in defaults and overwrites them through chained
 * setters; none has a parser, so whoever handles a reply reads its keys directly. Setters left out
 * send empty names and zeros. The queries about one player use the key "name", while a history
 * entry uses "me".
 */
#pragma once

#include "smartfox/SFRequest.h"

#include <string>

namespace sf {

/// Answered with the array "users", best first.
class LeaderboardRequest : public Request<LeaderboardRequest> {
public:
    static inline const std::string RequestId = "vorlisk_leaderboard";

    LeaderboardRequest() : Request({{"offset", 0}, {"limit", 0}}) {}

    LeaderboardRequest& setOffset(int offset) { return set("offset", offset); }
    LeaderboardRequest& setLimit(int limit) { return set("limit", limit); }
};

/// Answered with the player's "rank" on the leaderboard, counted from 1.
class RankRequest : public Request<RankRequest> {
public:
    static inline const std::string RequestId = "vorlisk_rank";

    RankRequest() : Request({{"name", ""}}) {}

    RankRequest& setName(const std::string& name) { return set("name", name); }
};

/// Answered with the array "matches", newest first.
class MatchHistoryRequest : public Request<MatchHistoryRequest> {
public:
    static inline const std::string RequestId = "vorlisk_match_history";

    MatchHistoryRequest() : Request({{"name", ""}, {"count", 0}}) {}

    MatchHistoryRequest& setName(const std::string& name) { return set("name", name); }
    MatchHistoryRequest& setCount(int count) { return set("count", count); }
};

/// Records a ranking match, with the opponent's rating and the date as YYYYMMDD.
class AddMatchHistoryRequest : public Request<AddMatchHistoryRequest> {
public:
    static inline const std::string RequestId = "vorlisk_add_match_history";

    // A fresh entry counts as a loss, so a win or a draw has to be set explicitly.
    AddMatchHistoryRequest()
        : Request({{"me", ""}, {"opponent", ""}, {"medal", 0}, {"winlose", Lose}, {"date", 0}}) {}

    AddMatchHistoryRequest& setMedal(int medal) { return set("medal", medal); }
    // Expects year * 10000 + month * 100 + day, so 9 March ends in 0309. Nothing here checks it.
    AddMatchHistoryRequest& setDate(int date) { return set("date", date); }
    // Takes the own name first; swapped arguments would compile unnoticed.
    AddMatchHistoryRequest& setLoginName(const std::string& me, const std::string& opponent) {
        return set("me", me).set("opponent", opponent);
    }
    AddMatchHistoryRequest& setWin() { return set("winlose", Win); }
    AddMatchHistoryRequest& setLose() { return set("winlose", Lose); }
    AddMatchHistoryRequest& setDraw() { return set("winlose", Draw); }

private:
    // These codes differ from those of EndRoundRequest, where 0 is a draw and 1 or 2 names the
    // winner. A 2 there means that player 2 won, but here it is a draw, so translate a result
    // through the setters and never copy the number.
    static constexpr int Lose = 0;
    static constexpr int Win = 1;
    static constexpr int Draw = 2;
};

/// Both ratings after a match. The server knows the command and ignores it.
class CompleteMatchRequest : public Request<CompleteMatchRequest> {
public:
    static inline const std::string RequestId = "vorlisk_complete_match";

    // Names and ratings are set separately, so the caller must pair them correctly.
    CompleteMatchRequest()
        : Request({{"winnerName", ""}, {"loserName", ""}, {"winnerElo", 0}, {"loserElo", 0}}) {}

    CompleteMatchRequest& setWinnerName(const std::string& winnerName) {
        return set("winnerName", winnerName);
    }
    CompleteMatchRequest& setLoserName(const std::string& loserName) {
        return set("loserName", loserName);
    }
    CompleteMatchRequest& setWinnerElo(int winnerElo) { return set("winnerElo", winnerElo); }
    CompleteMatchRequest& setLoserElo(int loserElo) { return set("loserElo", loserElo); }
};

} // namespace sf
