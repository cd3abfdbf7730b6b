// The tick of a round: the clock, the players, the verdict, the objects and the camera.

#include "match/PlayScreen.h"

#include "common/Shapes.h"
#include "common/Texts.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/Stage.h"
#include "interfaces/nodes/PlayerInfoView.h"
#include "match/world/Item.h"
#include "smartfox/SFRoomManager.h"

#include <algorithm>

namespace vorlisk {
namespace {

using engine::Vec2;

/// The player stops running this near to the finger.
constexpr float ArrivalDistance = 10;
/// In points a tick.
constexpr float CameraSpeed = 8;

/// Keeps the window on the map along one axis. On a map that is too small, its far edge holds.
float keepOnMap(float center, float window, float map) {
    return std::min(std::max(center, window / 2), map - window / 2);
}

bool isIn(ObjectState state, const MySprite* object) {
    return object->getState() == state;
}

} // namespace

void PlayScreen::beginSimulation() {
    ENGINE_ASSERT(state_ != State::Simulating);
    elapsedTime_ = 0;
    state_ = State::Simulating;
    controller_->setEnabled(true);
    schedule(StepKey, engine::StepSeconds, [this](float dt) { simulate(dt); });
    beginSendingData();
}

void PlayScreen::endSimulation() {
    ENGINE_ASSERT(state_ == State::Simulating);
    endSendingData();
    unschedule(StepKey);
    controller_->setEnabled(false);
}

void PlayScreen::simulate(float dt) {
    ENGINE_ASSERT(state_ == State::Simulating);
    myInfoView_->setScore(getMyPlayer()->getScore());
    opponentInfoView_->setScore(getOpponentPlayer()->getScore());

    elapsedTime_ += dt;
    showTimeLeft(timeLimit_ - elapsedTime_);
    if (elapsedTime_ >= timeLimit_) {
        std::ranges::for_each(players_, &Player::timeOut);
    }

    updatePlayers(dt);
    if (checkEndRound()) {
        endSimulation();
        return;
    }
    processInputs();
    updateObjects(dt);
    lookAt(getMyPlayer()->getPosition(), true);
    getMyPlayer()->autoStopJumpAttack();
}

void PlayScreen::showTimeLeft(float seconds) {
    timeLabel_->setString(engine::format("%.1f", std::max(seconds, 0.0f)));
}

void PlayScreen::updatePlayers(float dt) {
    if (isIn(ObjectState::TimedOut, getMyPlayer())) {
        timeLabel_->setString(translate("time_out"));
    } else {
        getMyPlayer()->onUpdate(dt);
    }

    Player* opponent = getOpponentPlayer();
    if (!opponentPlaying_) {
        if (!isIn(ObjectState::TimedOut, opponent)) {
            opponentInfoView_->setDisplayName(translate("out_of_room"));
        }
    } else if (mode_ == GameMode::Bot) {
        opponent->onUpdate(dt);
    } else {
        opponent->onOtherUpdate(dt);
    }
}

// The verdict. It is only a proposal: the round ends with the one that the server passes on.

bool PlayScreen::checkEndRound() {
    std::optional<MatchResult> result = judgeByTime();
    if (!result) {
        result = judgeByGoal();
    }
    if (result) {
        sendRoundResult(*result);
    }
    return result.has_value();
}

std::optional<MatchResult> PlayScreen::judgeByTime() const {
    if (!isIn(ObjectState::TimedOut, getMyPlayer()) ||
        (opponentPlaying_ && !isIn(ObjectState::TimedOut, getOpponentPlayer()))) {
        return std::nullopt;
    }
    const int mine = getMyPlayer()->getScore();
    const int theirs = getOpponentPlayer()->getScore();
    return mine == theirs ? MatchResult::Draw
                          : (mine > theirs ? MatchResult::Win : MatchResult::Lose);
}

/// Each client sees its own player ahead of time, so only player 1's view counts while it is there.
/// Once it has left, player 2 would hang on the star until the time is up, and might still lose.
std::optional<MatchResult> PlayScreen::judgeByGoal() const {
    const bool isReferee = me_.id == 1;
    if (isIn(ObjectState::AtGoal, getMyPlayer()) &&
        (isReferee || !rooms().getRoomHelper().isOpponentPlaying())) {
        return MatchResult::Win;
    }
    if (isReferee && isIn(ObjectState::AtGoal, getOpponentPlayer())) {
        return MatchResult::Lose;
    }
    return std::nullopt;
}

// The rest of the tick

void PlayScreen::processInputs() {
    Player* player = getMyPlayer();
    const float distance =
        std::abs(player->getPosition().x - controller_->getDestinationPosition());
    player->getInput().left = controller_->isSwipingLeft() && distance > ArrivalDistance;
    player->getInput().right = controller_->isSwipingRight() && distance > ArrivalDistance;
}

/// Player 2 only follows their reports, so they stand still once player 1 has left.
bool PlayScreen::runsTheObjects() const {
    return me_.id == 1;
}

void PlayScreen::updateObjects(float dt) {
    const auto update = runsTheObjects() ? &MySprite::onUpdate : &MySprite::onOtherUpdate;
    for (MySprite* object : objects_) {
        if (!isIn(ObjectState::Gone, object)) {
            (object->*update)(dt);
        }
    }
    for (Item* item : items_) {
        (item->*update)(dt);
    }
    updateProjectiles(dt);
}

void PlayScreen::updateProjectiles(float dt) {
    for (std::size_t index = 0; index < projectiles_.size();) {
        MySprite* projectile = projectiles_[index];
        if (isIn(ObjectState::Gone, projectile)) {
            projectiles_[index] = projectiles_.back();
            projectiles_.pop_back();
            projectile->removeFromParent();
        } else {
            projectile->onUpdate(dt);
            ++index;
        }
    }
}

void PlayScreen::lookAt(Vec2 point, bool smooth) {
    const engine::Size window = engine::stage().getWindowSize();
    const engine::Size map = map_->getMapSize();
    const Vec2 target = window.center() - Vec2{keepOnMap(point.x, window.width, map.width),
                                               keepOnMap(point.y, window.height, map.height)};
    const Vec2 current = worldNode_->getPosition();
    const bool glides = smooth && current.distanceTo(target) >= CameraSpeed;
    worldNode_->setPosition(glides ? PointFromEndOfLine(target, current, -CameraSpeed) : target);
}

} // namespace vorlisk
