// What the two clients tell each other during a round. The server passes messages on as they came,
// so no id, tile or position in one can be trusted.

#include "match/PlayScreen.h"

#include "engine/core/Clock.h"
#include "match/world/Item.h"
#include "smartfox/SFBridge.h"
#include "smartfox/SFRoomManager.h"
#include "smartfox/requests/SFMatchRequests.h"

#include <algorithm>

namespace vorlisk {
namespace {

using engine::Vec2;

constexpr const char* SendKey = "__sending_data";
/// At best one step starts a batch, and the next collects it.
constexpr int StepsPerBatch = 2;

template <class Request>
Request& append(std::vector<std::unique_ptr<sf::IRequest>>& batch) {
    // The reference stays valid when the batch grows, because the vector moves only the pointers
    // and not the requests. It lasts as long as the batch does.
    return static_cast<Request&>(*batch.emplace_back(std::make_unique<Request>()));
}

void send(const sf::IRequest& request) {
    sf::Bridge::getInstance().sendRequest(request);
}

template <class Object>
Object* findById(const std::vector<Object*>& objects, int id) {
    // An id that no object has gives null, which callers must expect, since ids arrive in
    // messages.
    const auto found = std::ranges::find(objects, id, &Object::getObjectId);
    return found == objects.end() ? nullptr : *found;
}

template <class Parser>
Vec2 positionOf(const Parser& message) {
    return {message.getX(), message.getY()};
}

} // namespace

// Sending

void PlayScreen::beginSendingData() {
    // Starting from zero makes the first step of every round one that loops the reports back.
    sendSteps_ = 0;
    schedule(SendKey, engine::StepSeconds, [this](float) { sendData(); });
}

void PlayScreen::endSendingData() {
    // This stops new batches only. One that is already in flight goes on, and waitForSendTask
    // waits for it.
    unschedule(SendKey);
}

/// With one batch in flight at a time, a slow link lowers the rate and never holds up the tick.
void PlayScreen::sendData() {
    // Counted in steps and not in batches, so that the round does not depend on a thread's timing.
    if (sendSteps_++ % StepsPerBatch == 0 && runsTheObjects() && mode_ == GameMode::Bot) {
        loopBackObjects();
    }
    // The future stays valid until get() collects it, which would also rethrow an exception from
    // the task. Both outcomes end this step, so on a fast link step 0 sends, step 1 collects and
    // step 2 sends again. On a slow one the steps in between send nothing.
    if (sendTask_.valid()) {
        if (sendTask_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            sendTask_.get();
        }
        return;
    }

    // The requests are filled in here because they read the players, the map and the objects,
    // which belong to the main thread. The task owns the finished batch and captures nothing of
    // the screen.
    Batch batch;
    sendPlayerPositionData(batch);
    sendBrokenTileData(batch);
    sendCrackedTileData(batch);
    sendObjectPositionData(batch);
    sendTask_ = std::async(std::launch::async, [batch = std::move(batch)] {
        for (const auto& request : batch) {
            send(*request);
        }
    });
}

void PlayScreen::waitForSendTask() const {
    if (sendTask_.valid()) {
        // It waits without collecting, so the future stays valid and a later sendData still picks
        // it up.
        sendTask_.wait();
    }
}

void PlayScreen::sendPlayerPositionData(Batch& batch) const {
    const Player* player = getMyPlayer();
    append<sf::UpdatePlayerRequest>(batch)
        .setPlayerId(me_.id)
        .setAnimation(static_cast<int>(player->getReportedAction()))
        .setIsAttacking(player->isAttacking())
        .setIsBlocking(player->isBlocking())
        .setScore(player->getScore())
        .setX(player->getPosition().x)
        .setY(player->getPosition().y)
        .setDirection(static_cast<int>(player->getDirect()));
}

void PlayScreen::sendBrokenTileData(Batch& batch) {
    // The tile is taken off the map's list before the mode is tested, so that the list is emptied
    // in a bot match too, where nobody needs the message. One batch carries one broken tile at
    // most, and the next tile waits for the next batch.
    if (const auto tile = map_->popBrokenTile(); tile && mode_ != GameMode::Bot) {
        // The flag comes from how the player is drawn, and the other client hands it on to
        // breakTheBrick.
        const bool isMirrored = getMyPlayer()->getScaleX() < 0;
        append<sf::BreakTileRequest>(batch).setX(tile->x).setY(tile->y).setIsRight(isMirrored);
    }
}

void PlayScreen::sendCrackedTileData(Batch& batch) {
    // As with broken tiles, the tile is taken in every mode but sent only in a match between
    // people.
    if (const auto tile = map_->popCrackedTile(); tile && mode_ != GameMode::Bot) {
        append<sf::CrackTileRequest>(batch).setX(tile->x).setY(tile->y);
    }
}

void PlayScreen::sendObjectPositionData(Batch& batch) const {
    // Only the client that runs the objects may report them, or the two would overwrite each
    // other's positions. A bot match uses loopBackObjects instead.
    if (!runsTheObjects() || mode_ == GameMode::Bot) {
        return;
    }
    auto& request = append<sf::UpdateObjectRequest>(batch);
    for (const MySprite* object : objects_) {
        request.addObject(sf::ObjectInfo()
                              .setId(object->getObjectId())
                              .setAction(static_cast<int>(object->getReportedAction()))
                              .setX(object->getSyncPosition().x)
                              .setY(object->getSyncPosition().y));
    }
}

/// Objects are drawn from their reports even where they are simulated. This does for a bot match
/// what the server does for two clients.
void PlayScreen::loopBackObjects() {
    for (MySprite* object : objects_) {
        object->updateServerInfo(object->getReportedAction(), object->getSyncPosition());
    }
}

void PlayScreen::sendRoundResult(MatchResult result) const {
    sf::EndRoundRequest request;
    // The request starts as a draw, and a winner is then named by seat, because win and lose mean
    // opposite things on the two clients. If seat 1 reports its loss, it names seat 2, and seat 2
    // reads that as its own win.
    request.setRound(round_).setDraw();
    if (result != MatchResult::Draw) {
        request.setPlayerWin(result == MatchResult::Win ? me_.id : opponent_.id);
    }
    send(request);
}

void PlayScreen::sendRangedAttack(const MyActor& thrower, NMDirect direct,
                                  sf::RangedAttackType type) const {
    // The player id is really an object id, so it can name a creature as well. For a player it
    // equals the seat. It is sent at once and does not wait for a batch.
    send(sf::RangedAttackRequest()
             .setPlayerId(thrower.getObjectId())
             .setIsRight(direct == NMDirect::Right)
             .setType(type));
}

void PlayScreen::reportCatch(const Item& item) {
    // The position goes along even though the item vanishes, because the receiver drops an item
    // message whose position is not near the map.
    send(sf::UpdateItemRequest()
             .setObjectId(item.getObjectId())
             .setType(static_cast<int>(item.getItemType()))
             .setVisible(false)
             .setX(item.getPosition().x)
             .setY(item.getPosition().y));
}

// Receiving

void PlayScreen::listenForMessages() {
    const auto toLevel = [this](void (PlayScreen::*handler)(const sf::Params&)) {
        // The test runs for each message as it arrives, since the map can come and go while the
        // screen listens. Behind it the handlers may use the map and the opponent without checking
        // for null. The handler is copied, because toLevel has returned by then.
        return [this, handler](const sf::Params& params) {
            if (map_ && !isLastRoundStillHeard()) {
                (this->*handler)(params);
            }
        };
    };
    // The last two are registered without the level's test. A ready message has to get through
    // while the opponent is awaited, which is just when the test would drop it in later rounds.
    // Both compare the round number themselves.
    listeners_.onReply<sf::RangedAttackRequest>(toLevel(&PlayScreen::onRangedAttackRequest))
        .onReply<sf::UpdatePlayerRequest>(toLevel(&PlayScreen::onUpdatePlayerRequest))
        .onReply<sf::UpdateObjectRequest>(toLevel(&PlayScreen::onUpdateObjectRequest))
        .onReply<sf::UpdateItemRequest>(toLevel(&PlayScreen::onUpdateItemRequest))
        .onReply<sf::BreakTileRequest>(toLevel(&PlayScreen::onBreakTileRequest))
        .onReply<sf::CrackTileRequest>(toLevel(&PlayScreen::onCrackTileRequest))
        .onReply<sf::ReadyRequest>(this, &PlayScreen::onReadyRequest)
        .onReply<sf::EndRoundRequest>(this, &PlayScreen::onEndRoundRequest);
}

/// An opponent who has not said that it is ready may not know yet that the last round is over. Its
/// report from the star would win it this round too.
bool PlayScreen::isLastRoundStillHeard() const {
    // The first round has none before it, so nothing is held back there. From round 2 on, level
    // messages are dropped for as long as the opponent is awaited.
    return round_ > 1 && waitingForOpponent_;
}

/// The other client speaks for its own player and for the creatures, and for nothing else.
MyActor* PlayScreen::findThrower(int objectId) const {
    // On seat 1, id 2 is the opponent. Id 1, the player's own, matches no object either, since
    // those start at 3, and so gives null.
    if (objectId == opponent_.id) {
        return getOpponentPlayer();
    }
    MySprite* object = findById(objects_, objectId);
    return object && object->getKind() == ObjectKind::Creature ? static_cast<MyActor*>(object)
                                                               : nullptr;
}

void PlayScreen::onRangedAttackRequest(const sf::Params& params) {
    const sf::RangedAttackRequest::Parser message(params);
    const sf::RangedAttackType type = message.getType();
    const bool isDart = type == sf::RangedAttackType::Dart;
    MyActor* thrower = findThrower(message.getPlayerId());
    // An unknown type is reported, while an unknown thrower is passed over silently.
    if (!ENGINE_ASSERT(isDart || type == sf::RangedAttackType::Ball) || !thrower) {
        return;
    }

    const NMDirect direct = message.isRight() ? NMDirect::Right : NMDirect::Left;
    if (isDart) {
        throwDartInternal(*thrower, direct);
    } else if (thrower != getOpponentPlayer()) {
        throwBallInternal(*thrower, direct);
    } else {
        return;
    }
    thrower->changeDirect(direct);
    thrower->setMoveDirect(direct);
}

void PlayScreen::onUpdatePlayerRequest(const sf::Params& params) {
    const sf::UpdatePlayerRequest::Parser message(params);
    Player* opponent = getOpponentPlayer();
    opponent->setScore(message.getScore());
    opponent->setAttacking(message.isAttacking());
    // The number in the message could be any, so only the two known directions are applied.
    // Otherwise the opponent keeps facing the way it did.
    if (const auto direct = static_cast<NMDirect>(message.getDirection());
        direct == NMDirect::Left || direct == NMDirect::Right) {
        opponent->changeDirect(direct);
    }
    // Only the start of a block is taken from the message. A false here leaves the opponent's
    // blocking as it is.
    if (message.isBlocking()) {
        opponent->setBlocking(true);
    }
    opponent->updateServerInfo(static_cast<animType>(message.getAnimation()), positionOf(message));
}

void PlayScreen::onUpdateObjectRequest(const sf::Params& params) {
    const sf::UpdateObjectRequest::Parser message(params);
    for (const sf::ObjectInfo::Parser& report : message.getObjects()) {
        // A report with an unknown id is skipped, and the others in the same message still count.
        if (MySprite* object = findById(objects_, report.getId())) {
            object->updateServerInfo(static_cast<animType>(report.getAction()), positionOf(report));
        }
    }
}

void PlayScreen::onUpdateItemRequest(const sf::Params& params) {
    const sf::UpdateItemRequest::Parser message(params);
    Item* item = findById(items_, message.getObjectId());
    // A position too far off rejects the whole message, so the item keeps its state as well as its
    // place.
    if (!item || !map_->isNear(positionOf(message))) {
        return;
    }
    item->setPosition(positionOf(message));
    item->setVisible(message.isVisible());
    item->setState(message.isVisible() ? ObjectState::Active : ObjectState::Gone);
    // The type matters only for an item that is shown. A catch hides the item and leaves its type
    // alone.
    if (message.isVisible()) {
        item->changeItemType(static_cast<ItemType>(message.getType()));
    }
}

void PlayScreen::onBreakTileRequest(const sf::Params& params) {
    const sf::BreakTileRequest::Parser message(params);
    // These are tile coordinates, as the other client's map gave them, and not a position in the
    // world as in the item message.
    map_->breakTheBrick({message.getX(), message.getY()}, message.isRight());
}

void PlayScreen::onCrackTileRequest(const sf::Params& params) {
    const sf::CrackTileRequest::Parser message(params);
    map_->crackTheBrick({message.getX(), message.getY()});
}

void PlayScreen::onReadyRequest(const sf::Params& params) {
    // A message for another round, or one that comes outside the wait, is ignored. The room must
    // also confirm that the round is ready, so the message alone does not end the wait.
    if (sf::ReadyRequest::Parser(params).getRound() == round_ &&
        state_ == State::WaitingForOpponent && rooms().getRoomHelper().isReady(round_)) {
        endWaitingForOpponent();
    }
}

void PlayScreen::onEndRoundRequest(const sf::Params& params) {
    const sf::EndRoundRequest::Parser message(params);
    // A result counts once and only for the current round. One for round 1 that arrives in round 2
    // is dropped.
    if (message.getRound() != round_ || !awaitingResult_) {
        return;
    }
    stopRound();
    if (message.isDraw()) {
        endRound(MatchResult::Draw);
    } else {
        // The winner is compared with this client's seat, so a result that is neither a draw nor a
        // win for it is a loss.
        endRound(message.isPlayerWon(me_.id) ? MatchResult::Win : MatchResult::Lose);
    }
}

} // namespace vorlisk
