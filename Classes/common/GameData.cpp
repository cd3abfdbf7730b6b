/*
 * Mirrors a few player values between public fields and the key-value store, and picks random
 * taunt texts. Construction loads the stored values and writes the gift state straight back.
 * Fields changed directly reach the store only through `save` or `saveDailyGift`, while the update
 * methods change one field and flush at once.
 */
#include "common/GameData.h"

#include "common/Dates.h"
#include "common/Texts.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/io/KeyValueStore.h"

namespace vorlisk {

using engine::keyValueStore;

namespace {

std::string giftKey(int day) {
    return engine::format("%s_%d", "giftlist", day);
}

std::string pickTaunt(const char* prefix, int count) {
    // The prefix autotext_hit_ and a draw of 2 look up the text autotext_hit_2.
    return translate(engine::format("%s%d", prefix, engine::randomInt(1, count)));
}

} // namespace

GameData::GameData() : giftdate(dateNowToInt()) {
    load();
    // Fixes the first start's date as `giftdate`; unsaved, it would move on to the current day at
    // every start.
    saveDailyGift();
}

void GameData::load() {
    auto& store = keyValueStore();
    // Each field's present value is the default, so a key that isn't stored yet leaves it
    // unchanged.
    tutorial = store.getBool("tutorial", tutorial);
    seri = store.getInt("seri", seri);
    giftdate = store.getInt("giftdate", giftdate);
    giftcday = store.getInt("giftcday", giftcday);
    for (int day = 0; day < GiftDays; ++day) {
        giftlist[day] = store.getInt(giftKey(day), giftlist[day]);
    }
}

void GameData::save() const {
    keyValueStore().setBool("tutorial", tutorial);
    keyValueStore().setInt("seri", seri);
    // Comes last because its flush also covers the two values set above.
    saveDailyGift();
}

void GameData::saveDailyGift() const {
    auto& store = keyValueStore();
    store.setInt("giftdate", giftdate);
    store.setInt("giftcday", giftcday);
    for (int day = 0; day < GiftDays; ++day) {
        store.setInt(giftKey(day), giftlist[day]);
    }
    store.flush();
}

void GameData::updateTutorial() {
    tutorial = false;
    keyValueStore().setBool("tutorial", tutorial);
    keyValueStore().flush();
}

void GameData::updateSeriWin(int wins) {
    seri = wins;
    keyValueStore().setInt("seri", seri);
    keyValueStore().flush();
}

std::string GameData::textBeHit() const {
    return pickTaunt("autotext_behit_", 3);
}

std::string GameData::textBeHitMod() const {
    return pickTaunt("autotext_behitmod_", 3);
}

std::string GameData::textBeFall() const {
    return pickTaunt("autotext_befall_", 3);
}

std::string GameData::textHit() const {
    return pickTaunt("autotext_hit_", 4);
}

std::string GameData::textGetItem() const {
    return pickTaunt("autotext_getitem_", 3);
}

} // namespace vorlisk
