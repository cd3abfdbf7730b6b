#pragma once

#include "common/Achievement.h"
#include "common/ServerListeners.h"

namespace vorlisk {

/// The achievements, and the player's standing in each as the server reports it.
class AchievementManager {
public:
    static AchievementManager& getInstance();

    /// Throws DefinitionError.
    void initialize();

    const std::vector<Achievement>& getAchievements() const;
    /// An unknown name gives the first achievement.
    const Achievement& findAchievement(const std::string& name) const;
    AchievementStatus getAchievementStatus(const Achievement& achievement) const;

    /// The game only shows achievements; it never advances or pays one.
    void claim(const Achievement& /*achievement*/) {}
    void uploadAchieveToServer() const;

    void onUserInfoRequest(const sf::Params& params);

private:
    AchievementManager() = default;

    bool initialized_ = false;
    std::vector<Achievement> achievements_;
    std::map<std::string, AchievementStatus> statuses_;
    ServerListeners listeners_;
};

} // namespace vorlisk
