#pragma once

#include "common/GameTypes.h"

namespace vorlisk {

/// The player's new rating after a ranking match.
class EloHelper {
public:
    EloHelper(int rating, int opponentRating) : rating_(rating), opponentRating_(opponentRating) {}

    int win() const { return afterScoring(1.0f); }
    int lose() const { return afterScoring(0.0f); }
    int draw() const { return afterScoring(0.5f); }
    /// Throws std::out_of_range for a value that is no result.
    int calculate(MatchResult result) const;

private:
    int afterScoring(float score) const;

    int rating_;
    int opponentRating_;
};

} // namespace vorlisk
