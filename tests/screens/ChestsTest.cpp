/*
 * Plays through the three chests on the home screen, from the tap on a chest to the
 * congratulation, and checks that what the lottery shows is what the server's record receives.
 * Most tests start by visiting home with a prepared record, press a chest and let the fixture
 * watch the show and collect the gold. Later tests open chests directly on the manager to force
 * each possible item, or show single dialogs on their own. Time is played rather than waited for,
 * so the order matters: the strip must come to rest before its page is read, and the page must be
 * read before the congratulation is closed.
 */
#include "screens/ScreenTest.h"

#include "common/CharacterManager.h"
#include "common/ChestManager.h"
#include "common/DataManager.h"
#include "engine/core/Clock.h"
#include "engine/render/ParticleSystem.h"
#include "interfaces/dialogs/ChestUnavailableDialog.h"
#include "interfaces/dialogs/CongratulationDialog.h"
#include "interfaces/dialogs/OpenChestDialog.h"
#include "interfaces/nodes/ChestViews.h"
#include "interfaces/nodes/LotteryItems.h"
#include "interfaces/nodes/SelectionCharacterView.h"
#include "services/ServiceLocator.h"

#include <set>

namespace test {
namespace {

using namespace testing;
using namespace vorlisk;
using namespace std::chrono_literals;

class ChestsTest : public ScreenTest {
protected:
    // Seconds within which a show has to be over. It serves as a limit while waiting for the
    // strip, and as a stretch of time that is sure to contain a whole show.
    static constexpr float LongestShow = 20;

    template <class View>
    static bool isStirring() {
        // Collects the picture's frame name ten times, five steps apart. A closed chest gives the
        // same name each time, so a second name in the set means that it is animated.
        std::set<std::string> frames;
        for (int sample = 0; sample < 10; ++sample) {
            frames.insert(frameOf(partOf(findNode<View>(), "chestSprite")));
            step(5);
        }
        return frames.size() > 1;
    }

    /// Plays until the strip has come to rest, and gives the page between the arrows.
    static engine::Node* awaitRewardPage() {
        // The particles mark the moment at which the strip has stopped; before that, a page might
        // only be passing through the middle.
        EXPECT_TRUE(playUntil([] { return findNode<engine::ParticleSystem>(); }, LongestShow));
        const engine::Vec2 middle = engine::stage().getWindowSize().center();
        return findNode([&](engine::Node& node) {
            // Gold and characters are shown by two different item classes. The ten points of
            // tolerance tell the page in the middle from its neighbours.
            return (dynamic_cast<LotteryMoneyItem*>(&node) ||
                    dynamic_cast<LotteryCharacterItem*>(&node)) &&
                   (centerOf(node) - middle).length() < 10;
        });
    }

    /// Watches the show to its end, closes the congratulation, and gives the gold that it named.
    int watchAndCollect() {
        // The amount has to be read now, while the strip is still on screen, to be compared with
        // the text of the dialog that follows. The reward must be gold, since std::stoi can't
        // convert a character's name.
        const Strings page = textsIn(awaitRewardPage());
        const std::string gold = page.empty() ? "0" : page[0];
        EXPECT_TRUE(awaitDialog<CongratulationDialog>());
        EXPECT_EQ(textOf("contentLabel"), "You got " + gold + " gold!");
        press("okButton");
        EXPECT_EQ(findNode<BaseDialog>(), nullptr);
        return std::stoi(gold);
    }

    ChestManager& chests = ChestManager::getInstance();
};

TEST_F(ChestsTest, TheFreeChestPaysWhatItsLotteryShowsAndThenCountsDownFourHours) {
    visitHome();
    EXPECT_EQ(textOf("openLabel"), "Open");
    EXPECT_TRUE(isStirring<FreeChestView>());

    // Kept from before the chest opens, so that the clock can later be set relative to the start
    // of the four hours.
    const auto openedAt = engine::wallClock::now();
    press("freeChestButton");
    const int gold = watchAndCollect();
    EXPECT_EQ(getRecord().money, gold);
    EXPECT_EQ(DataManager::getInstance().getMoney(), gold);
    EXPECT_THAT(sounds.takeEffects(), ElementsAre("sounds/button.mp3", "sounds/openchest.mp3",
                                                  "sounds/upgr_complete.mp3", "sounds/button.mp3"));
    EXPECT_EQ(findNode("openLabel"), nullptr);
    // The show itself has used up between 11 and 20 seconds of the countdown, hence the open last
    // digit.
    EXPECT_THAT(textOf("timeLabel"), MatchesRegex("03:59:4."));
    EXPECT_FALSE(isStirring<FreeChestView>());

    press("freeChestButton");
    // The dialog gives the wait in hours and minutes only, unlike the label on the chest.
    EXPECT_THAT(
        textsIn(findNode<ChestUnavailableDialog>()),
        ElementsAre("Free Chest", "100 ~ 1000", "Come back in 03:59 to open this chest.", "OK"));

    // The countdown and the chest go on under the dialog.
    engine::wallClock::set(openedAt + 4h - 4s);
    // The clock now stands four seconds before the end. Waiting for the last second to show and
    // then playing slightly more than one second carries the countdown across zero, where the
    // chest must open without being touched.
    ASSERT_TRUE(playUntil([] { return textOf("timeLabel") == "00:00:01"; }));
    playSeconds(1.1f);
    EXPECT_EQ(textOf("openLabel"), "Open");
    EXPECT_TRUE(isStirring<FreeChestView>());
}

TEST_F(ChestsTest, TheWinnerChestFillsWithStarsAndSpendsThemAll) {
    visitHome([](server::PlayerRecord& player) { player.winningStars = 4; });
    // Measures the bar against its parent, so 4 of 10 stars must give 0.4 whatever the size of the
    // layout.
    const auto getFilledShare = [] {
        const engine::Node* fill = findNode("fillSprite");
        return fill->getContentSize().width / fill->getParent()->getContentSize().width;
    };
    EXPECT_EQ(textOf("progressLabel"), "4/10");
    EXPECT_FLOAT_EQ(getFilledShare(), 0.4f);
    EXPECT_FALSE(isStirring<WinnerChestView>());

    press("winnerChestButton");
    EXPECT_THAT(
        textsIn(findNode<ChestUnavailableDialog>()),
        ElementsAre("Winner Chest", "500 ~ 5000", "VIP heroes: 2", HasSubstr("10 stars"), "OK"));
    EXPECT_THAT(sounds.takeEffects(), ElementsAre("sounds/button.mp3", "sounds/unavailable.mp3"));
    EXPECT_THAT(analytics.take(), ElementsAre("Chest System|Tap when unavailable|Winner chest|-1"));
    press("okButton");

    // 4 + 9 would be 13, but the chest stops at 10. No callback is needed, as the screen is
    // expected to update itself once the reply is pumped.
    chests.addWinningStars(9, nullptr);
    pumpBridge();
    EXPECT_EQ(textOf("progressLabel"), "10/10");
    EXPECT_FLOAT_EQ(getFilledShare(), 1);
    EXPECT_TRUE(isStirring<WinnerChestView>());

    press("winnerChestButton");
    const int gold = watchAndCollect();
    EXPECT_EQ(getRecord().money, gold);
    // Opening takes all the stars, not just a part of them, so the bar has to fall back to empty
    // as well.
    EXPECT_EQ(getRecord().winningStars, 0);
    EXPECT_EQ(textOf("progressLabel"), "0/10");
    EXPECT_FLOAT_EQ(getFilledShare(), 0);
}

TEST_F(ChestsTest, ALuxuryChestOpensAfterItsVideoWhetherWatchedOrSkipped) {
    visitHome([](server::PlayerRecord& player) { player.luxuryChests = 2; });
    const auto getView = [] { return findNode<LuxuryChestView>(); };
    EXPECT_THAT(textsIn(getView()), Contains("2"));

    press("luxuryChestButton");
    // Two seconds in, the video must still be running and the chest must not have opened.
    // watchAndCollect then waits through the rest of the video and the show.
    playSeconds(2);
    ASSERT_NE(findNode("placeholderVideo"), nullptr);
    EXPECT_EQ(findNode<OpenChestDialog>(), nullptr);
    int gold = watchAndCollect();
    EXPECT_THAT(analytics.take(), Contains("Chest System|Video luxury chest|Show|-1").Times(1));
    EXPECT_THAT(textsIn(getView()), Contains("1"));
    EXPECT_TRUE(isStirring<LuxuryChestView>());

    press("luxuryChestButton");
    press("skipVideo");
    // Skipping must pay like watching. The sum of both amounts is compared with the record, so a
    // chest paid twice or not at all would show.
    gold += watchAndCollect();
    EXPECT_EQ(getRecord().money, gold);
    EXPECT_EQ(getRecord().luxuryChests, 0);
    // With no chest left, the badge with the number is removed instead of showing 0, and the chest
    // returns to its closed frame.
    EXPECT_EQ(findNode("amountSprite"), nullptr);
    EXPECT_EQ(frameOf(partOf(getView(), "chestSprite")), "anim_close_chestlux_1.png");

    // A press without any chest only explains where to get one.
    press("luxuryChestButton");
    EXPECT_THAT(textOf("infoLabel"), HasSubstr("PvP"));
}

TEST_F(ChestsTest, ALuxuryChestIsKeptWhileNoVideoIsReady) {
    // Taken away before the screen is visited, so that no video is on offer at any point. The
    // press must then end in a message, with the chest still in the record.
    ServiceLocator::deregisterAds();
    visitHome([](server::PlayerRecord& player) { player.luxuryChests = 1; });
    press("luxuryChestButton");
    EXPECT_THAT(textOf("infoLabel"), StartsWith("No video"));
    EXPECT_EQ(getRecord().luxuryChests, 1);
}

TEST_F(ChestsTest, AnImpatientPlayerIsPaidOncePerChest) {
    visitHome([](server::PlayerRecord& player) {
        player.winningStars = 10;
        player.luxuryChests = 1;
    });
    for (const char* name : {"freeChestButton", "winnerChestButton", "luxuryChestButton"}) {
        SCOPED_TRACE(name);
        // The server's balance before this chest; the difference afterwards is what the chest has
        // really paid.
        const int before = getRecord().money;
        // Taken once, because later rounds tap the same point even when a video or dialog lies
        // over the chest.
        const engine::Vec2 chest = centerOf(*findNode(name));
        // Each round of taps skips what it can, long before the server's reply is handed on.
        for (int round = 0; round < 4; ++round) {
            tapAt(chest);
            if (findNode("skipVideo")) {
                tap("skipVideo");
                tapAt(chest);
            }
            // A tap in the corner, away from the dialog's content, hurries the show along.
            if (findNode<OpenChestDialog>()) {
                tapAt({3, 3});
            }
        }
        playSeconds(LongestShow);
        // Taking the reports also empties the list, so each chest is judged by its own reports
        // only.
        const Strings reports = analytics.take();
        const auto payment = StartsWith("Chest System|Open Chest|");
        // However often the player tapped, there must be a single payment, and the amount reported
        // must match the change in the server's balance.
        ASSERT_THAT(reports, Contains(payment).Times(1));
        EXPECT_THAT(
            reports,
            Contains(AllOf(payment, EndsWith("|" + std::to_string(getRecord().money - before)))));
        // The extra taps may have left more than one dialog open, and any of them would cover the
        // next chest.
        while (findNode("okButton")) {
            press("okButton");
        }
    }
    EXPECT_EQ(getRecord().winningStars, 0);
    EXPECT_EQ(getRecord().luxuryChests, 0);
}

TEST_F(ChestsTest, TheStripHoldsFiveRoundsAndStopsOnWhicheverItemWasDrawn) {
    const Chest& chest = chests.findChest(Chest::Luxury);
    const int itemCount = static_cast<int>(chest.getItems().size());
    std::set<std::vector<int>> orders;
    for (int drawn = 0; drawn < itemCount; ++drawn) {
        SCOPED_TRACE(drawn);
        int deliveries = 0;
        // Passing the index fixes the result in advance, so every item of the chest gets its turn
        // and no luck is involved.
        chests.openChest(chest, static_cast<std::size_t>(drawn), [&] { ++deliveries; });
        ASSERT_TRUE(stepUntil([] { return findNode<LotteryMoneyItem>(); }));

        std::vector<int> round;
        const auto& pages = findNode("pageView")->getChildren();
        ASSERT_EQ(std::ssize(pages), 5 * itemCount);
        for (const engine::Node* page : pages) {
            round.push_back(page->getTag());
            // A round is complete once it holds as many pages as the chest has items. Each round
            // must contain every item once, in whatever order; std::exchange stores it and leaves
            // an empty list for the next.
            if (std::ssize(round) == itemCount) {
                EXPECT_THAT(round, UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6));
                orders.insert(std::exchange(round, {}));
            }
        }
        // A finger can't hold the strip back.
        const engine::Vec2 middle = engine::stage().getWindowSize().center();
        // Dragged while the strip is still running: it must end on the drawn item all the same.
        drag(middle, middle + engine::Vec2{100, 0});

        engine::Node* page = awaitRewardPage();
        ASSERT_NE(page, nullptr);
        const ChestItem& item = chest.getItems()[static_cast<std::size_t>(drawn)];
        EXPECT_THAT(
            textsIn(page),
            ElementsAre(
                item.getType() == ChestItem::Type::Gold
                    ? std::to_string(item.getGold())
                    : CharacterManager::getInstance().findCharacterById(item.getId()).getName()));
        // The reward is handed over between 1.7 and 2 seconds after the strip has stopped, which
        // leaves time to see the page, and it is handed over once.
        stepSeconds(1.7f);
        EXPECT_EQ(deliveries, 0);
        stepSeconds(0.3f);
        EXPECT_EQ(deliveries, 1);
    }
    // Seven shows of five rounds give 35 orders. One order per show would yield 7 at most, so more
    // than 20 different ones prove that the rounds are shuffled separately. With 5040 possible
    // orders, repeats are rare.
    EXPECT_GT(orders.size(), 20u);
}

TEST_F(ChestsTest, TheGoldRowTakesThePlaceOfAnEmptyCharacterRowOnlyOnce) {
    auto* dialog = showDialog(ChestUnavailableDialog::openNode());
    const float usual = findNode("moneyLayer")->getPosition().y;
    // Both heights are read before the first change, because the character row can't be found any
    // more once its text is empty.
    const float lowered = findNode("characterLayer")->getPosition().y;
    // The second empty text in a row must not move the gold row further, and "b" has to bring both
    // rows back to their places.
    for (const std::string text : {"a", "", "", "b", "c"}) {
        dialog->setCharacterText(text);
        EXPECT_EQ(findNode("moneyLayer")->getPosition().y, text.empty() ? lowered : usual);
        EXPECT_EQ(findNode("characterLayer") == nullptr, text.empty());
    }
}

TEST_F(ChestsTest, ACongratulationShowsOnlyItsLatestReward) {
    const Character& rose = CharacterManager::getInstance().findCharacter("Rose");
    // The second setup replaces the first: the gold's picture must be gone from the layer and not
    // lie under the character.
    showDialog(CongratulationDialog::openNode()->setupChest(500)->setupCharacter(rose));
    EXPECT_EQ(textOf("contentLabel"), "Rose has joined you!");
    EXPECT_THAT(findNode("itemLayer")->getChildren(), SizeIs(1));
    EXPECT_NE(findNode<SelectionCharacterView>(), nullptr);
    tapOutside();
    EXPECT_EQ(findNode<CongratulationDialog>(), nullptr);
    // Two setups and a single fanfare: the sound belongs to the showing of the dialog, not to its
    // preparation.
    EXPECT_THAT(sounds.takeEffects(), ElementsAre("sounds/upgr_complete.mp3"));
}

} // namespace
} // namespace test
