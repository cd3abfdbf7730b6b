#include "common/EloHelper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vorlisk {
namespace {

/// A lead of so many points makes a player ten times as likely to win.
constexpr float PointsPerDecade = 400;
constexpr float MaxExponent = 100;
/// Ten to this power, and the sum of two such, is well within single precision.
constexpr float SafeExponent = 37;

/// The most that one match can move a rating. Strong players' ratings move more slowly.
float kFactorOf(int rating) {
    constexpr struct {
        int upTo;
        float k;
    } Bands[] = {{1600, 25}, {2000, 20}, {2400, 15}, {std::numeric_limits<int>::max(), 10}};
    return std::ranges::find_if(Bands, [=](const auto& band) { return rating <= band.upTo; })->k;
}

float expectedScore(int rating, int opponentRating) {
    float own = std::min(static_cast<float>(rating) / PointsPerDecade, MaxExponent);
    float other = std::min(static_cast<float>(opponentRating) / PointsPerDecade, MaxExponent);
    // Only the difference counts, so exponents that would overflow or vanish are moved together.
    if (const float larger = std::max(own, other); std::abs(larger) > SafeExponent) {
        own -= larger;
        other -= larger;
    }
    const float ownStrength = std::pow(10.0f, own);
    return ownStrength / (ownStrength + std::pow(10.0f, other));
}

} // namespace

int EloHelper::calculate(MatchResult result) const {
    constexpr std::array ByResult{&EloHelper::lose, &EloHelper::win, &EloHelper::draw};
    return (this->*ByResult.at(static_cast<std::size_t>(result)))();
}

int EloHelper::afterScoring(float score) const {
    const float rating = kFactorOf(rating_) * (score - expectedScore(rating_, opponentRating_)) +
                         static_cast<float>(rating_);
    return static_cast<int>(std::clamp<double>(rating, 0, std::numeric_limits<int>::max()));
}

} // namespace vorlisk
