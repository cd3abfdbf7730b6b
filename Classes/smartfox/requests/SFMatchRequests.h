/*
 * Defines the messages that the two players exchange during a match, and the one that asks for a
 * room. A sender starts from the defaults, overwrites keys through chained setters, and build
 * turns them into the object to send. On arrival, the command is matched with RequestId and a
 * Parser reads all its fields in its constructor, then answers from its own copies. The key
 * strings are the link between the two sides, so a default, its setter and its parser must change
 * together. Parsers that read floats or the object list can throw, and checkMessage tries those
 * before the listeners run.
 */
#pragma once

#include "smartfox/SFRequest.h"
#include "smartfox/utils/SFUtils.h"

#include <string>
#include <vector>

namespace sf {

/// Answered by a room-add or a room-creation-error event.
class CreateRoomRequest : public Request<CreateRoomRequest> {
public:
    static inline const std::string RequestId = "vorlisk_create_room";

    // The defaults put every key in place, so a request still carries the ones whose setters were
    // left out: without setMedal, "medal" goes out as 0.
    CreateRoomRequest() : Request({{"roomName", ""}, {"mapName", ""}, {"medal", 0}}) {}

    // Like the other setters, it returns the request itself. A chain on a temporary must therefore
    // be used up within the same statement, as a reference kept from it would dangle.
    CreateRoomRequest& setRoomName(const std::string& roomName) {
        return set("roomName", roomName);
    }
    CreateRoomRequest& setMapName(const std::string& mapName) { return set("mapName", mapName); }
    CreateRoomRequest& setMedal(int medal) { return set("medal", medal); }
};

/// A player is ready for a round. Reaches both players.
class ReadyRequest : public Request<ReadyRequest> {
public:
    static inline const std::string RequestId = "vorlisk_ready";

    ReadyRequest() : Request({{"playerId", 0}, {"round", 0}}) {}

    ReadyRequest& setPlayerId(int playerId) { return set("playerId", playerId); }
    ReadyRequest& setRound(int round) { return set("round", round); }

    // Reads ints alone, which cannot fail, so checkMessage need not list this request. Adding a
    // text or float key here would change that.
    class Parser {
    public:
        explicit Parser(const Params& params)
            : playerId_(params->GetInt("playerId")), round_(params->GetInt("round")) {}

        int getPlayerId() const { return playerId_; }
        int getRound() const { return round_; }

    private:
        int playerId_;
        int round_;
    };
};

/// The result of a round. The first one for each round reaches both players.
class EndRoundRequest : public Request<EndRoundRequest> {
public:
    static inline const std::string RequestId = "vorlisk_end_round_request";

    // Until a result is set, the request declares a draw in round 0.
    EndRoundRequest() : Request({{"round", 0}, {"result", Draw}}) {}

    EndRoundRequest& setRound(int round) { return set("round", round); }
    // Stores 1 as the result, and the next setter stores 2. Both ids are valid, so neither call
    // can throw std::out_of_range.
    EndRoundRequest& setPlayer1Win() { return setPlayerWin(1); }
    EndRoundRequest& setPlayer2Win() { return setPlayerWin(2); }
    EndRoundRequest& setDraw() { return set("result", Draw); }
    /// Throws `std::out_of_range` for an id other than 1 or 2.
    EndRoundRequest& setPlayerWin(int playerId) { return set("result", getVictory(playerId)); }

    class Parser {
    public:
        explicit Parser(const Params& params)
            : round_(params->GetInt("round")), result_(params->GetInt("result")) {}

        int getRound() const { return round_; }
        // An unexpected result such as 7 makes this and both win checks false, so "not a draw"
        // does not prove that somebody won.
        bool isDraw() const { return result_ == Draw; }
        bool isPlayer1Won() const { return isPlayerWon(1); }
        bool isPlayer2Won() const { return isPlayerWon(2); }
        /// Throws `std::out_of_range` for an id other than 1 or 2.
        bool isPlayerWon(int playerId) const { return result_ == getVictory(playerId); }

    private:
        int round_;
        int result_;
    };

private:
    // Must differ from the winners' codes, which are the player ids 1 and 2.
    static constexpr int Draw = 0;

    /// The result that says that this player won.
    static int getVictory(int playerId);
};

/// The state of the sender's player. Reaches the other player.
class UpdatePlayerRequest : public Request<UpdatePlayerRequest> {
public:
    static inline const std::string RequestId = "vorlisk_update_player";

    // The message carries the whole state, not the changes: a sender that skips setScore reports a
    // score of 0, not an unchanged one.
    UpdatePlayerRequest()
        : Request({{"i", 0},
                   {"a", 0},
                   {"t", false},
                   {"b", false},
                   {"s", 0},
                   {"x", 0.0f},
                   {"y", 0.0f},
                   {"d", 0}}) {}

    // The short keys have a meaning only within their command: "t" is the attack flag here but the
    // type in UpdateItemRequest, and "i" is a player here but an object there.
    UpdatePlayerRequest& setPlayerId(int playerId) { return set("i", playerId); }
    UpdatePlayerRequest& setAnimation(int animation) { return set("a", animation); }
    UpdatePlayerRequest& setIsAttacking(bool attacking) { return set("t", attacking); }
    UpdatePlayerRequest& setIsBlocking(bool blocking) { return set("b", blocking); }
    UpdatePlayerRequest& setScore(int score) { return set("s", score); }
    UpdatePlayerRequest& setX(float x) { return set("x", x); }
    UpdatePlayerRequest& setY(float y) { return set("y", y); }
    UpdatePlayerRequest& setDirection(int direction) { return set("d", direction); }

    class Parser {
    public:
        // Reading x and y can throw, unlike the ints and bools, which is why checkMessage lists
        // this request.
        explicit Parser(const Params& params)
            : playerId_(params->GetInt("i")), animation_(params->GetInt("a")),
              attacking_(params->GetBool("t")), blocking_(params->GetBool("b")),
              score_(params->GetInt("s")), x_(Utils::requireFinite(params, "x")),
              y_(Utils::requireFinite(params, "y")), direction_(params->GetInt("d")) {}

        int getPlayerId() const { return playerId_; }
        int getAnimation() const { return animation_; }
        bool isAttacking() const { return attacking_; }
        bool isBlocking() const { return blocking_; }
        int getScore() const { return score_; }
        float getX() const { return x_; }
        float getY() const { return y_; }
        int getDirection() const { return direction_; }

    private:
        int playerId_;
        int animation_;
        bool attacking_;
        bool blocking_;
        int score_;
        float x_;
        float y_;
        int direction_;
    };
};

/// The state of one moving object of the world.
class ObjectInfo {
public:
    // Chains like a request's setter, but an ObjectInfo is no request: it has no command of its
    // own and travels inside an UpdateObjectRequest.
    ObjectInfo& setId(int id) {
        id_ = id;
        return *this;
    }
    ObjectInfo& setAction(int action) {
        action_ = action;
        return *this;
    }
    ObjectInfo& setX(float x) {
        x_ = x;
        return *this;
    }
    ObjectInfo& setY(float y) {
        y_ = y;
        return *this;
    }

    class Parser {
    public:
        // Reads one element of the list. Its four keys must match those that
        // UpdateObjectRequest::build writes.
        explicit Parser(const Params& params)
            : id_(params->GetInt("i")), action_(params->GetInt("a")),
              x_(Utils::requireFinite(params, "x")), y_(Utils::requireFinite(params, "y")) {}

        int getId() const { return id_; }
        int getAction() const { return action_; }
        float getX() const { return x_; }
        float getY() const { return y_; }

    private:
        int id_;
        int action_;
        float x_;
        float y_;
    };

private:
    // There are no getters on the sending side, so build reads the fields directly.
    friend class UpdateObjectRequest;

    // An object with only its id set goes out with action 0 at position 0, 0.
    int id_ = 0;
    int action_ = 0;
    float x_ = 0.0f;
    float y_ = 0.0f;
};

/// The states of the moving objects, which player 1 simulates. Reaches both players.
class UpdateObjectRequest : public Request<UpdateObjectRequest> {
public:
    static inline const std::string RequestId = "vorlisk_update_object";

    // Stores a copy, so later changes to the argument do not reach the request. Two objects with
    // the same id are both kept, in the order added.
    UpdateObjectRequest& addObject(const ObjectInfo& object);

    // Overridden because the list lives in objects_, outside the fields that the base writes. With
    // no objects added, "objects" is sent as an empty array.
    Params build() const override;

    class Parser {
    public:
        // Succeeds or fails as a whole: if the third of five objects cannot be read, the exception
        // discards the first two as well.
        explicit Parser(const Params& params);

        // Refers into this parser, so keep the parser in a variable while looping; the list of a
        // temporary one may be gone before the first step.
        const std::vector<ObjectInfo::Parser>& getObjects() const { return objects_; }

    private:
        std::vector<ObjectInfo::Parser> objects_;
    };

private:
    std::vector<ObjectInfo> objects_;
};

/// A pickup has changed. Reaches the other player.
class UpdateItemRequest : public Request<UpdateItemRequest> {
public:
    static inline const std::string RequestId = "vorlisk_update_item";

    // A pickup is reported as hidden unless setVisible(true) is called.
    UpdateItemRequest() : Request({{"i", 0}, {"t", 0}, {"v", false}, {"x", 0.0f}, {"y", 0.0f}}) {}

    UpdateItemRequest& setObjectId(int objectId) { return set("i", objectId); }
    UpdateItemRequest& setType(int type) { return set("t", type); }
    UpdateItemRequest& setVisible(bool visible) { return set("v", visible); }
    UpdateItemRequest& setX(float x) { return set("x", x); }
    UpdateItemRequest& setY(float y) { return set("y", y); }

    class Parser {
    public:
        explicit Parser(const Params& params)
            : objectId_(params->GetInt("i")), type_(params->GetInt("t")),
              visible_(params->GetBool("v")), x_(Utils::requireFinite(params, "x")),
              y_(Utils::requireFinite(params, "y")) {}

        int getObjectId() const { return objectId_; }
        int getType() const { return type_; }
        bool isVisible() const { return visible_; }
        float getX() const { return x_; }
        float getY() const { return y_; }

    private:
        int objectId_;
        int type_;
        bool visible_;
        float x_;
        float y_;
    };
};

/// The brick at a column and row has broken. Reaches the other player.
class BreakTileRequest : public Request<BreakTileRequest> {
public:
    static inline const std::string RequestId = "vorlisk_break_tile";

    // Here x and y are ints that pick a tile, unlike the float positions under the same keys in
    // UpdateItemRequest.
    BreakTileRequest() : Request({{"x", 0}, {"y", 0}, {"isRight", false}}) {}

    BreakTileRequest& setX(int x) { return set("x", x); }
    BreakTileRequest& setY(int y) { return set("y", y); }
    BreakTileRequest& setIsRight(bool right) { return set("isRight", right); }

    class Parser {
    public:
        explicit Parser(const Params& params)
            : x_(params->GetInt("x")), y_(params->GetInt("y")), right_(params->GetBool("isRight")) {
        }

        int getX() const { return x_; }
        int getY() const { return y_; }
        bool isRight() const { return right_; }

    private:
        int x_;
        int y_;
        bool right_;
    };
};

/// The brick at a column and row has cracked. Reaches the other player.
class CrackTileRequest : public Request<CrackTileRequest> {
public:
    static inline const std::string RequestId = "vorlisk_crack_tile";

    // Names the tile as BreakTileRequest does, but carries no side.
    CrackTileRequest() : Request({{"x", 0}, {"y", 0}}) {}

    CrackTileRequest& setX(int x) { return set("x", x); }
    CrackTileRequest& setY(int y) { return set("y", y); }

    class Parser {
    public:
        explicit Parser(const Params& params) : x_(params->GetInt("x")), y_(params->GetInt("y")) {}

        int getX() const { return x_; }
        int getY() const { return y_; }

    private:
        int x_;
        int y_;
    };
};

// The numbers travel in the message, so both clients must agree on them: keep the existing values
// and give a new type a new number.
enum class RangedAttackType { Dart = 0, Ball = 1 };

/// A player has thrown a dart, or a creature a ball. Reaches the other player.
class RangedAttackRequest : public Request<RangedAttackRequest> {
public:
    static inline const std::string RequestId = "vorlisk_ranged_attack";

    // Type 0 is Dart, so without setType the message reports a dart.
    RangedAttackRequest() : Request({{"playerId", 0}, {"isRight", false}, {"type", 0}}) {}

    RangedAttackRequest& setPlayerId(int playerId) { return set("playerId", playerId); }
    RangedAttackRequest& setIsRight(bool right) { return set("isRight", right); }
    RangedAttackRequest& setType(RangedAttackType type) {
        return set("type", static_cast<int>(type));
    }

    class Parser {
    public:
        explicit Parser(const Params& params)
            : playerId_(params->GetInt("playerId")), right_(params->GetBool("isRight")),
              type_(params->GetInt("type")) {}

        int getPlayerId() const { return playerId_; }
        bool isRight() const { return right_; }
        /// The peer chose it, so it may be neither of the two.
        RangedAttackType getType() const { return static_cast<RangedAttackType>(type_); }

    private:
        int playerId_;
        bool right_;
        // Kept as the int that was received. A 5 becomes an enum value equal to neither Dart nor
        // Ball, so a switch over getType needs a default branch.
        int type_;
    };
};

} // namespace sf
