#pragma once

#include "match/world/Rivals.h"
#include "match/world/SpikeSource.h"

namespace vorlisk {

/// A platform that moves sideways and carries whoever stands on it. One that is laid out on the
/// screen shuttles between walls; one laid out beside it crosses it, again and again.
///
/// It waits for player 1's first report of it. From there on, both clients simulate it alike.
class PlatHori : public MySprite {
public:
    /// From an object of the "PlatHor" group. For an unusable one: an assertion line, and null.
    static PlatHori* create(const engine::ValueMap& properties, MyMap* map, const Rivals& rivals);
    /// The position is that of the bottom left corner.
    bool initWithPos(int tiles, engine::Vec2 position, engine::Vec2 start, engine::Vec2 end,
                     MyMap* map, const Rivals& rivals, bool fast);

    void onUpdate(float dt) override;
    void onOtherUpdate(float dt) override { onUpdate(dt); }

    engine::Rect getMyRect() const { return rectAround(getPosition(), getContentSize()); }
    bool PointInMe(engine::Vec2 point) const { return getMyRect().contains(point); }
    bool isMovingLeft() const { return direction_ == NMDirect::Left; }
    bool isMoveFast() const { return isFast_; }

    /// Becomes the source's platform, and carries it along at its present offset.
    void addSpikeSource(SpikeSource* source);

private:
    struct Cargo {
        engine::Handle<SpikeSource> source;
        engine::Vec2 offset;
    };

    struct Landing {
        engine::Handle<Player> player;
        float secondsUntilJump;
    };

    void addSprite(int tiles);
    void setDirection(NMDirect direction);
    void startFromReport();
    void onUpdateHori(float dt);
    bool hasJustHitTile(float edge);

    void checkWithPlayer(float dx, Player& player);
    void checkWithRobot(float dx, Robot& bot);
    void checkWithOpponent(Player& player);
    bool releaseRider(Player& player);
    void carry(Player& rider, float dx);
    std::optional<mctsMove> findBoardingMove(const Robot& bot) const;
    void settleLandings(float dt);

    Rivals rivals_;
    bool isFast_ = false;
    engine::Vec2 start_;
    engine::Vec2 end_;
    NMDirect direction_ = NMDirect::None;
    bool isSynced_ = false;
    /// Whether the leading edge is inside a tile.
    bool isBlocked_ = false;
    float pauseSeconds_ = 0;
    std::vector<Cargo> cargo_;
    std::vector<Landing> landings_;
};

/// Visits the platforms among the children of a layer, which may be null.
template <std::invocable<const PlatHori&> Visitor>
void forEachPlatform(const engine::Node* layer, Visitor visit) {
    if (!layer) {
        return;
    }
    for (const engine::Node* child : layer->getChildren()) {
        if (const auto* platform = dynamic_cast<const PlatHori*>(child)) {
            visit(*platform);
        }
    }
}

} // namespace vorlisk
