/*
 * Fills the rows of two lists, adding a rank or a result to the name, picture and medal that the
 * shared base row handles. Each row type tries its own members first in bindMember and passes
 * other names on to the base. The setters use the bound nodes unchecked, so the layout must be
 * loaded before they are called.
 */
#include "interfaces/nodes/PlayerRows.h"

#include "engine/core/Format.h"

#include <algorithm>

namespace vorlisk {
namespace {

constexpr int PodiumPlaces = 3;

struct ResultLook {
    MatchResult result;
    const char* text;
    engine::Color4 color;
};

constexpr ResultLook ResultLooks[] = {
    {MatchResult::Win, "You Win", {152, 254, 3, 255}},
    {MatchResult::Lose, "You Lose", {238, 10, 71, 255}},
    {MatchResult::Draw, "You Draw", {255, 255, 255, 255}},
};

} // namespace

LeaderboardItem* LeaderboardItem::setRank(int rank) {
    // Rank 3 gives leaderboard_level_3.png, while 4, 0 or a negative rank gets the plain badge.
    // The number itself is written in every case.
    const bool onPodium = rank >= 1 && rank <= PodiumPlaces;
    rankSprite_->setSpriteFrameName(onPodium ? engine::format("leaderboard_level_%d.png", rank)
                                             : "leaderboard_level.png");
    rankLabel_->setString(std::to_string(rank));
    return this;
}

bool LeaderboardItem::bindMember(const MemberBinding& binding) {
    return binding.to("rankSprite", rankSprite_) || binding.to("rankLabel", rankLabel_) ||
           PlayerRow::bindMember(binding);
}

MatchHistoryItem* MatchHistoryItem::setRank(const std::string& rankName) {
    rankLabel_->setString(rankName);
    return this;
}

MatchHistoryItem* MatchHistoryItem::setResult(MatchResult result) {
    const auto* look = std::ranges::find(ResultLooks, result, &ResultLook::result);
    if (look == std::end(ResultLooks)) {
        // Only the text is cleared. The colour of an earlier result stays until a known result
        // sets another.
        resultLabel_->setString("");
    } else {
        resultLabel_->setString(look->text);
        resultLabel_->setTextColor(look->color);
    }
    return this;
}

bool MatchHistoryItem::bindMember(const MemberBinding& binding) {
    return binding.to("rankLabel", rankLabel_) || binding.to("resultLabel", resultLabel_) ||
           PlayerRow::bindMember(binding);
}

} // namespace vorlisk
