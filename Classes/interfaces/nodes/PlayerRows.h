#pragma once

#include "QXLayoutBound.h"
#include "common/GameTypes.h"
#include "common/Texts.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "interfaces/nodes/AvatarView.h"
#include "interfaces/nodes/MedalView.h"

namespace vorlisk {

/// A list row that shows a player's picture, name and rating. `Self` adds the rest.
template <class Self>
class PlayerRow : public engine::Widget, public qx::LayoutBound {
public:
    static Self* create() { return qx::createInstance<Self>(); }

    Self* setDisplayName(const std::string& name) {
        nameLabel_->setString(utf8_cutString(name, MaxNameLength));
        return self();
    }

    Self* setAvatar(const std::string& avatar) {
        avatarView_->setData(avatar);
        return self();
    }

    Self* setMedal(int rating) {
        medalView_->setMedal(rating);
        return self();
    }

protected:
    bool bindMember(const MemberBinding& binding) override {
        return binding.to("nameLabel", nameLabel_) || binding.to("avatarView", avatarView_) ||
               binding.to("medalView", medalView_);
    }

private:
    static constexpr std::size_t MaxNameLength = 16;

    Self* self() { return static_cast<Self*>(this); }

    engine::Text* nameLabel_ = nullptr;
    AvatarView* avatarView_ = nullptr;
    MedalView* medalView_ = nullptr;
};

/// A player with their place on the leaderboard.
class LeaderboardItem : public PlayerRow<LeaderboardItem> {
public:
    static LeaderboardItem* openNode() {
        return qx::openLayout<LeaderboardItem>("leaderboard_item");
    }

    /// The first three places have badges of their own.
    LeaderboardItem* setRank(int rank);

private:
    bool bindMember(const MemberBinding& binding) override;

    engine::Sprite* rankSprite_ = nullptr;
    engine::Text* rankLabel_ = nullptr;
};

/// An opponent, and how the match against them ended.
class MatchHistoryItem : public PlayerRow<MatchHistoryItem> {
public:
    static MatchHistoryItem* openNode() {
        return qx::openLayout<MatchHistoryItem>("match_history_item");
    }

    MatchHistoryItem* setRank(const std::string& rankName);
    /// A value that is no result shows no text.
    MatchHistoryItem* setResult(MatchResult result);

private:
    bool bindMember(const MemberBinding& binding) override;

    engine::Text* rankLabel_ = nullptr;
    engine::Text* resultLabel_ = nullptr;
};

} // namespace vorlisk
