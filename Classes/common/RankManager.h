#pragma once

#include <string>
#include <vector>

namespace vorlisk {

/// One rung of the ladder.
struct Rank {
    int id;
    /// The text key of its tier.
    std::string tier;
    /// From 3, the lowest within a tier, to 1.
    int subLevel;
    int medal;
    int money;
    int exp;
    std::string picture;

    /// The lowest rating that holds this rank.
    int getMedal() const { return medal; }
    /// What a won ranking match pays at this rank.
    int getMoney() const { return money; }
    int getExp() const { return exp; }
    const std::string& getPicture() const { return picture; }
};

/// The ladder of fifteen ranks that a rating climbs.
class RankManager {
public:
    static RankManager& getInstance();

    void initialize();

    /// Null for a rating below the lowest rank.
    const Rank* getRank(int rating) const;
    /// For what needs a rank even then.
    const Rank& getRankOrLowest(int rating) const;

    bool hasPreviousRank(const Rank& rank) const;
    bool hasNextRank(const Rank& rank) const;
    /// Beyond either end of the ladder lies that end.
    const Rank& getPreviousRank(const Rank& rank) const;
    const Rank& getNextRank(const Rank& rank) const;

    /// In the current language: "Silver II".
    std::string getRankName(const Rank& rank) const;

private:
    RankManager() = default;

    /// The index of the first rank that is not below this one, or of the last.
    std::size_t placeOf(const Rank& rank) const;

    bool initialized_ = false;
    std::vector<Rank> ladder_;
};

} // namespace vorlisk
