// Builds the world of a round from the object groups of its level file. Both clients load the same
// objects in the same order, and so give them the same ids.

#include "match/PlayScreen.h"

#include "QXDialogComponent.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "match/world/Bird.h"
#include "match/world/Bow.h"
#include "match/world/Item.h"
#include "match/world/LevelObject.h"
#include "match/world/PlatHori.h"
#include "match/world/Star.h"

namespace vorlisk {
namespace {

using engine::ValueMap;
using engine::Vec2;

// getSpikeOrigin reads corners 0 and 2, so a path with another number of points is refused before
// it gets there.
constexpr std::size_t StoneCorners = 3;
// Each crossing takes this long whatever its length, so a cloud with a longer way drifts faster.
constexpr float CloudSeconds = 8;
constexpr float CloudOvershoot = 200;

/// The first and the last tile of an area, whose far edges lie on the tiles beyond it.
std::pair<TilePos, TilePos> getTilesOf(const engine::Rect& area) {
    // The far corner is stepped back by one tile on an axis only where it lies beyond the first.
    // Columns 2 and 5 give 2 to 4, while an area that starts and ends in column 2 keeps column 2.
    const TilePos first = MyMap::tilePosFromLocation(area.origin);
    const TilePos beyond = MyMap::tilePosFromLocation({area.right(), area.top()});
    return {first, {beyond.x - (beyond.x > first.x), beyond.y - (beyond.y > first.y)}};
}

/// The middle of the top edge of the tile that holds the middle of a drawn stone's base.
Vec2 getSpikeOrigin(const std::vector<Vec2>& corners) {
    // Corners 0 and 2 span the base, so x values of 100 and 160 give 130. The height is that of
    // corner 0.
    const Vec2 middle{corners[0].x + (corners[2].x - corners[0].x) / 2, corners[0].y};
    return MyMap::LocationFromTilePos(MyMap::tilePosFromLocation(middle)) +
           Vec2{0, MyMap::TileSize / 2};
}

} // namespace

/// Leaves no map when the level can't be played.
void PlayScreen::loadMap() {
    // A level that is still loaded is taken down first, or its nodes would stay in the layers
    // under the new ones.
    if (!ENGINE_ASSERT(!map_)) {
        unloadMap();
    }
    map_ = MyMap::create(mapName_);
    if (!ENGINE_ASSERT(map_)) {
        return;
    }
    worldNode_->addChild(map_, layer::Map);
    map_->setHost(this);
    // Seats count from one and the player list from zero, so seat 1 is index 0.
    myPlayerIndex_ = me_.id - 1;
    // The players are enrolled first and in seat order, so their ids are 1 and 2, the same as
    // their seats. The messages rely on this when they name a thrower. Everything else starts at
    // 3.
    nextObjectId_ = 1;
    // The players come before the other groups, because getRivals hands their pointers to the
    // objects that are created next. A failure here also removes whatever was already added.
    if (!parseTimeLimit() || !loadPlayers()) {
        unloadMap();
        return;
    }
    // Platforms have to be in the object list before the falling stones, which look there for the
    // platform that carries them. Changing the order of these calls also changes the ids, so both
    // clients must use the same one.
    loadPlatforms();
    loadTraps("Bonus", ItemType::Bonus);
    loadTraps("Gold", ItemType::Coin);
    loadEnemies();
    loadBows();
    loadStars();
    loadBirds();
    loadFallingStones();
    loadClouds();
}

void PlayScreen::reloadMap() {
    if (ENGINE_ASSERT(map_)) {
        unloadMap();
    }
    loadMap();
}

void PlayScreen::unloadMap() {
    // The lists own nothing. They are emptied along with the layers, so that no pointer to a
    // removed node stays behind. The map must be loaded when this is called, since it is used
    // below without a check.
    players_ = {};
    objects_.clear();
    items_.clear();
    projectiles_.clear();
    for (Node* layer : {platformLayer_, playerLayer_, objectLayer_, trapLayer_, cloudBatch_}) {
        layer->removeAllChildren();
    }
    // Last, since everything else points to it.
    map_->setHost(nullptr);
    std::exchange(map_, nullptr)->removeFromParent();
}

const std::vector<ValueMap>& PlayScreen::getGroup(std::string_view name) const {
    // A level without the group gets this shared empty list. It is static because the method
    // returns a reference, which has to outlive the call.
    static const std::vector<ValueMap> none;
    const engine::ObjectGroup* group = map_->getObjectGroup(name);
    return group ? group->objects : none;
}

Rivals PlayScreen::getRivals() const {
    // The pair is in seat order on both clients, and only the index tells which of the two is
    // played here.
    return {{players_[0], players_[1]}, myPlayerIndex_};
}

/// Null in a match between people, and without a level.
Robot* PlayScreen::findBot() const {
    return dynamic_cast<Robot*>(getOpponentPlayer());
}

void PlayScreen::enrol(MySprite* object, Node* layer) {
    // Ids follow the order of the calls, and an object that could not be created uses none. If one
    // client skipped an object that the other made, all later ids would differ between them.
    object->setObjectId(nextObjectId_++);
    layer->addChild(object);
}

/// Null is an unusable object of the level, which its class has already reported.
void PlayScreen::addObject(MySprite* object, Node* layer) {
    if (object) {
        enrol(object, layer);
        objects_.push_back(object);
    }
}

// What a level can't do without

bool PlayScreen::parseTimeLimit() {
    const auto& timers = getGroup("Timer");
    // Only the first timer counts. Without one the limit is 0, which fails the test below and
    // makes the level unusable.
    timeLimit_ = timers.empty() ? 0 : valueAt(timers.front(), "type").asFloat();
    return ENGINE_ASSERT(timeLimit_ > 0);
}

bool PlayScreen::loadPlayers() {
    const auto& places = getGroup("Player");
    // Any number of places other than two is reported, but only too few stop the level. With
    // three, the first two are used.
    if (!ENGINE_ASSERT(places.size() == players_.size()) && places.size() < players_.size()) {
        return false;
    }
    for (std::size_t index = 0; index < players_.size(); ++index) {
        const bool isMine = std::cmp_equal(index, myPlayerIndex_);
        players_[index] = createPlayer(isMine ? me_ : opponent_, places[index]);
        if (!players_[index]) {
            return false;
        }
        // Players are enrolled without joining the object list, so the object reports leave them
        // out. They have a message of their own.
        enrol(players_[index], playerLayer_);
    }

    // This waits until the loop is done, because each player is given a pointer to the other.
    getMyPlayer()->setChooseChar();
    getMyPlayer()->setSpeakable();
    players_[0]->face(NMDirect::Right);
    players_[1]->face(NMDirect::Left);
    players_[0]->setOther(players_[1]);
    players_[1]->setOther(players_[0]);
    return true;
}

Player* PlayScreen::createPlayer(const Contestant& contestant, const ValueMap& properties) const {
    const LevelObject place(properties, *map_);
    if (!ENGINE_ASSERT(place.has({"x", "y"}))) {
        return nullptr;
    }
    // A player stands on the middle of the bottom edge of its place.
    const Vec2 feet{place.getRect().center().x, place.getRect().bottom()};
    const std::string& name = contestant.character->getName();
    // Only the seat that isn't mine can hold the bot, and only in a bot match. findBot later
    // recognises it by its class.
    const bool isBot = mode_ == GameMode::Bot && contestant.id != me_.id;
    Player* player = isBot ? Robot::create(name, feet, map_) : Player::create(name, feet, map_);
    if (player) {
        player->setSkills(PlayerSkills::of(*contestant.character));
    }
    return player;
}

// The other groups

void PlayScreen::loadPlatforms() {
    for (const ValueMap& properties : getGroup("PlatHor")) {
        addObject(PlatHori::create(properties, map_, getRivals()), platformLayer_);
    }
}

void PlayScreen::loadTraps(const char* group, ItemType type) {
    for (const ValueMap& properties : getGroup(group)) {
        const LevelObject area(properties, *map_);
        if (!ENGINE_ASSERT(area.has({"x", "y", "width", "height", "type"}))) {
            continue;
        }
        // The item covers whole tiles, from the first to the last that the drawn area takes up.
        const auto [first, last] = getTilesOf(area.getRect());
        if (Item* item = Item::create(type, first, last, map_, getRivals())) {
            enrol(item, objectLayer_);
            // Items have a list of their own, so the regular object reports pass them over. Their
            // changes travel in item messages, which look them up here by id.
            items_.push_back(item);
            item->placeAt(item->getPosition());
            item->setState(ObjectState::Active);
            item->setVisible(true);
            // For these groups the level's "type" property holds the score, while the kind of item
            // comes from the caller.
            item->setScore(valueAt(properties, "type").asInt());
        }
    }
}

void PlayScreen::loadEnemies() {
    for (const ValueMap& properties : getGroup("Enemy")) {
        addObject(Enemy::create(properties, map_, getRivals()), objectLayer_);
    }
}

void PlayScreen::loadBows() {
    for (const ValueMap& properties : getGroup("Bow")) {
        addObject(Bow::create(properties, map_), objectLayer_);
    }
}

void PlayScreen::loadStars() {
    const engine::ObjectGroup* group = map_->getObjectGroup("Star");
    // A level may do without the group. A group with nothing in it is reported, and of several
    // stars only the first is used.
    if (group && ENGINE_ASSERT(!group->objects.empty())) {
        addObject(Star::create(group->objects.front(), map_, getRivals()), objectLayer_);
    }
}

void PlayScreen::loadBirds() {
    for (const ValueMap& properties : getGroup("Bird")) {
        addObject(Bird::create(properties, map_, getRivals()), objectLayer_);
    }
}

void PlayScreen::loadFallingStones() {
    for (const ValueMap& properties : getGroup("FallingStone")) {
        const std::vector<Vec2> corners = LevelObject(properties, *map_).getPath();
        if (!ENGINE_ASSERT(corners.size() == StoneCorners)) {
            continue;
        }
        const Vec2 origin = getSpikeOrigin(corners);
        SpikeSource* source = SpikeSource::create(origin, map_);
        addObject(source, trapLayer_);
        // The source stays a child of the trap layer even when a platform is told about it. A
        // stone that lies on no platform is complete without one.
        if (PlatHori* platform = findPlatformAt(origin); platform && source) {
            platform->addSpikeSource(source);
        }
    }
}

PlatHori* PlayScreen::findPlatformAt(Vec2 point) const {
    // The list mixes all kinds of objects, so the cast picks out the platforms. Where two overlap,
    // the one loaded first is found.
    for (MySprite* object : objects_) {
        if (auto* platform = dynamic_cast<PlatHori*>(object);
            platform && platform->PointInMe(point)) {
            return platform;
        }
    }
    return nullptr;
}

void PlayScreen::loadClouds() {
    using namespace engine::action;
    for (const ValueMap& properties : getGroup("Cloud")) {
        engine::Sprite* cloud = engine::Sprite::create("play_cloud.png");
        if (!cloud) {
            // Every cloud uses the same picture, so there is no point in trying the rest.
            return;
        }
        const Vec2 start = LevelObject(properties, *map_).getOrigin();
        // A cloud that starts left of the map crosses it to the right: from -100 on a map 2000
        // wide it goes to 2300. Any other goes by the window's width: from 900 with a window of
        // 1000 it goes to -100.
        const float endX = start.x < 0
                               ? map_->getMapSize().width - start.x + CloudOvershoot
                               : engine::stage().getWindowSize().width - start.x - CloudOvershoot;
        cloud->setPosition(start);
        // The second move takes no time, so the cloud jumps back to its start and sets out again.
        // Clouds get no id, as neither client reports them.
        cloud->runAction(
            forever(sequence({moveTo(CloudSeconds, {endX, start.y}), moveTo(0, start)})));
        cloud->addComponent(qx::dialog::DialogComponent::create());
        cloudBatch_->addChild(cloud);
    }
}

void PlayScreen::addGoalPath(std::vector<Vec2> points) {
    // Without a bot the points are simply dropped, so callers need not check the mode.
    if (Robot* bot = findBot()) {
        bot->setGoalPath(std::move(points));
    }
}

} // namespace vorlisk
