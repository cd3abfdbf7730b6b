/*
 * Plays a guest's whole first visit against a test server: free chest, match, luxury chest,
 * ranking and language. It then quits, starts the server again and opens a second game on the same
 * device folder. A running gold total ties the steps together: the helpers return what the screens
 * announced, and the sum must match the home label and, at the end, the server's record.
 */
#include "common/Texts.h"
#include "support/game/GameProcess.h"
#include "support/game/GameTest.h"

namespace test {

using namespace testing;

namespace {

/// The first number in a text, or 0.
int findNumber(const std::string& text) {
    // Without a digit the search gives npos, which min turns into the text's end, so atoi reads an
    // empty string and returns 0. Reading stops at the first non-digit: "2/10" gives 2.
    return std::atoi(text.c_str() + std::min(text.find_first_of("0123456789"), text.size()));
}

/// Gives the gold that the chest held, which is none when it held a character.
int openChest(GameProcess& game, const std::string& button) {
    game.press(button);
    game.order("await", "okButton");
    EXPECT_THAT(game.textOf("titleLabel"), HasSubstr("ongratulation"));
    // Read before going home, while the chest's dialog is still the one on screen.
    const int gold = findNumber(game.textOf("contentLabel"));
    game.goHome();
    return gold;
}

/// Gives the gold that the last result promised.
int playMatch(GameProcess& game) {
    int gold = 0;
    for (int round = 1; round <= 3 && game.getPlace() != Place::Home; ++round) {
        game.order("climb", "200");
        EXPECT_EQ(game.getPlace(), Place::Result);
        gold = findNumber(game.textOf("moneyLabel"));
        game.order("closeDialog");
        game.play(1);
    }
    // Fails if three rounds did not end the match, as the loop stops there either way.
    EXPECT_EQ(game.getPlace(), Place::Home);
    return gold;
}

} // namespace

TEST(FirstVisitTest, ANewPlayerTriesEverythingAndFindsItKeptAtTheNextStart) {
    TestServer server;
    const TemporaryFolder device;
    GameProcess game(server.getPort(), device.getPath());

    game.goHome();
    const std::string name = game.textOf("nameLabel");
    // Fatal, because every later look into the server's records goes by this name.
    ASSERT_THAT(name, StartsWith("guest"));
    int gold = server.getPlayer(name).money;

    gold += openChest(game, "freeChestButton");
    EXPECT_GT(gold, 0);
    EXPECT_EQ(game.textOf("moneyLabel"), vorlisk::intToString(gold));

    game.press("playButton");
    game.press("Corey");
    game.play(2);
    EXPECT_EQ(game.textOf("nameLabel"), "Corey");
    game.press("chooseButton");

    // Nobody else is searching, so the bot steps in.
    const int coins = playMatch(game);
    EXPECT_GT(coins, 0);
    gold += coins;
    EXPECT_EQ(game.textOf("moneyLabel"), vorlisk::intToString(gold));
    EXPECT_EQ(server.getPlayer(name).luxuryChests, 1);
    const std::string stars = game.textOf("progressLabel");
    EXPECT_EQ(findNumber(stars), server.getPlayer(name).winningStars);

    gold += openChest(game, "luxuryChestButton");

    game.press("onAchievementButtonPressed");
    game.play(2);
    EXPECT_EQ(game.textOf("nameLabel"), name);
    EXPECT_EQ(game.textOf("rankLabel"), "1");
    game.goHome();

    const std::string english = game.textOf("playButton");
    game.press("onSettingButtonPressed");
    game.press("languageButton");
    game.goHome();
    const std::string vietnamese = game.textOf("playButton");
    // Only a difference is asked for, so the test depends on neither wording.
    EXPECT_NE(vietnamese, english);
    game.quit();

    server.start();
    EXPECT_EQ(server.getPlayer(name).money, gold);
    EXPECT_EQ(server.getPlayer(name).luxuryChests, 0);
    GameProcess again(server.getPort(), device.getPath());
    again.goHome();
    EXPECT_EQ(again.textOf("nameLabel"), name);
    EXPECT_EQ(again.textOf("moneyLabel"), vorlisk::intToString(gold));
    EXPECT_EQ(again.textOf("progressLabel"), stars);
    EXPECT_EQ(again.textOf("playButton"), vietnamese);
    // The whole text must match: 04:00:00 and 03:59:58 pass, 02:59:59 does not.
    EXPECT_THAT(again.textOf("timeLabel"), MatchesRegex("0[34]:..:.."));
    again.press("playButton");
    again.play(1);
    EXPECT_EQ(again.textOf("nameLabel"), "Corey");
}

} // namespace test
