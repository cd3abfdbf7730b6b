/*
 * Holds the achievements from the definition file beside the player's status in each, joined by
 * name. Initialising fills both and then starts listening; later replies with user information
 * overwrite the statuses. The getters assert that initialising came first.
 */
#include "common/AchievementManager.h"

#include "common/DataManager.h"
#include "common/Definitions.h"
#include "common/Texts.h"
#include "engine/core/Assert.h"
#include "engine/core/Format.h"
#include "smartfox/SFBridge.h"
#include "smartfox/requests/SFProfileRequests.h"

#include <algorithm>

namespace vorlisk {
namespace {

/// Name, level, progress, and one more that the client does not read.
constexpr std::size_t StatusFields = 4;

// The fields "runner", "2", "15", "0" become level 2 with progress 15. An entry with another
// number of fields, or with a level or progress that is no number, is left out and the rest still
// count. Of two entries with one name, the first stays.
std::map<std::string, AchievementStatus> parseAchievementStatuses(const std::string& list) {
    std::map<std::string, AchievementStatus> statuses;
    for (const auto& fields : splitList(list)) {
        const bool complete = fields.size() == StatusFields;
        const auto level = complete ? parseInt(fields[1]) : std::nullopt;
        const auto progress = complete ? parseInt(fields[2]) : std::nullopt;
        if (ENGINE_ASSERT(level && progress)) {
            statuses.try_emplace(fields[0], AchievementStatus{*level, *progress});
        }
    }
    return statuses;
}

} // namespace

AchievementManager& AchievementManager::getInstance() {
    static AchievementManager instance;
    return instance;
}

void AchievementManager::initialize() {
    // A second call would add every achievement again, so it stops here.
    if (!ENGINE_ASSERT(!initialized_)) {
        return;
    }
    for (const auto& definition : Definition::readAll("json/achieve_attr.json", "achieves")) {
        // Each achievement starts at level 0 with progress 0, until the server reports otherwise.
        statuses_.try_emplace(achievements_.emplace_back(definition).getName());
    }
    listeners_.onReply<sf::UserInfoRequest>(this, &AchievementManager::onUserInfoRequest).start();
    initialized_ = true;
}

const std::vector<Achievement>& AchievementManager::getAchievements() const {
    ENGINE_ASSERT(initialized_);
    return achievements_;
}

const Achievement& AchievementManager::findAchievement(const std::string& name) const {
    const auto& all = getAchievements();
    const auto found = std::ranges::find(all, name, &Achievement::getName);
    // The fallback needs at least one achievement: on an empty list, at(0) throws.
    return ENGINE_ASSERT(found != all.end()) ? *found : all.at(0);
}

AchievementStatus AchievementManager::getAchievementStatus(const Achievement& achievement) const {
    ENGINE_ASSERT(initialized_);
    const auto found = statuses_.find(achievement.getName());
    return found != statuses_.end() ? found->second : AchievementStatus{};
}

void AchievementManager::uploadAchieveToServer() const {
    std::string list;
    for (const auto& [name, status] : statuses_) {
        list += engine::format("%s,%d,%d;", name, status.level, status.progress);
    }
    const auto params = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    params->PutUtfString("name", DataManager::getInstance().getLoginName());
    params->PutUtfString("achievelist", list);
    sf::Bridge::getInstance().sendRequest("VORLISK_UPDATE_ACHIEVEMENT", params);
}

void AchievementManager::onUserInfoRequest(const sf::Params& params) {
    ENGINE_ASSERT(initialized_);
    // A reply without a user changes nothing. Names missing from the list keep the status they
    // had.
    if (const sf::Params user = params->GetSFSObject("user")) {
        const auto list = user->GetUtfString("achievelist").value_or("");
        for (const auto& [name, status] : parseAchievementStatuses(list)) {
            statuses_[name] = status;
        }
    }
}

} // namespace vorlisk
