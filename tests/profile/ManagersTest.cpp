/*
 * Exercises the shared managers for the profile, characters, chests and achievements against a
 * test server, and compares what they hold with the player's record there. A typical test logs in
 * with a prepared PlayerRecord, requests a change and pumps the bridge, because a reply changes
 * the counters only once it has been pumped. The fixture gathers the outcomes of requests in one
 * list, while assertions that the managers raise are taken from the log. Guest names, experience,
 * reward draws and the free chest's countdown are worked out on the client, so their checks need
 * no pump. The last tests follow a grant through its waiting dialog, where a delayed dialog or a
 * changed scene decides whether the caller's continuation runs.
 */
#include "common/AchievementManager.h"
#include "common/CharacterManager.h"
#include "common/ChestManager.h"
#include "common/DataManager.h"
#include "common/DataUtils.h"
#include "common/Definitions.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "interfaces/dialogs/PopupDialog.h"
#include "interfaces/dialogs/WaitingDialog.h"
#include "interfaces/nodes/LatencyLabel.h"
#include "interfaces/nodes/MoneyLabel.h"
#include "support/game/GameTest.h"

#include <boost/make_shared.hpp>

#include <climits>

namespace test {
namespace {

using namespace vorlisk;
using namespace std::chrono_literals;
using server::PlayerRecord;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

class Managers : public OnlineTest {
protected:
    // The callback holds a pointer to the fixture, so a request made with it has to be answered or
    // dropped before the test object goes away.
    AsyncManager::Callback noteReply() {
        return [this](bool success) { replies.push_back(success); };
    }

    DataManager& profile = DataManager::getInstance();
    CharacterManager& roster = CharacterManager::getInstance();
    ChestManager& chests = ChestManager::getInstance();
    AchievementManager& achievements = AchievementManager::getInstance();
    // One entry per answered request, in order of arrival, so a comparison with ElementsAre also
    // catches a callback that runs twice or not at all.
    std::vector<bool> replies;
};

TEST_F(Managers, TheProfileArrives) {
    EXPECT_FALSE(profile.isRegistered());
    EXPECT_EQ(profile.getPassword(), "");
    logIn([](PlayerRecord& player) {
        player.money = 1234;
        player.medal = 1500;
        player.playedPvp = true;
        player.character = "Corey";
        // Two more than the winner chest takes: the getter gives 10 below, and that is enough for
        // the chest to open.
        player.winningStars = 12;
        player.luxuryChests = 2;
        player.avatar = "picture";
    });
    EXPECT_EQ(profile.getNickname(), playerName);
    EXPECT_EQ(profile.getMoney(), 1234);
    EXPECT_EQ(profile.getMedal(), 1500);
    EXPECT_EQ(profile.getAvatar(), "picture");
    EXPECT_TRUE(profile.canPlayRanking());
    EXPECT_EQ(roster.getCurrentCharacter().getName(), "Corey");
    EXPECT_EQ(chests.getWinningStars(), 10);
    EXPECT_TRUE(chests.canOpenChest(chests.findChest(Chest::Winner)));
    EXPECT_EQ(chests.getLuxuryChests(), 2);
}

using ProfileBeforeTheStart = EngineTest;

// Runs on the bare engine fixture, with no login. A getter called this early must still return,
// and must log one assertion under its own name. ElementsAre checks count and order, so a getter
// that reached its value through another checked getter would show up as an extra line.
TEST_F(ProfileBeforeTheStart, EachCallWritesItsOwnLineOnly) {
    const auto& profile = DataManager::getInstance();
    profile.getPassword();
    profile.getNickname();
    profile.getGuestId();
    profile.isRegistered();
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(AssertionIn("getPassword"), AssertionIn("getNickname"),
                            AssertionIn("getGuestId"), AssertionIn("isRegistered")));
}

TEST_F(Managers, GuestsAreKnownByTheirName) {
    // A guest's name is the lower-case prefix "guest", and the id is the number behind it. The id
    // falls back to -1 when no digits follow, when the number doesn't fit an int, as with
    // 99999999999, or when the name isn't a guest's at all, as with the capital in "Guest5".
    const std::tuple<const char*, bool, int> cases[] = {{"guest123", true, 123},
                                                        {"guest", true, -1},
                                                        {"guest99999999999", true, -1},
                                                        {"gue", false, -1},
                                                        {"Guest5", false, -1}};
    for (const auto& [name, guest, id] : cases) {
        profile.setLoginName(name);
        EXPECT_EQ(profile.isGuest(), guest) << name;
        EXPECT_EQ(profile.getGuestId(), id) << name;
    }
}

TEST_F(Managers, CountersChangeOnlyWithTheirRepliesAndSurviveARestart) {
    logIn();
    const auto* label = add(MoneyLabel::create());
    // The second request is sent from inside the first one's callback and asks for the current
    // balance. It reaches 3000 only if the balance is already 1500 when the callback runs; with
    // the old balance it would add 0.
    profile.addMoney(1500, [&](bool) { profile.addMoney(profile.getMoney(), noteReply()); });
    chests.addWinningStars(3, noteReply());
    chests.addLuxuryChest(noteReply());
    flushBridge();
    // Flushing alone must not change anything on the client, even for requests that will succeed.
    EXPECT_EQ(profile.getMoney() + chests.getWinningStars() + chests.getLuxuryChests(), 0);
    // The first pump answers the three requests above and thereby sends the nested one, whose
    // reply needs the second pump. Three outcomes are noted for four requests, because the first
    // addMoney has a callback of its own that notes nothing.
    pumpBridge();
    pumpBridge();
    EXPECT_THAT(replies, ElementsAre(true, true, true));
    EXPECT_EQ(label->getString(), "3,000");

    profile.addMedal(987);
    profile.setPlayedPvp(true);
    roster.selectCharacter(roster.findCharacter("Kessun"));
    // The medals change at once, without waiting for a reply. The PvP flag still reads false here
    // and turns true only after the user info has been fetched again below.
    EXPECT_EQ(profile.getMedal(), 987);
    EXPECT_FALSE(profile.hasPlayedPvp());
    // The three changes have to leave the client before the server stops, or there would be
    // nothing for it to bring back after the restart.
    flushBridge();
    server.stop();
    server.start();

    // Another player in between, so that nothing below can be left over from before.
    const std::string name = playerName;
    // The name was copied above because this login puts another player in place of the first. The
    // label dropping to 0 shows that it follows the new profile.
    logIn();
    EXPECT_EQ(label->getString(), "0");
    profile.setLoginName(name);
    // Calling logIn again would bring in yet another player, so the return of the first one is
    // spelled out: set the name, log the bridge in, ask for the user info, and pump for its
    // answer.
    logInBridge(name);
    profile.refreshUserInfo();
    pumpBridge();
    EXPECT_EQ(profile.getMoney(), 3000);
    EXPECT_EQ(profile.getMedal(), 987);
    EXPECT_TRUE(profile.hasPlayedPvp());
    EXPECT_EQ(chests.getWinningStars(), 3);
    EXPECT_EQ(chests.getLuxuryChests(), 1);
    EXPECT_EQ(roster.getCurrentCharacter().getName(), "Kessun");
}

TEST_F(Managers, ARefusalLeavesTheCounters) {
    logIn([](PlayerRecord& player) { player.money = 50; });
    // 50 - 51 would leave a balance of -1, and the player has no luxury chest to give up, so both
    // requests are refused. The callbacks still run, with false.
    profile.addMoney(-51, noteReply());
    chests.removeLuxuryChest(noteReply());
    pumpBridge();
    EXPECT_THAT(replies, ElementsAre(false, false));
    EXPECT_EQ(profile.getMoney(), 50);
    EXPECT_EQ(chests.getLuxuryChests(), 0);
}

TEST_F(Managers, MoneyStopsAtTheLargestNumber) {
    logIn([](PlayerRecord& player) { player.money = 50; });
    // The reply is handed straight to its handler, with no server involved. 50 + INT_MAX doesn't
    // fit an int, so the sum has to be held at INT_MAX instead of wrapping to a negative balance.
    profile.onAddMoneyRequest(boost::make_shared<Sfs2X::Entities::Data::SFSObject>(
        wire::Object{{"success", true}, {"amount", INT_MAX}}));
    EXPECT_EQ(profile.getMoney(), INT_MAX);
}

TEST_F(Managers, ExperienceStaysOnTheDeviceAndEndsAtTheLastLevel) {
    logIn([](PlayerRecord& player) {
        player.level = 49;
        player.exp = 90;
    });
    // Even the largest gain lifts the player by one level and drops the surplus: 49 becomes 50
    // with 0 points, and the next 99 are kept in full. It also must not overflow when added to the
    // 90 points already there.
    profile.addExp(INT_MAX);
    profile.addExp(99);
    EXPECT_EQ(std::pair(profile.getLevel(), profile.getExp()), std::pair(50, 99));
    // The hundredth point completes level 50. At 51 the ladder ends, so the 500 points that follow
    // change neither the level nor the points.
    profile.addExp(1);
    profile.addExp(500);
    EXPECT_EQ(std::pair(profile.getLevel(), profile.getExp()), std::pair(51, 0));
    // The server's record keeps the level from the login, as experience isn't sent to it.
    EXPECT_EQ(getRecord().level, 49);
}

TEST_F(Managers, BadListEntriesAreSkippedAndTheRestMerged) {
    logIn();
    const Character& peter = roster.findCharacter("Peter");
    // Only Peter,3 and Ann,5 survive. The entry without a number, the one with two, the one with a
    // letter and the one too large for an int are dropped, and the later Peter,4 doesn't replace
    // the first. Four reports for six dropped entries mean that some are passed over silently.
    roster.parseCharacterList("Peter,3;;lonely;a,1,2;Corey,x;Kessun,99999999999;Peter,4;Ann,5");
    EXPECT_THAT(log.takeErrors(), AllOf(SizeIs(4), Each(AssertionIn("parseCharacterStatus"))));
    EXPECT_EQ(roster.getCharacterStatus(peter), 3);

    const Character& corey = roster.findCharacter("Corey");
    roster.addCharacter(corey, noteReply());
    // The server receives the whole merged list, ordered by name, and not just the new character.
    // The client goes on answering 0 for Corey until the reply is pumped, and then gives the -1
    // that was sent.
    EXPECT_EQ(getRecord().characterList, "Ann,5;Corey,-1;Peter,3;");
    EXPECT_EQ(roster.getCharacterStatus(corey), 0);
    pumpBridge();
    EXPECT_EQ(roster.getCharacterStatus(corey), -1);
}

TEST_F(Managers, WhatAUserInfoLacksStaysAsItWas) {
    logIn([](PlayerRecord& player) { player.character = "Corey"; });
    using Sfs2X::Entities::Data::SFSObject;
    // A user object without a single field. The handlers must treat a missing field as no news:
    // resetting the choice would bring back the first character in place of Corey.
    const auto bare = boost::make_shared<SFSObject>(wire::Object{{"user", wire::Object{}}});
    roster.onUserInfoRequest(bare);
    achievements.onUserInfoRequest(bare);
    EXPECT_EQ(roster.getCurrentCharacter().getName(), "Corey");
}

TEST_F(Managers, AnUnknownCharacterIsTheFirst) {
    // Addresses are compared because the lookups return references into the manager's own list. A
    // failed lookup never yields null; it gives the first character and logs one assertion.
    EXPECT_EQ(&roster.findCharacter("../nobody"), &roster.getCharacters().front());
    EXPECT_EQ(&roster.findCharacterById(-7), &roster.getCharacters().front());
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(AssertionIn("findCharacter"), AssertionIn("findCharacterById")));
}

TEST_F(Managers, AchievementsComeFromTheServerAndGoBack) {
    logIn([](PlayerRecord& player) {
        // The second entry has a letter where a number belongs. It is rejected as a whole, so its
        // valid 2 isn't taken over either and the status stays at its default.
        player.achievementList = "match_winner,1,4,0;star_catcher,x,2,0;";
    });
    EXPECT_THAT(log.takeErrors(), ElementsAre(AssertionIn("parseAchievementStatuses")));
    const auto statusOf = [&](const char* name) {
        return achievements.getAchievementStatus(achievements.findAchievement(name));
    };
    EXPECT_EQ(statusOf("match_winner"), (AchievementStatus{1, 4}));
    EXPECT_EQ(statusOf("star_catcher"), AchievementStatus{});

    // The upload writes the client's view back, so the entry that couldn't be read returns to the
    // server as zeros.
    achievements.uploadAchieveToServer();
    EXPECT_THAT(getRecord().achievementList, testing::HasSubstr("star_catcher,0,0"));
}

TEST_F(Managers, TheFreeChestFollowsTheClock) {
    EXPECT_TRUE(chests.canOpenFreeChest());
    const auto opened = engine::wallClock::now();
    chests.resetFreeChest();
    // The value compared is the time left of four hours, or 14400 seconds. It stops at 0 once they
    // have passed, and a clock set back by 100 seconds lengthens the wait to 14500.
    for (const auto& [after, left] :
         {std::pair(0s, 14400s), {14399s, 1s}, {20000s, 0s}, {-100s, 14500s}}) {
        engine::wallClock::set(opened + after);
        EXPECT_EQ(chests.getFreeChestElapsed(), left);
        EXPECT_EQ(chests.canOpenChest(chests.findChest(Chest::Free)), left == 0s);
    }
}

TEST_F(Managers, DrawsFollowTheWeightsAndNeverGiveAnOwnedCharacter) {
    // Each chest lists its gold amounts, then its characters, and needs one weight for each of
    // them. The gold is given as 200, 100 but comes out in ascending order, which is why the first
    // money item is 100.
    folder.write("chests.json", R"({"chests": [
        {"type": 1, "name": "a", "fullname": "", "golds": [200, 100], "chars": [7],
         "percent": [70, 30, 50]},
        {"type": 1, "name": "b", "fullname": "", "golds": [1, 2], "chars": [], "percent": [0, 0]},
        {"type": 1, "name": "c", "fullname": "", "golds": [1, 2], "chars": [], "percent": [5]}]})");
    const auto definitions = Definition::readAll("chests.json", "chests");
    const Chest chest(definitions[0]);
    EXPECT_EQ(chest.getMoneyItems().front().getGold(), 100);

    // The fixed seed makes the draws repeat from run to run. Without it, the tolerance below could
    // be missed now and then by chance.
    chests.seedRewardDraws(1);
    std::array<int, 3> counts{};
    for (int draw = 0; draw < 10000; ++draw) {
        ++counts.at(chests.calculateRewardItem(chest));
    }
    // With the character's weight of 50 left out, 70 of the remaining 100 give 7000 in 10000
    // draws. Were it counted, the share would be 70 of 150, or about 4667. The tolerance of 150 is
    // a little over three standard deviations.
    EXPECT_NEAR(counts[0], 7000, 150);
    EXPECT_EQ(counts[2], 0);
    // Weights that add up to 0 leave nothing to draw from; the second item is given then.
    EXPECT_EQ(chests.calculateRewardItem(Chest(definitions[1])), 1u);
    // Two amounts with a single weight don't match, so the definition is rejected on construction.
    EXPECT_THROW(Chest{definitions[2]}, DefinitionError);
}

TEST_F(Managers, AGrantWaitsBehindASpinnerAndContinuesOnlyOnSuccess) {
    logIn();
    std::vector<int> moneySeen;
    // The first amount succeeds and the second would take 100 down to -400. Both must end the
    // spinner, but only the success continues, and by then the balance already includes the grant.
    for (const int amount : {100, -500}) {
        DataUtils::addMoney(amount, [&] { moneySeen.push_back(profile.getMoney()); });
        step(2);
        // A tap beside the spinner must not close it while the reply is outstanding.
        tapAt({5, 5});
        EXPECT_TRUE(findNode<WaitingDialog>());
        pumpBridge();
        EXPECT_TRUE(stepUntil([] { return !findNode<WaitingDialog>(); }));
    }
    EXPECT_THAT(moneySeen, ElementsAre(100));
}

TEST_F(Managers, AGrantAnsweredBeforeItsSpinnerHadItsTurnStillEnds) {
    logIn();
    // This popup takes two seconds to appear, which keeps the grant's spinner waiting behind it
    // when the reply comes in.
    PopupDialog::openNode()
        ->addShowingTransition(engine::action::delay(2))
        ->show(PopupDialog::TopLevel);
    int continued = 0;
    DataUtils::addMoney(100, [&] { ++continued; });
    pumpBridge();
    // The balance changes with the reply, but the continuation is held back until the spinner has
    // had its turn and gone. Three seconds outlast the popup's delay.
    EXPECT_EQ(std::pair(profile.getMoney(), continued), std::pair(100, 0));
    stepSeconds(3);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(findNode<WaitingDialog>());
}

TEST_F(Managers, AGrantWhoseSceneHasGoneLeavesTheNewOneAlone) {
    logIn();
    bool continued = false;
    DataUtils::addCharacter(roster.findCharacter("Corey"), [&] { continued = true; });
    // The continuation belongs to the scene that was showing when the grant was requested. The
    // steps let the new scene take over before the reply arrives; the character is still entered
    // in the roster, but the continuation is dropped.
    engine::stage().replaceScene(engine::Scene::create());
    step(3);
    pumpBridge();
    step(3);
    EXPECT_FALSE(continued);
    EXPECT_EQ(roster.getCharacterStatus(roster.findCharacter("Corey")), -1);
}

TEST_F(Managers, TheLatencyShowsOnceItIsMeasured) {
    const auto* label = add(LatencyLabel::create());
    EXPECT_EQ(label->getString(), "--");
    logIn();
    // The measured time differs from run to run, so only the unit is checked.
    EXPECT_TRUE(waitUntil([&] { return label->getString().ends_with(" ms"); }));
}

} // namespace
} // namespace test
