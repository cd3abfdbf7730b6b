/*
 * Plays matches with daily gift boxes and follows a box from the tap through the player's run and
 * strike to the stored gift days and the analytics event. Other tests cover the popups that refuse
 * a box, a box the screen does not know, the path handed to the bot, and the reading of gift
 * definitions. The fixture logs in, loads a level and begins the match in that order, and its
 * tests share the one live GameData with the game.
 */
#include "match/DailyGift.h"

#include "common/Dates.h"
#include "common/GameData.h"
#include "common/Texts.h"
#include "engine/core/Clock.h"
#include "interfaces/dialogs/PopupDialog.h"
#include "support/game/AnalyticsCapture.h"
#include "support/game/MatchTest.h"

namespace test {
namespace {

using namespace engine;
using namespace vorlisk;
using testing::ElementsAre, testing::FieldsAre, testing::IsEmpty, testing::SizeIs;

class DailyGiftTest : public MatchTest {
protected:
    DailyGiftTest() {
        // Three chests held decide the refusal test below: a box of 2 more is too many, while a
        // box of 1 still fits.
        logIn([](server::PlayerRecord& player) { player.luxuryChests = 3; });
        useLevel(TestLevel());
        beginMatch({});
    }

    // Only creates the box. Without addGift the screen does not know it, which
    // ABoxWithoutAScreenCallsNoHook relies on.
    static DailyGift* makeGift(Vec2 position, GiftType type, int amount, bool available = true) {
        return DailyGift::create(position, screen().getMap(), &me(), type, amount, available);
    }

    static DailyGift* place(Vec2 position, GiftType type, int amount, bool available = true) {
        DailyGift* gift = makeGift(position, type, amount, available);
        screen().addGift(gift);
        return gift;
    }

    // Gives the popup a moment to appear, compares its text, then closes it and waits, so that the
    // next tap does not meet a popup still on screen.
    static void expectPopup(const std::string& key) {
        playSeconds(0.1f);
        EXPECT_EQ(textOf("contentLabel"), translate(key));
        tap("onOkButtonPressed");
        playSeconds(0.5f);
    }

    AnalyticsCapture analytics;
    GameData& data = Singleton<GameData>::get();
};

TEST_F(DailyGiftTest, TodaysBoxIsTappedStruckAndOpenedOnce) {
    DailyGift* gift = place({180, 20}, GiftType::Gold, 500);
    const DailyGift* other = place({90, 200}, GiftType::LuxuryChests, 2, false);
    place({160, 200}, GiftType::Corey, 1, false);
    place({230, 200}, GiftType::Corey, 1);
    playSeconds(0.5f);
    saveScreenshot("daily_gift");

    tap(gift);
    EXPECT_TRUE(screen().isRunningToGift());
    // While the player runs to the first box, a tap on another one is ignored: even this box for
    // another day brings no popup.
    tap(other);
    EXPECT_FALSE(findNode<PopupDialog>());

    pressKey(Key::Right);
    ASSERT_TRUE(playUntil([&] { return !gift->isAvailable(); }));
    releaseKey(Key::Right);
    EXPECT_EQ(me().getState(), ObjectState::AtGift);
    EXPECT_TRUE(me().isAttacking());
    playSeconds(4);
    EXPECT_THAT(analytics.take(), ElementsAre("Daily Gift|Get|today item: gold|500"));
    // A new GameData reads what was stored, so this checks the saved state and not the live
    // instance.
    const GameData saved;
    EXPECT_EQ(std::tuple(saved.giftlist[0], saved.giftcday, saved.giftdate),
              std::tuple(1, 2, dateNextToInt()));
    EXPECT_EQ(getRecord().money, 0);
}

TEST_F(DailyGiftTest, EachKindReachesItsHookAlsoAfterTheLastDay) {
    // Starts on day 7, the last one. The first box marks giftlist[6] and moves the day to 8; the
    // second finds no entry left to mark and moves it to 9.
    data.giftcday = GameData::GiftDays;
    // Neither box is tapped here; three seconds of play are enough for both to open.
    place({90, 20}, GiftType::LuxuryChests, 1);
    place({90, 20}, GiftType::Corey, 1);
    playSeconds(3);
    EXPECT_THAT(analytics.take(), ElementsAre("Daily Gift|Get|today item: Luxury chest|1",
                                              "Daily Gift|Get|today item: Corey|-1"));
    EXPECT_THAT(data.giftlist, ElementsAre(0, 0, 0, 0, 0, 0, 1));
    EXPECT_EQ(std::pair(data.giftcday, data.tutorial), std::pair(9, false));
}

TEST_F(DailyGiftTest, ABoxForAnotherDayOrWithTooManyChestsIsRefused) {
    tap(place({60, 200}, GiftType::Gold, 500, false));
    expectPopup("not_this_time");
    EXPECT_THAT(analytics.take(), ElementsAre("Daily Giflt|Tap|invalid Item|-1"));

    const DailyGift* tooMany = place({160, 200}, GiftType::LuxuryChests, 2);
    // The second round shows that a refusal leaves the box as it was, so it can be tapped and
    // refused again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap(tooMany);
        expectPopup("not_enough_slot");
    }
    EXPECT_FALSE(screen().isRunningToGift());
    tap(place({260, 200}, GiftType::LuxuryChests, 1));
    EXPECT_TRUE(screen().isRunningToGift());
}

TEST_F(DailyGiftTest, ABoxWithoutAScreenCallsNoHook) {
    DailyGift* gift = add(makeGift({90, 20}, GiftType::Gold, 500));
    tap(gift);
    gift->onUpdate(StepSeconds);
    playSeconds(3);
    EXPECT_FALSE(gift->isAvailable() || screen().isRunningToGift());
    EXPECT_THAT(analytics.take(), IsEmpty());
}

using GoalPathTest = MatchTest;

TEST_F(GoalPathTest, TheBotSearchesTowardsThePathThatTheScreenGivesIt) {
    useLevel(TestLevel());
    beginMatch({});
    screen().addGoalPath({{30, 20}});
    EXPECT_NE(dynamic_cast<Robot&>(rival()).mcts_doing(), mctsMove::Idle);
}

using GiftDefinitionsTest = GameTest;

TEST_F(GiftDefinitionsTest, AreReadByNameOrNotAtAll) {
    const Handle<CharAttribute> shipped = CharAttribute::create();
    shipped->loadDailyGift();
    EXPECT_THAT(shipped->getDailyGiftList(), SizeIs(GameData::GiftDays));
    EXPECT_THAT(shipped->getDailyGiftAttr("day_5"), FieldsAre(GiftType::LuxuryChests, "day_5", 2));
    EXPECT_EQ(shipped->getDailyGiftAttr("day_8").name, "");

    const Handle<CharAttribute> custom = CharAttribute::create();
    // A file in the test's folder takes the place of the shipped one. This one breaks off inside
    // the list, which costs one logged error and leaves no gifts.
    folder.write("json/daily_gift_attr.json", R"({"daily_gifts": [)");
    custom->loadDailyGift();
    EXPECT_THAT(custom->getDailyGiftList(), IsEmpty());
    EXPECT_THAT(log.takeErrors(), SizeIs(1));

    folder.write("json/daily_gift_attr.json", R"({"daily_gifts": [
        {"name": "twice", "type": 0, "value": 1}, {"name": "twice", "type": 0, "value": 2}]})");
    custom->loadDailyGift();
    // Of two gifts with the same name, the first in the file is found.
    EXPECT_EQ(custom->getDailyGiftAttr("twice").value, 1);
}

} // namespace
} // namespace test
