#pragma once

#include "common/AsyncManager.h"
#include "common/Character.h"
#include "common/ServerListeners.h"

namespace vorlisk {

/// The roster of characters, the player's choice among them, and the server's status of each.
class CharacterManager {
public:
    static CharacterManager& getInstance();

    /// Throws DefinitionError.
    void initialize();

    const std::vector<Character>& getCharacters() const;
    /// An opponent chooses the name, so one that is unknown gives the first character.
    const Character& findCharacter(const std::string& name) const;
    const Character& findCharacterById(int id) const;

    const Character& getCurrentCharacter() const;
    void selectCharacter(const Character& character);

    /// Asks the server to record that the player has gained the character.
    void addCharacter(const Character& character, AsyncManager::Callback callback);
    int getCharacterStatus(const Character& character) const;
    /// The roster is open to everybody, whatever the statuses say.
    bool isCharacterOwned(const Character& character) const;

    /// Merges a list of the form "name,status;" into the statuses.
    void parseCharacterList(const std::string& list);
    void onUserInfoRequest(const sf::Params& params);
    void onSetCharacterListRequest(const sf::Params& params);

private:
    CharacterManager() = default;

    bool initialized_ = false;
    std::vector<Character> characters_;
    std::string currentName_ = "Peter";
    std::map<std::string, int> statuses_;
    AsyncManager waiting_;
    ServerListeners listeners_;
};

} // namespace vorlisk
