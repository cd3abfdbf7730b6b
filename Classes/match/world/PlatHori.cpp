/*
 * Moves a platform sideways and settles, tick by tick, who stands on it. After the first usable
 * report, or at once in the tutorial, a tick advances syncPosition_, moves the drawn position
 * after it and keeps the difference as dx. That dx carries the riders of the previous tick, who
 * are then released and taken on again if they still touch the platform. A rider simulated here is
 * lifted onto the top and may jump a little later, while the other client's player is merely held
 * between the edges. Spike sources follow at fixed offsets.
 */
#include "match/world/PlatHori.h"

#include "QXCreateInstance.h"
#include "common/GameData.h"
#include "common/Shapes.h"
#include "engine/core/Assert.h"
#include "engine/core/Format.h"
#include "engine/scene/Stage.h"
#include "match/world/LevelObject.h"

#include <algorithm>

namespace vorlisk {

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float SlowPlatformSpeed = 75;
constexpr float FastPlatformSpeed = 120;
constexpr float PauseSeconds = 0.5f;
/// How long after landing a rider can jump again.
constexpr float FootingSeconds = 0.2f;
/// An action with this tag lets the bot keep its keys down while it rides.
constexpr int BotKeepsKeysTag = 98;

// A remote rider's reports lag behind the platform, so it is given some slack.
constexpr float RemoteRiderMargin = 10;
constexpr float RemoteRiderHeightSlack = 4;

struct Range {
    float low;
    float high;

    constexpr bool contains(float value) const { return value >= low && value <= high; }
};

// When the bot jumps for a platform overhead: by its height, and by the gap to its near edge.
constexpr Range BoardingHeight{40, 100};
constexpr Range GapToMeet{40, 60};
constexpr Range GapToChase{8, 10};

float windowWidth() {
    return engine::stage().getWindowSize().width;
}

/// The x of the start and of the end of the way of a platform that is laid out so.
std::pair<float, float> findEnds(float left, float width, float mapWidth) {
    // Laid out left of the map, a platform crosses to the mirror image of its centre: left -96 and
    // width 64 on a map of 480 give -64 and 544.
    const float center = left + width / 2;
    if (left < 0) {
        return {center, mapWidth - center};
    }
    if (left > windowWidth()) {
        return {center, windowWidth() - center};
    }
    // On the screen the ends are the map's borders, and a platform in the left half sets off to
    // the right.
    return left < mapWidth / 2 ? std::pair{0.0f, mapWidth} : std::pair{mapWidth, 0.0f};
}

} // namespace

PlatHori* PlatHori::create(const engine::ValueMap& properties, MyMap* map, const Rivals& rivals) {
    const LevelObject object(properties, *map);
    const Vec2 corner = object.getOrigin();
    const int tiles = MyMap::tilePosFromLocation({object.getRect().size.width, 0}).x;
    if (!ENGINE_ASSERT(object.has({"x", "y"}) && tiles >= 1 && tiles <= map->getColumns())) {
        return nullptr;
    }
    const auto [startX, endX] =
        findEnds(corner.x, tiles * MyMap::TileSize, map->getMapSize().width);
    return qx::createInstance<PlatHori>(&PlatHori::initWithPos, tiles, corner,
                                        Vec2{startX, corner.y}, Vec2{endX, corner.y}, map, rivals,
                                        object.getType() == "fast");
}

bool PlatHori::initWithPos(int tiles, Vec2 position, Vec2 start, Vec2 end, MyMap* map,
                           const Rivals& rivals, bool fast) {
    if (!MySprite::init("", map)) {
        return false;
    }
    kind_ = ObjectKind::Platform;
    rivals_ = rivals;
    isFast_ = fast;
    start_ = start;
    end_ = end;
    setDirection(start.x < end.x ? NMDirect::Right : NMDirect::Left);
    setContentSize({tiles * MyMap::TileSize, MyMap::TileSize});
    placeAt(position + getContentSize().center());
    addSprite(tiles);
    return true;
}

void PlatHori::addSprite(int tiles) {
    const std::string frame = engine::format("%s_platform.png", map_->getTheme());
    for (int column = 0; column < tiles; ++column) {
        if (Sprite* piece = Sprite::createWithSpriteFrameName(frame)) {
            piece->setPosition(MyMap::LocationFromTilePos({column, 0}));
            addChild(piece);
        }
    }
}

void PlatHori::addSpikeSource(SpikeSource* source) {
    source->setPlatform(this);
    cargo_.push_back({source, source->getPhysicPosition() - getPosition()});
}

void PlatHori::onUpdate(float dt) {
    if (!isSynced_ && !Singleton<GameData>::get().tutorial) {
        startFromReport();
        return;
    }
    onUpdateHori(dt);
    // Taken before setPosition closes the difference; it is 0 while the platform pauses or turns.
    const float dx = syncPosition_.x - getPosition().x;
    setPosition(syncPosition_);

    checkWithPlayer(dx, rivals_.getLocal());
    if (Robot* bot = rivals_.getBot()) {
        checkWithRobot(dx, *bot);
    } else {
        checkWithOpponent(rivals_.getOther());
    }
    for (const Cargo& cargo : cargo_) {
        cargo.source->setPhysicPosition(getPosition() + cargo.offset);
    }
    settleLandings(dt);
}

// Moving

/// A platform's action code is its direction.
void PlatHori::setDirection(NMDirect direction) {
    direction_ = direction;
    actionCode_ = static_cast<animType>(direction);
    // Keeps end_ ahead of the platform: with ends 0 and 480, turning left swaps them to 480 and 0,
    // so that arrival is tested against 0.
    if ((end_.x - start_.x) * signOf(direction) < 0) {
        std::swap(start_, end_);
    }
}

void PlatHori::startFromReport() {
    const auto reported = static_cast<NMDirect>(serverAction_);
    if (hasServerInfo_ && (reported == NMDirect::Left || reported == NMDirect::Right)) {
        isSynced_ = true;
        setDirection(reported);
        placeAt(serverPosition_);
    }
    hasServerInfo_ = false;
}

void PlatHori::onUpdateHori(float dt) {
    if (pauseSeconds_ > 0) {
        // The tick that uses up the pause still does not move: at a dt of 0.125, four ticks pass
        // and the fifth moves.
        pauseSeconds_ -= dt;
        return;
    }
    const float sign = signOf(direction_);
    const float edge = syncPosition_.x + sign * getContentSize().width / 2;
    const bool hasArrived = isMovingLeft() ? edge <= end_.x : edge >= end_.x;
    // hasJustHitTile stands first because it also records whether the edge is in a tile; behind
    // the other test it would be skipped on arrival and leave isBlocked_ stale.
    if (!hasJustHitTile(edge) && !hasArrived) {
        syncPosition_.x += sign * (isFast_ ? FastPlatformSpeed : SlowPlatformSpeed) * dt;
        return;
    }

    pauseSeconds_ = PauseSeconds;
    const bool hasLeftScreen =
        isMovingLeft() ? edge < -MyMap::TileSize : edge > windowWidth() + MyMap::TileSize;
    // A platform that has crossed the screen begins again at its start. One stopped by a wall on
    // the screen, or by the map's border, turns round instead.
    if (hasLeftScreen) {
        syncPosition_.x = start_.x;
    } else {
        setDirection(opposite(direction_));
    }
}

bool PlatHori::hasJustHitTile(float edge) {
    const TilePos tile = MyMap::tilePosFromLocation({edge, syncPosition_.y});
    // Counts just the step from free to blocked, so a platform whose edge is still in the tile can
    // move on instead of turning again.
    const bool wasBlocked = std::exchange(isBlocked_, map_->whatTileNoBorderIs(tile) != gid::Empty);
    return isBlocked_ && !wasBlocked;
}

// Riders. Each tick lets go of them, and takes back those who are still on board.

/// False for a player who rides another platform, and is none of this one's business.
bool PlatHori::releaseRider(Player& player) {
    if (player.getPlatform() == this) {
        player.setPlatform(nullptr);
    }
    return !player.getPlatform();
}

void PlatHori::checkWithPlayer(float dx, Player& player) {
    const Rect body = player.collisionPlatForm();
    if (player.getPlatform() == this) {
        carry(player, dx);
    }
    const Rect platform = getMyRect();
    if (!releaseRider(player) || !body.intersects(platform)) {
        return;
    }

    const engine::Size overlap = RectIntersection(body, platform).size;
    // The platform is one tile high, so this means that the feet are below its underside: the body
    // is pushed out sideways and stops rising, but keeps falling. Otherwise it is lifted by the
    // overlap, for example by 4 with the top at 100 and the feet at 96.
    if (platform.top() > body.bottom() + MyMap::TileSize) {
        const float push = body.left() < platform.left() ? -overlap.width : overlap.width;
        player.setDesiredPosition(player.getDesiredPosition() + Vec2{push, 0});
        player.setVelocity({0, std::min(player.getVelocity().y, 0.0f)});
    } else {
        player.landOn(this, overlap.height);
        landings_.push_back({&player, FootingSeconds});
    }
}

void PlatHori::carry(Player& rider, float dx) {
    if (rider.getKind() == ObjectKind::Bot && !rider.getActionByTag(BotKeepsKeysTag)) {
        rider.autoStopRun();
        rider.autoStopJumpAttack();
    }
    rider.setDesiredPosition(rider.getDesiredPosition() + Vec2{dx, 0});
}

// A rider lands anew on every tick, so these are counted down here and not run as actions.
void PlatHori::settleLandings(float dt) {
    // Half a tick of tolerance absorbs rounding: at a dt of 0.05 the tests see about 0.2, 0.15,
    // 0.1, 0.05 and 0, and the last is due.
    const auto isDue = [=](const Landing& landing) { return landing.secondsUntilJump < dt / 2; };
    for (const Landing& landing : landings_) {
        // A landing that falls due in the air is dropped without giving the jump back.
        if (isDue(landing) && landing.player->isOnGround()) {
            landing.player->allowJump();
        }
    }
    std::erase_if(landings_, isDue);
    for (Landing& landing : landings_) {
        landing.secondsUntilJump -= dt;
    }
}

void PlatHori::checkWithRobot(float dx, Robot& bot) {
    const bool ridesAnother = bot.getPlatform() && bot.getPlatform() != this;
    if (!bot.isRunningScript() && (bot.isOnGround() || ridesAnother)) {
        if (const auto move = findBoardingMove(bot)) {
            bot.DoMove(*move);
        }
    }
    checkWithPlayer(dx, bot);
}

std::optional<mctsMove> PlatHori::findBoardingMove(const Robot& bot) const {
    const Vec2 offset = getPosition() - bot.collisionPlatForm().origin;
    if (offset.y <= BoardingHeight.low || offset.y > BoardingHeight.high) {
        return std::nullopt;
    }
    // Coming means to the left and moving right, or the reverse. A platform 64 wide with its
    // centre 82 to the right has a gap of 50: the bot jumps to meet it if it moves left, but waits
    // if it moves away, since a leap after it needs a gap of 8 to 10.
    const bool isToTheLeft = offset.x < 0;
    const bool isComing = isToTheLeft != isMovingLeft();
    const float gap = std::abs(offset.x) - getContentSize().width / 2;
    if (isComing && GapToMeet.contains(gap)) {
        return isToTheLeft ? mctsMove::JumpLeft : mctsMove::JumpRight;
    }
    if (!isComing && GapToChase.contains(gap)) {
        return isToTheLeft ? mctsMove::LongLeapLeft : mctsMove::LongLeapRight;
    }
    return std::nullopt;
}

void PlatHori::checkWithOpponent(Player& player) {
    const Rect body = player.getMyRectForPlat();
    const Rect platform = getMyRect();
    if (player.getPlatform() == this) {
        const float x = player.getPosition().x;
        // On a platform from 100 to 164, a rider at 170 is held at 154. If the platform were
        // narrower than both margins, the left bound would win, where std::clamp would be
        // undefined.
        player.setPositionX(std::max(std::min(x, platform.right() - RemoteRiderMargin),
                                     platform.left() + RemoteRiderMargin));
    }
    if (!releaseRider(player)) {
        return;
    }
    const Rect widened{platform.left() - RemoteRiderMargin, platform.bottom(),
                       platform.size.width + 2 * RemoteRiderMargin, platform.size.height};
    // The slack sideways is 10 points, but the feet must be within 4 of the top: at a top of 50,
    // feet at 47 board and feet at 45 do not.
    if (body.intersects(widened) &&
        std::abs(platform.top() - body.bottom()) <= RemoteRiderHeightSlack) {
        player.setPlatform(this);
    }
}

} // namespace vorlisk
