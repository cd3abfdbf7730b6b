#pragma once

#include "smartfox/SFRequest.h"
#include "smartfox/utils/SFUtils.h"

#include <string>

namespace sf {

/// Reads the reply to a request that changes one of the profile's counters.
class CounterParser : public IRequest::IParser {
public:
    explicit CounterParser(const Params& params)
        : IParser(params), success_(params->GetBool("success")), amount_(params->GetInt("amount")) {
    }

    bool success() const { return success_; }
    int getAmount() const { return amount_; }

private:
    bool success_;
    int amount_;
};

/// Answered with the profile, as the object "user".
class UserInfoRequest : public Request<UserInfoRequest> {
public:
    static inline const std::string RequestId = "vorlisk_user_info";

    UserInfoRequest() : Request({{"name", ""}}) {}

    UserInfoRequest& setName(const std::string& name) { return set("name", name); }
};

/// Adds gold. The amount is a difference, in the reply as well.
class AddMoneyRequest : public Request<AddMoneyRequest> {
public:
    static inline const std::string RequestId = "vorlisk_add_money";

    AddMoneyRequest() : Request({{"name", ""}, {"amount", 0}}) {}

    AddMoneyRequest& setName(const std::string& name) { return set("name", name); }
    AddMoneyRequest& setAmount(int amount) { return set("amount", amount); }

    using Parser = CounterParser;
};

/// Stores the number of stars collected towards the winner chest.
class SetWinningStarsRequest : public Request<SetWinningStarsRequest> {
public:
    static inline const std::string RequestId = "vorlisk_set_winning_stars";

    SetWinningStarsRequest() : Request({{"name", ""}, {"amount", 0}}) {}

    SetWinningStarsRequest& setName(const std::string& name) { return set("name", name); }
    SetWinningStarsRequest& setAmount(int amount) { return set("amount", amount); }

    using Parser = CounterParser;
};

/// Stores the number of luxury chests that wait to be opened.
class SetLuxuryChestRequest : public Request<SetLuxuryChestRequest> {
public:
    static inline const std::string RequestId = "vorlisk_set_luxury_chest";

    SetLuxuryChestRequest() : Request({{"name", ""}, {"amount", 0}}) {}

    SetLuxuryChestRequest& setName(const std::string& name) { return set("name", name); }
    SetLuxuryChestRequest& setAmount(int amount) { return set("amount", amount); }

    using Parser = CounterParser;
};

/// Stores the rating: the new value, not a difference.
class AddMedalRequest : public Request<AddMedalRequest> {
public:
    static inline const std::string RequestId = "vorlisk_add_medal";

    AddMedalRequest() : Request({{"name", ""}, {"medal", 0}}) {}

    AddMedalRequest& setName(const std::string& name) { return set("name", name); }
    AddMedalRequest& setMedal(int medal) { return set("medal", medal); }
};

/// Stores the level and the experience within it.
class ExpRequest : public Request<ExpRequest> {
public:
    static inline const std::string RequestId = "vorlisk_set_exp";

    ExpRequest() : Request({{"name", ""}, {"level", 0}, {"exp", 0}}) {}

    ExpRequest& setName(const std::string& name) { return set("name", name); }
    ExpRequest& setLevel(int level) { return set("level", level); }
    ExpRequest& setExp(int exp) { return set("exp", exp); }
};

/// Stores the character that the player has chosen.
class SelectCharacterRequest : public Request<SelectCharacterRequest> {
public:
    static inline const std::string RequestId = "vorlisk_select_character";

    SelectCharacterRequest() : Request({{"name", ""}, {"characterName", ""}}) {}

    SelectCharacterRequest& setName(const std::string& name) { return set("name", name); }
    SelectCharacterRequest& setCharacterName(const std::string& characterName) {
        return set("characterName", characterName);
    }
};

/// Stores the whole list of character statuses.
class SetCharacterListRequest : public Request<SetCharacterListRequest> {
public:
    static inline const std::string RequestId = "vorlisk_set_character_list";

    SetCharacterListRequest() : Request({{"name", ""}, {"characters", ""}}) {}

    SetCharacterListRequest& setName(const std::string& name) { return set("name", name); }
    SetCharacterListRequest& setCharacterList(const std::string& characterList) {
        return set("characters", characterList);
    }

    class Parser : public IParser {
    public:
        explicit Parser(const Params& params)
            : IParser(params), success_(params->GetBool("success")),
              characterList_(success_ ? Utils::requireText(params, "characters") : "") {}

        bool success() const { return success_; }
        const std::string& getCharacterList() const { return characterList_; }

    private:
        bool success_;
        std::string characterList_;
    };
};

} // namespace sf
