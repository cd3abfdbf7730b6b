// What the boxes of the daily gift ask of the match screen.

#include "match/PlayScreen.h"

#include "common/Dates.h"
#include "common/GameData.h"
#include "common/Numbers.h"
#include "match/DailyGift.h"
#include "services/Tracking.h"

namespace vorlisk {
namespace {

// Every gift ends here: the item is tracked, the date and the day's mark are set, the day moves on
// and the result is saved. A second call would use up a second day.
void markGiftTaken(const std::string& item, float amount) {
    trackEvent("Daily Gift", "Get", "today item: " + item, amount);
    GameData& data = Singleton<GameData>::get();
    data.giftdate = dateNextToInt();
    // Days count from one and the list from zero, so day 1 marks entry 0. A day outside the list
    // marks nothing, but the day still moves on.
    if (data.giftcday >= 1 && data.giftcday <= GameData::GiftDays) {
        data.giftlist[data.giftcday - 1] = 1;
    }
    data.giftcday = saturatingAdd(data.giftcday, 1);
    data.saveDailyGift();
}

} // namespace

void PlayScreen::addGift(DailyGift* gift) {
    // The gift must not be null, since it is used here before addObject can skip a null.
    gift->setPlayScreen(this);
    addObject(gift, objectLayer_);
}

bool PlayScreen::startRunGetGift() {
    for (MySprite* object : objects_) {
        if (object->getKind() == ObjectKind::Gift) {
            static_cast<DailyGift*>(object)->enableButton(false);
        }
    }
    runningToGift_ = true;
    return true;
}

void PlayScreen::addGoldFromGift(int amount) {
    markGiftTaken("gold", static_cast<float>(amount));
}

void PlayScreen::addChestLuxFromGift(int amount) {
    markGiftTaken("Luxury chest", static_cast<float>(amount));
}

void PlayScreen::addCharCoreyFromGift() {
    markGiftTaken("Corey", NoEventValue);
}

} // namespace vorlisk
