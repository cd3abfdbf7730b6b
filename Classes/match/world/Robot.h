#pragma once

#include "match/world/BotMoves.h"
#include "match/world/Player.h"

#include <future>
#include <span>

namespace vorlisk {

class MoveSearch;

/// The computer's player. It does not plan: wherever it comes to stand, the level's "GoalPos" layer
/// names a move, which it plays as a script of the same inputs that a person gives.
class Robot : public Player {
public:
    /// The gid of a guidance tile is its move's number plus this.
    static constexpr int GuidanceGidOffset = 4;

    /// A part of a script: the same keys for so many ticks.
    struct Hold {
        actMove keys = actMove::None;
        int ticks = 0;
    };

    static Robot* create(const std::string& characterName, engine::Vec2 position, MyMap* map);
    bool initWithName(const std::string& characterName, engine::Vec2 position, MyMap* map);

    /// Sets the input for this tick: the script's next keys or, on the ground, a new move.
    void steer();
    /// Starts a move in place of the one being played. The very first request does nothing.
    void DoMove(mctsMove move);
    void DoActMove(actMove keys);
    void loadMove(std::span<const Hold> table);
    bool isRunningScript() const { return isRunning_; }
    /// Whether a jump from here would hit a brick that can be broken.
    bool isBrickOnTop() const;

    // The tree search, which can choose a move where a level has no guidance.

    void setGoalPath(std::vector<engine::Vec2> points) { goalPath_ = std::move(points); }
    mctsMove mcts_doing() const;
    /// Starts the same search on another thread. Destroying the bot waits for it.
    void searchTree();
    std::future<mctsMove>& getSearch() { return search_; }
    /// Lets a search run on, but makes the bot ignore the next move request.
    void stopSearch();

protected:
    void doUpdate(float dt) override;

private:
    mctsMove chooseMove() const;
    MoveSearch prepareSearch() const;

    std::vector<actMove> script_;
    std::size_t index_ = 0;
    bool isRunning_ = false;
    bool isArmed_ = false;

    std::vector<engine::Vec2> goalPath_;
    std::future<mctsMove> search_;
};

} // namespace vorlisk
