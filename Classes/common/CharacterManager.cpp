/*
 * Holds the playable characters, a status number for each by name, and the name of the one
 * selected. Initialising reads the definitions and then listens for two replies, and both of these
 * pass their character list to the same merge. Selecting changes the name at once, while adding a
 * character waits for the server's answer.
 */
#include "common/CharacterManager.h"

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

constexpr int NothingRecorded = 0;
// The status that addCharacter asks the server to record for a new character.
constexpr int Gained = -1;

std::map<std::string, int> parseCharacterStatus(const std::string& list) {
    std::map<std::string, int> statuses;
    for (const auto& fields : splitList(list)) {
        // The size is checked first, so that fields[1] exists. An entry that is no pair of a name
        // and a number is skipped; of two with the same name, the first counts.
        const auto status = fields.size() == 2 ? parseInt(fields[1]) : std::nullopt;
        if (ENGINE_ASSERT(status)) {
            statuses.try_emplace(fields[0], *status);
        }
    }
    return statuses;
}

} // namespace

CharacterManager& CharacterManager::getInstance() {
    static CharacterManager instance;
    return instance;
}

void CharacterManager::initialize() {
    if (!ENGINE_ASSERT(!initialized_)) {
        return;
    }
    for (const auto& definition : Definition::readAll("json/actors_attr.json", "actors")) {
        // Every defined character gets an entry, which getCharacterStatus relies on.
        statuses_.try_emplace(characters_.emplace_back(definition).getName(), NothingRecorded);
    }
    listeners_.onReply<sf::UserInfoRequest>(this, &CharacterManager::onUserInfoRequest)
        .onReply<sf::SetCharacterListRequest>(this, &CharacterManager::onSetCharacterListRequest)
        .start();
    initialized_ = true;
}

const std::vector<Character>& CharacterManager::getCharacters() const {
    ENGINE_ASSERT(initialized_);
    return characters_;
}

const Character& CharacterManager::findCharacter(const std::string& name) const {
    ENGINE_ASSERT(initialized_);
    const auto found = std::ranges::find(characters_, name, &Character::getName);
    // An unknown name gives the first character, so the list must not be empty: at(0) would throw.
    return ENGINE_ASSERT(found != characters_.end()) ? *found : characters_.at(0);
}

const Character& CharacterManager::findCharacterById(int id) const {
    ENGINE_ASSERT(initialized_);
    const auto found = std::ranges::find(characters_, id, &Character::getId);
    return ENGINE_ASSERT(found != characters_.end()) ? *found : characters_.at(0);
}

const Character& CharacterManager::getCurrentCharacter() const {
    ENGINE_ASSERT(initialized_);
    return findCharacter(currentName_);
}

void CharacterManager::selectCharacter(const Character& character) {
    ENGINE_ASSERT(initialized_);
    currentName_ = character.getName();
    sf::Bridge::getInstance().sendRequest(sf::SelectCharacterRequest()
                                              .setName(DataManager::getInstance().getLoginName())
                                              .setCharacterName(currentName_));
}

void CharacterManager::addCharacter(const Character& character, AsyncManager::Callback callback) {
    ENGINE_ASSERT(initialized_);
    // Works on a copy: statuses_ itself changes only when the server's reply brings the new list,
    // so a refusal leaves nothing to undo.
    auto wanted = statuses_;
    wanted[character.getName()] = Gained;
    std::string list;
    for (const auto& [name, status] : wanted) {
        // The whole list is sent, not just the addition, without the characters that have nothing
        // recorded. With ann at 0 and bob at -1, adding cat sends "bob,-1;cat,-1;".
        if (status != NothingRecorded) {
            list += engine::format("%s,%d;", name, status);
        }
    }
    waiting_.send(sf::SetCharacterListRequest()
                      .setName(DataManager::getInstance().getLoginName())
                      .setCharacterList(list),
                  std::move(callback));
}

int CharacterManager::getCharacterStatus(const Character& character) const {
    ENGINE_ASSERT(initialized_);
    // Throws std::out_of_range for a character whose name has no entry.
    return statuses_.at(character.getName());
}

bool CharacterManager::isCharacterOwned(const Character& /*character*/) const {
    ENGINE_ASSERT(initialized_);
    return true;
}

void CharacterManager::parseCharacterList(const std::string& list) {
    // Merges rather than replaces: a character that the list doesn't name keeps its status.
    for (const auto& [name, status] : parseCharacterStatus(list)) {
        statuses_[name] = status;
    }
}

void CharacterManager::onUserInfoRequest(const sf::Params& params) {
    ENGINE_ASSERT(initialized_);
    if (const sf::Params user = params->GetSFSObject("user")) {
        // A reply without a character name keeps the present selection.
        currentName_ = user->GetUtfString("charname").value_or(currentName_);
        parseCharacterList(user->GetUtfString("charlist").value_or(""));
    }
}

void CharacterManager::onSetCharacterListRequest(const sf::Params& params) {
    const sf::SetCharacterListRequest::Parser reply(params);
    if (reply.success()) {
        // The list is taken over before the callback runs, so that the callback already sees the
        // new statuses.
        parseCharacterList(reply.getCharacterList());
    }
    // Done on failure too: the callback then gets false, and does not stay waiting.
    waiting_.pop(reply.getId(), reply.success());
}

} // namespace vorlisk
