/*
 * Builds a match on the test server in stages: fillRoom seats both players and writes their room
 * variables, openScreen puts the match on stage, and playTo steps until the round reaches a state.
 * The bridge is pumped between requests, because each stage relies on what the server said to the
 * one before. A bot match creates no scripted client, so receive() is for the other modes.
 */
#include "support/game/MatchTest.h"

#include "common/DataManager.h"
#include "interfaces/dialogs/BattleDialog.h"
#include "scenes/Navigation.h"
#include "smartfox/SFBridge.h"
#include "smartfox/SFRoomManager.h"
#include "smartfox/requests/SFProfileRequests.h"
#include "smartfox/utils/SFRoomVariableHelper.h"

namespace test {

using namespace vorlisk;

void MatchTest::useLevel(const TestLevel& level) {
    folder.write("map/rock.tmx", level.toTmx());
}

void MatchTest::fillRoom(const Setup& setup) {
    // A test that has logged in with a record of its own keeps that player.
    if (playerName.empty()) {
        logIn();
    }
    if (setup.mode != GameMode::Bot) {
        opponentName = server.addPlayer();
        opponent.emplace(server.getPort(), opponentName);
    }

    sf::RoomManager& rooms = *sf::Bridge::getInstance().getRoomManager();
    // Counts up, so that a test can fill several rooms: "room1", then "room2".
    const std::string roomName = "room" + std::to_string(++roomCount_);
    const int medal = DataManager::getInstance().getMedal();
    // Whoever creates the room has seat 1. For seat 2 the opponent hosts, so that seat needs a
    // mode with a scripted client.
    if (setup.seat == 1) {
        rooms.createRoom(roomName, setup.mapName, medal);
    } else {
        opponent->hostRoom(roomName, setup.mapName);
    }
    // The new room must have reached the bridge before it can be found by name.
    pumpBridge();
    rooms.joinRoom(rooms.getRoomByName(roomName));
    pumpBridge();

    // The seat shows the character of the record, which the selection screen would have chosen.
    sf::Bridge::getInstance().sendRequest(
        sf::SelectCharacterRequest().setName(playerName).setCharacterName(setup.character));
    sf::RoomVariableHelper variables;
    variables.setLoginName(setup.seat, playerName)
        .setNickname(setup.seat, playerName)
        .setCharacterName(setup.seat, setup.character)
        .setMedal(setup.seat, medal);
    // The bot has no client to introduce it, so the player writes the variables of seat 2 as well.
    if (setup.mode == GameMode::Bot) {
        opponentName = "AI";
        variables.setLoginName(2, "___ai")
            .setNickname(2, opponentName)
            .setCharacterName(2, setup.opponentCharacter)
            .setMedal(2, 0);
    } else {
        // An opponent that hosts is in the room already; otherwise it joins the one just created.
        ASSERT_TRUE(setup.seat == 2 || opponent->joinRoom(opponent->getNewestRoomId()));
        opponent->introduce(setup.opponentCharacter);
    }
    rooms.setRoomVariables(variables.getVariables());
    pumpBridge();
}

void MatchTest::openScreen(const Setup& setup) {
    PlayScreen* match = PlayScreen::openNode()->setMode(setup.mode)->setMapName(setup.mapName);
    changeScreen(match->createScene());
    step();
    ASSERT_EQ(PlayScreen::getCurrentInstance(), match);
}

void MatchTest::openMatch(const Setup& setup) {
    fillRoom(setup);
    openScreen(setup);
}

void MatchTest::playTo(PlayScreen::State state) {
    // Readiness is given for the current round, so a later round needs another call.
    if (opponent && opponent->isConnected()) {
        opponent->setReady(screen().getRound());
    }
    ASSERT_TRUE(playUntil([&] { return screen().getState() == state; }));
}

void MatchTest::beginMatch(const Setup& setup) {
    openMatch(setup);
    playTo(PlayScreen::State::Simulating);
}

std::string MatchTest::awaitResult(float gameSeconds) {
    EXPECT_TRUE(playUntil([] { return findNode<BattleDialog>() != nullptr; }, gameSeconds));
    return textOf("resultLabel");
}

void MatchTest::closeResult() {
    // The hint marks the moment from which a tap closes the dialog, so the tap waits for it.
    ASSERT_TRUE(playUntil([] { return findNode("hintLabel") != nullptr; }));
    tapAt({160, 240});
    ASSERT_TRUE(playUntil([] { return !findNode<BattleDialog>(); }, 1));
}

void MatchTest::receive(const sf::IRequest& request) {
    opponent->sendRequest(request);
    pumpBridge();
}

PlayScreen& MatchTest::screen() {
    PlayScreen* match = PlayScreen::getCurrentInstance();
    if (!match) {
        throw std::logic_error("No match is on stage.");
    }
    return *match;
}

} // namespace test
