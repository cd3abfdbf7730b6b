#pragma once

#include <string>
#include <vector>

namespace vorlisk {

class Definition;

/// What an achievement pays.
enum class AchievementType { Gold = 0, Exp = 1 };

/// A goal in tiers, as its definition file gives it.
class Achievement {
public:
    explicit Achievement(const Definition& definition);

    AchievementType getType() const { return type_; }
    /// Also the text key of its title; with "_desc", of its description.
    const std::string& getName() const { return name_; }
    const std::vector<int>& getRequirements() const { return requirements_; }
    const std::vector<int>& getRewards() const { return rewards_; }

private:
    AchievementType type_;
    std::string name_;
    std::vector<int> requirements_;
    std::vector<int> rewards_;
};

/// The tier that the player is working on, from zero, and how far they have come in it.
struct AchievementStatus {
    int level = 0;
    int progress = 0;

    bool operator==(const AchievementStatus&) const = default;
};

} // namespace vorlisk
