/*
 * Puts a pickup on a random empty tile and gives it to the player who touches it. Creation cuts
 * the area to the map and makes sure that an empty tile exists before one is drawn at random. Each
 * tick tests the local player and the bot; a catch hides the item, sets state_ to Gone so that
 * later ticks do nothing, credits the player and tells the host.
 */
#include "match/world/Item.h"

#include "QXCreateInstance.h"
#include "common/GameData.h"
#include "common/Numbers.h"
#include "common/Pictures.h"
#include "common/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Assert.h"
#include "engine/core/Random.h"
#include "match/world/WorldHost.h"

#include <algorithm>

namespace vorlisk {

namespace {

constexpr float CoinFrameSeconds = 0.15f;
constexpr int ScoreFontSize = 14;

} // namespace

Item* Item::create(ItemType type, TilePos areaFrom, TilePos areaTo, MyMap* map,
                   const Rivals& rivals) {
    return qx::createInstance<Item>(&Item::initWithName, type, areaFrom, areaTo, map, rivals);
}

bool Item::initWithName(ItemType type, TilePos areaFrom, TilePos areaTo, MyMap* map,
                        const Rivals& rivals) {
    if (!MySprite::init("trapitem", map)) {
        return false;
    }
    // No tile off the map is empty, so there is no need to look there.
    areaFrom_ = {std::max(areaFrom.x, 0), std::max(areaFrom.y, 0)};
    // On a map of 30 columns an area from 28 to 35 shrinks to 28 to 29. One wholly outside, from
    // 40 to 45, becomes 40 to 29, which hasEmptyTile() finds empty of tiles, so creation fails.
    areaTo_ = {std::min(areaTo.x, map->getColumns() - 1), std::min(areaTo.y, map->getRows() - 1)};
    // Must come before getRandomPos(), whose loop ends only when it draws an empty tile.
    if (!ENGINE_ASSERT(hasEmptyTile())) {
        return false;
    }
    kind_ = ObjectKind::Prop;
    rivals_ = rivals;
    changeItemType(type);
    placeAt(getRandomPos());
    return true;
}

bool Item::hasEmptyTile() const {
    for (int y = areaFrom_.y; y <= areaTo_.y; ++y) {
        for (int x = areaFrom_.x; x <= areaTo_.x; ++x) {
            if (map_->whatGidIs({x, y}) == gid::Empty) {
                return true;
            }
        }
    }
    return false;
}

engine::Vec2 Item::getRandomPos() const {
    TilePos tile;
    // Draws anew until the tile is free, so a nearly full area just takes more tries.
    do {
        tile = {engine::randomInt(areaFrom_.x, areaTo_.x),
                engine::randomInt(areaFrom_.y, areaTo_.y)};
    } while (map_->whatGidIs(tile) != gid::Empty);
    return MyMap::LocationFromTilePos(tile);
}

void Item::changeItemType(ItemType type) {
    switch (type) {
    case ItemType::Bonus:
        showPicture("bonus.png");
        break;
    case ItemType::Chest:
        showPicture("chest.png");
        break;
    case ItemType::Coin:
        runAnimCoin();
        break;
    default:
        // Returns before the assignment below, so the old type and its picture stay together.
        return;
    }
    itemType_ = type;
}

void Item::showPicture(const char* frame) {
    // A coin's animation repeats forever and would soon replace the new picture.
    stopAllActions();
    setSpriteFrameName(frame);
}

void Item::runAnimCoin() {
    showPicture("coin_1.png");
    engine::Animation* spin = createAnimation("coin");
    spin->setFrameDelay(CoinFrameSeconds);
    runAction(engine::action::forever(engine::action::animate(spin)));
}

void Item::setScore(int score) {
    score_ = score;
    // A coin's worth is stored all the same, since the catch pays it out.
    if (itemType_ == ItemType::Coin) {
        return;
    }
    // Made on the first call and reused by later ones, which just change its text.
    if (!scoreLabel_) {
        scoreLabel_ = createLabel(ScoreFontSize);
        scoreLabel_->setAnchorPoint(engine::anchor::Bottom);
        scoreLabel_->setPosition(getContentSize().center());
        addChild(scoreLabel_);
    }
    scoreLabel_->setString(std::to_string(score));
}

engine::Rect Item::getMyRect() const {
    // A whole tile, whatever the size of the picture, so each type is equally easy to catch.
    return rectAround(getPosition(), MyMap::TileBox);
}

void Item::onUpdate(float /*dt*/) {
    if (state_ != ObjectState::Active) {
        return;
    }
    // Two who touch it in the same tick both have it.
    checkToBeCatchByPlayer(rivals_.getLocal());
    if (Robot* bot = rivals_.getBot()) {
        checkToBeCatchByPlayer(*bot);
    }
}

void Item::checkToBeCatchByPlayer(Player& player) {
    if (!player.getMyRect().intersects(getMyRect())) {
        return;
    }
    // Not tested in this method, only in onUpdate(), which is what lets the bot still catch the
    // item after the local player in the same tick.
    state_ = ObjectState::Gone;
    setVisible(false);
    // A coin pays into the coins and a bonus into the score. A chest changes neither here; the
    // host learns of it through the report below.
    if (itemType_ == ItemType::Coin) {
        player.setCoins(saturatingAdd(player.getCoins(), score_));
    } else if (itemType_ == ItemType::Bonus) {
        player.setScore(saturatingAdd(player.getScore(), score_));
    }
    player.showAutoText(Singleton<GameData>::get().textGetItem());
    playSound(sound::Collect);
    if (WorldHost* host = map_->getHost()) {
        host->reportCatch(*this);
    }
}

} // namespace vorlisk
