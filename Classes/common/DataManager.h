#pragma once

#include "common/AsyncManager.h"
#include "common/ServerListeners.h"

namespace vorlisk {

/// The player's profile: the names kept on the device, and what the server last reported.
class DataManager {
public:
    static DataManager& getInstance();

    void initialize();

    /// The client's version, which the server's must equal.
    int getVersion() const;

    bool isRegistered() const;
    std::string getLoginName() const;
    void setLoginName(const std::string& name);
    /// Empty until the player is registered.
    std::string getPassword() const;
    bool isGuest() const;
    /// The number in a guest's name, or -1.
    int getGuestId() const;
    /// A guest goes by the login name.
    std::string getNickname() const;
    void setNickname(const std::string& nickname);
    const std::string& getAvatar() const;

    int getLevel() const;
    int getExp() const;
    int getMaxExp() const;
    int getMedal() const;
    int getMoney() const;
    bool hasPlayedPvp() const;
    bool canPlayRanking() const;

    void refreshUserInfo();
    /// Tells the server; the flag itself changes with the next user info.
    void setPlayedPvp(bool played);
    /// Takes the new rating, not a difference.
    void addMedal(int rating);
    /// Stays on the device, until the next user info replaces it.
    void addExp(int amount);
    /// The money changes when the server has confirmed it, just before the callback.
    void addMoney(int amount, AsyncManager::Callback callback);

    void onUserInfoRequest(const sf::Params& params);
    void onAddMoneyRequest(const sf::Params& params);

private:
    DataManager() = default;

    /// Without the check of `initialize`, so that each public call writes one line at most.
    static std::string readLoginName();

    bool initialized_ = false;
    std::string avatar_;
    bool playedPvp_ = false;
    int level_ = 0;
    int exp_ = 0;
    int maxExp_ = 0;
    int money_ = 0;
    int medal_ = 0;
    AsyncManager waiting_;
    ServerListeners listeners_;
};

} // namespace vorlisk
