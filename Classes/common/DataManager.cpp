/*
 * Holds the player's profile between server replies. The login name and nickname live in the
 * preferences, while level, experience, medal, money and the like are fields that a user info
 * reply overwrites together. Until the next such reply the changes differ: money waits for its own
 * reply, medal and experience change here at once, and the PvP flag waits for the new profile.
 * initialize() must come first, since it starts the listeners that fill the fields.
 */
#include "common/DataManager.h"

#include "Settings.h"
#include "common/CharacterManager.h"
#include "common/Numbers.h"
#include "common/Preferences.h"
#include "common/Texts.h"
#include "engine/core/Assert.h"
#include "smartfox/SFBridge.h"
#include "smartfox/requests/SFProfileRequests.h"

namespace vorlisk {
namespace {

constexpr int ClientVersion = 15;
constexpr int LastLevelThatGainsExp = 50;
constexpr std::string_view GuestPrefix = "guest";
constexpr int NoGuestId = -1;

bool isGuestName(const std::string& name) {
    return name.starts_with(GuestPrefix);
}

} // namespace

DataManager& DataManager::getInstance() {
    static DataManager instance;
    return instance;
}

void DataManager::initialize() {
    if (!ENGINE_ASSERT(!initialized_)) {
        return;
    }
    listeners_.onReply<sf::UserInfoRequest>(this, &DataManager::onUserInfoRequest)
        .onReply<sf::AddMoneyRequest>(this, &DataManager::onAddMoneyRequest)
        .start();
    initialized_ = true;
}

int DataManager::getVersion() const {
    ENGINE_ASSERT(initialized_);
    return ClientVersion;
}

bool DataManager::isRegistered() const {
    ENGINE_ASSERT(initialized_);
    return !readLoginName().empty();
}

std::string DataManager::getLoginName() const {
    ENGINE_ASSERT(initialized_);
    return readLoginName();
}

void DataManager::setLoginName(const std::string& name) {
    ENGINE_ASSERT(initialized_);
    qx::set<LoginNameDataInfo>(name);
}

std::string DataManager::getPassword() const {
    ENGINE_ASSERT(initialized_);
    return readLoginName().empty() ? "" : settings::LoginPassword;
}

bool DataManager::isGuest() const {
    ENGINE_ASSERT(initialized_);
    return isGuestName(readLoginName());
}

int DataManager::getGuestId() const {
    ENGINE_ASSERT(initialized_);
    const std::string name = readLoginName();
    if (!isGuestName(name)) {
        return NoGuestId;
    }
    // The name "guest12" gives 12. A guest name whose rest can't be parsed gives -1, the same as a
    // name that is no guest's.
    return parseInt(name.substr(GuestPrefix.size())).value_or(NoGuestId);
}

std::string DataManager::getNickname() const {
    ENGINE_ASSERT(initialized_);
    const std::string name = readLoginName();
    // A guest goes by the login name, whatever nickname the preferences hold.
    return isGuestName(name) ? name : qx::get<NicknameDataInfo>();
}

void DataManager::setNickname(const std::string& nickname) {
    ENGINE_ASSERT(initialized_);
    qx::set<NicknameDataInfo>(nickname);
}

const std::string& DataManager::getAvatar() const {
    ENGINE_ASSERT(initialized_);
    // The reference is to the field, whose text the next user info reply replaces.
    return avatar_;
}

int DataManager::getLevel() const {
    ENGINE_ASSERT(initialized_);
    return level_;
}

int DataManager::getExp() const {
    ENGINE_ASSERT(initialized_);
    return exp_;
}

int DataManager::getMaxExp() const {
    ENGINE_ASSERT(initialized_);
    return maxExp_;
}

int DataManager::getMedal() const {
    ENGINE_ASSERT(initialized_);
    return medal_;
}

int DataManager::getMoney() const {
    ENGINE_ASSERT(initialized_);
    return money_;
}

bool DataManager::hasPlayedPvp() const {
    ENGINE_ASSERT(initialized_);
    return playedPvp_;
}

bool DataManager::canPlayRanking() const {
    ENGINE_ASSERT(initialized_);
    const auto& roster = CharacterManager::getInstance();
    const auto isOwned = [&](const Character& each) { return roster.isCharacterOwned(each); };
    // Ranking takes the PvP flag and at least two owned characters.
    return playedPvp_ && std::ranges::count_if(roster.getCharacters(), isOwned) > 1;
}

void DataManager::refreshUserInfo() {
    ENGINE_ASSERT(initialized_);
    sf::Bridge::getInstance().sendRequest(sf::UserInfoRequest().setName(readLoginName()));
}

void DataManager::setPlayedPvp(bool played) {
    ENGINE_ASSERT(initialized_);
    // The field isn't set here, so the test is against the last profile received, and an unchanged
    // flag costs no request.
    if (played == playedPvp_) {
        return;
    }
    const auto params = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    params->PutUtfString("name", readLoginName());
    params->PutInt("pvp", played ? 1 : 0);
    sf::Bridge::getInstance().sendRequest("VORLISK_UPDATE_PVP", params);
}

void DataManager::addMedal(int rating) {
    ENGINE_ASSERT(initialized_);
    // The rating replaces the medal; nothing is added to it.
    medal_ = rating;
    sf::Bridge::getInstance().sendRequest(
        sf::AddMedalRequest().setName(readLoginName()).setMedal(rating));
}

void DataManager::addExp(int amount) {
    ENGINE_ASSERT(initialized_);
    // Level 50 still gains and can rise to 51, where the gains stop.
    if (level_ > LastLevelThatGainsExp) {
        return;
    }
    exp_ = saturatingAdd(exp_, amount);
    // What goes past the maximum is dropped: 90 of 100 plus 30 gives the next level with 0, not
    // 20. One call raises the level by one at most, and maxExp_ stays until the next profile.
    if (exp_ >= maxExp_) {
        ++level_;
        exp_ = 0;
    }
}

void DataManager::addMoney(int amount, AsyncManager::Callback callback) {
    ENGINE_ASSERT(initialized_);
    waiting_.send(sf::AddMoneyRequest().setName(readLoginName()).setAmount(amount),
                  std::move(callback));
}

void DataManager::onUserInfoRequest(const sf::Params& params) {
    ENGINE_ASSERT(initialized_);
    const sf::Params user = params->GetSFSObject("user");
    // Without a user the old profile stands.
    if (!user) {
        return;
    }
    avatar_ = user->GetUtfString("avatar").value_or("");
    ENGINE_ASSERT(user->GetUtfString("name") == readLoginName());
    // The nickname arrives in base64. A guest's is not stored, as getNickname() doesn't read it
    // for a guest name.
    if (!isGuestName(readLoginName())) {
        qx::set<NicknameDataInfo>(strbase64Decode(user->GetUtfString("nickname").value_or("")));
    }
    playedPvp_ = user->GetBool("pvp");
    level_ = user->GetInt("level");
    exp_ = user->GetInt("exp");
    maxExp_ = user->GetInt("maxexp");
    medal_ = user->GetInt("medal");
    money_ = user->GetInt("money");
}

std::string DataManager::readLoginName() {
    // The name is read afresh each time, so one given to setLoginName() holds from the next call.
    return qx::get<LoginNameDataInfo>();
}

void DataManager::onAddMoneyRequest(const sf::Params& params) {
    const sf::AddMoneyRequest::Parser reply(params);
    if (reply.success()) {
        // This amount is a difference, unlike the chest counters' totals, so it is added to the
        // balance. That comes before pop, so code which pop sets going sees the new sum.
        money_ = saturatingAdd(money_, reply.getAmount());
    }
    waiting_.pop(reply.getId(), reply.success());
}

} // namespace vorlisk
