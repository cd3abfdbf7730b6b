#pragma once

#include "match/CharAttribute.h"
#include "match/world/Player.h"

namespace engine {
class Label;
}

namespace vorlisk {

class MyButton;
class PlayScreen;

/// A gift box in the level. The player picks today's with a tap and opens it with a strike; those
/// of the other days are greyed. Its position is the middle of its bottom edge.
class DailyGift : public MySprite {
public:
    static DailyGift* create(engine::Vec2 position, MyMap* map, Player* player, GiftType type,
                             int amount, bool available);
    bool initWithPos(engine::Vec2 position, MyMap* map, Player* player, GiftType type, int amount,
                     bool available);

    /// The screen whose level holds the box. Without one, the box tells nobody what happens.
    void setPlayScreen(PlayScreen* screen) { playScreen_ = screen; }
    void enableButton(bool enabled);
    bool isAvailable() const { return available_; }

    void onUpdate(float dt) override { onOtherUpdate(dt); }
    void onOtherUpdate(float dt) override;

private:
    void addButton();
    void addOpeningFrames();
    void addCharacter();
    void addGoods();
    void addLabel(const std::string& text, int fontSize, float y);
    void greyOut();

    void onButtonClicked();
    bool hasRoomForChests() const;
    void doCloseDailyGift();

    engine::Rect getHitArea() const;
    void open();
    void jumpAway(Node* piece) const;
    void doGetItemFromGift();
    void grant() const;

    engine::Size windowSize_;
    engine::Handle<Player> player_;
    GiftType type_ = GiftType::Gold;
    int amount_ = 0;
    bool available_ = false;
    PlayScreen* playScreen_ = nullptr;

    MyButton* button_ = nullptr;
    engine::Label* label_ = nullptr;
    Node* icon_ = nullptr;
    // Only today's box has these two, and the hand only until the first tap.
    Node* openingFrames_ = nullptr;
    engine::Sprite* hand_ = nullptr;
};

} // namespace vorlisk
