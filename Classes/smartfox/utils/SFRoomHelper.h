#pragma once

#include "smartfox/SFTypes.h"

#include <map>
#include <string>

namespace sf {

/// Reads one room as it is at the moment of each call. A missing text or medal writes an assertion
/// line and reads as its fallback; so does everything of a helper over no room.
class RoomHelper {
public:
    explicit RoomHelper(const RoomPtr& room) : room_(room) {}

    std::string getRoomName() const;
    std::string getMapName() const;
    /// The rating of the room's creator, or -1.
    int getMedal() const;

    std::string getLoginName(int player) const;
    std::string getNickname(int player) const;
    std::string getCharacterName(int player) const;
    int getMedal(int player) const;

    bool isReady(int player, int round) const;
    /// Whether both players are ready.
    bool isReady(int round) const;
    bool isOpponentPlaying() const;
    bool isJoinable() const;
    bool isRanking() const;

    std::map<std::string, std::string> getVariables() const { return {}; }

private:
    boost::shared_ptr<Sfs2X::Entities::Variables::RoomVariable> find(const std::string& name) const;
    bool isSet(const std::string& name) const;

    RoomPtr room_;
};

} // namespace sf
