/*
 * Turns a rating into a rung of a fixed ladder and walks from rung to rung. The ladder is filled
 * once and sorted by medal, on which the binary searches rely. Ranks are handed out as pointers
 * and references into that vector, so it must not be refilled or resized afterwards. Neighbours
 * are found by medal rather than by id.
 */
#include "common/RankManager.h"

#include "common/Texts.h"
#include "engine/core/Assert.h"

#include <algorithm>

namespace vorlisk {

RankManager& RankManager::getInstance() {
    static RankManager instance;
    return instance;
}

void RankManager::initialize() {
    // A second call leaves the ladder alone, which keeps ranks already handed out valid.
    if (!ENGINE_ASSERT(!initialized_)) {
        return;
    }
    // Id, tier, sub-level, medal, money, experience, picture.
    ladder_ = {
        {1, "bronze", 3, 500, 2000, 500, "bronze_3.png"},
        {2, "bronze", 2, 600, 2000, 500, "bronze_2.png"},
        {3, "bronze", 1, 700, 2000, 500, "bronze_1.png"},
        {4, "silver", 3, 800, 4000, 1000, "silver_3.png"},
        {5, "silver", 2, 900, 4000, 1000, "silver_2.png"},
        {6, "silver", 1, 1000, 4000, 1000, "silver_1.png"},
        {7, "gold", 3, 1100, 6000, 1500, "gold_3.png"},
        {8, "gold", 2, 1300, 6000, 1500, "gold_2.png"},
        {9, "gold", 1, 1500, 6000, 1500, "gold_1.png"},
        {10, "diamond", 3, 1700, 8000, 2000, "diamond_3.png"},
        {11, "diamond", 2, 1900, 8000, 2000, "diamond_2.png"},
        {12, "diamond", 1, 2100, 8000, 2000, "diamond_1.png"},
        {13, "master", 3, 2300, 10000, 2000, "master_3.png"},
        {14, "master", 2, 2800, 10000, 2000, "master_2.png"},
        {15, "master", 1, 3300, 10000, 2000, "master_1.png"},
    };
    initialized_ = true;
}

const Rank* RankManager::getRank(int rating) const {
    ENGINE_ASSERT(initialized_);
    // Finds the first rung above the rating and steps back one. For 650 that is the rung at 700,
    // so the result is the one at 600; exactly 600 gives the same. A rating of 499 has nothing
    // before it and yields null.
    const auto above = std::ranges::upper_bound(ladder_, rating, {}, &Rank::medal);
    return above == ladder_.begin() ? nullptr : &*std::prev(above);
}

const Rank& RankManager::getRankOrLowest(int rating) const {
    const Rank* rank = getRank(rating);
    return rank ? *rank : ladder_.at(0);
}

bool RankManager::hasPreviousRank(const Rank& rank) const {
    // The check comes first because front() on an empty vector is undefined.
    return ENGINE_ASSERT(initialized_) && ladder_.front().medal < rank.medal;
}

bool RankManager::hasNextRank(const Rank& rank) const {
    return ENGINE_ASSERT(initialized_) && rank.medal < ladder_.back().medal;
}

const Rank& RankManager::getPreviousRank(const Rank& rank) const {
    if (!ENGINE_ASSERT(hasPreviousRank(rank))) {
        return initialized_ ? ladder_.front() : rank;
    }
    const std::size_t place = placeOf(rank);
    ENGINE_ASSERT(ladder_[place].medal == rank.medal);
    return ladder_[place - 1];
}

const Rank& RankManager::getNextRank(const Rank& rank) const {
    if (!ENGINE_ASSERT(hasNextRank(rank))) {
        return initialized_ ? ladder_.back() : rank;
    }
    const std::size_t place = placeOf(rank);
    ENGINE_ASSERT(ladder_[place].medal == rank.medal);
    // The limit matters for a medal between the last two rungs: 3000 is placed at index 14, and
    // the next index would lie outside.
    return ladder_[std::min(place + 1, ladder_.size() - 1)];
}

std::string RankManager::getRankName(const Rank& rank) const {
    // Repeating the letter gives Roman numerals only up to three, which covers the sub-levels in
    // the ladder.
    return translate(rank.tier) + " " + std::string(static_cast<std::size_t>(rank.subLevel), 'I');
}

std::size_t RankManager::placeOf(const Rank& rank) const {
    const auto found = std::ranges::lower_bound(ladder_, rank.medal, {}, &Rank::medal);
    return std::min(static_cast<std::size_t>(found - ladder_.begin()), ladder_.size() - 1);
}

} // namespace vorlisk
