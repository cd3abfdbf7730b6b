#pragma once

#include "match/world/Rivals.h"

namespace vorlisk {

/// A pickup on a random empty tile of its area: a coin, a bonus to the score, or a chest.
class Item : public MySprite {
public:
    /// Both corners belong to the area. For one without an empty tile: an assertion line, and null.
    static Item* create(ItemType type, TilePos areaFrom, TilePos areaTo, MyMap* map,
                        const Rivals& rivals);
    bool initWithName(ItemType type, TilePos areaFrom, TilePos areaTo, MyMap* map,
                      const Rivals& rivals);

    ItemType getItemType() const { return itemType_; }
    /// A number that is no type changes nothing.
    void changeItemType(ItemType type);
    /// What it is worth, which all but a coin show.
    void setScore(int score);

    void onUpdate(float dt) override;
    void onOtherUpdate(float dt) override { onUpdate(dt); }
    engine::Rect getMyRect() const;

private:
    bool hasEmptyTile() const;
    engine::Vec2 getRandomPos() const;
    void showPicture(const char* frame);
    void runAnimCoin();
    void checkToBeCatchByPlayer(Player& player);

    ItemType itemType_ = ItemType::Bonus;
    TilePos areaFrom_;
    TilePos areaTo_;
    Rivals rivals_;
    int score_ = 0;
    engine::Label* scoreLabel_ = nullptr;
};

} // namespace vorlisk
