/*
 * Checks the request classes on their own, with no server: the numbers they draw, the keys that
 * build() writes and what the parsers read back from them. Where a message must be incomplete or
 * of the wrong type, it is put together by hand with toParams(), since the requests themselves
 * would not write it.
 */
#include "smartfox/requests/SFMatchRequests.h"
#include "smartfox/requests/SFProfileRequests.h"
#include "smartfox/requests/SFRankingRequests.h"
#include "smartfox/requests/SFSessionRequests.h"
#include "support/game/Messages.h"

#include <gmock/gmock.h>

namespace test {

namespace {

sf::Params toParams(const wire::Object& values) {
    return boost::make_shared<Sfs2X::Entities::Data::SFSObject>(values);
}

} // namespace

// The numbers are compared with the first one drawn here and not with fixed values, because other
// tests in the same process may have drawn some before. If the first is 5, the second is 6, its
// copy stays 6 and the third is 7. Replies are matched by this number, so a copied request must
// not draw a new one.
TEST(Request, EachDrawsTheNextNumberAndACopyKeepsIt) {
    const sf::VersionRequest first;
    const sf::AddMoneyRequest second;
    const sf::AddMoneyRequest copy = second;
    const sf::ReadyRequest third;
    EXPECT_EQ(second.getId(), first.getId() + 1);
    EXPECT_EQ(copy.getId(), second.getId());
    EXPECT_EQ(third.getId(), first.getId() + 2);
}

// The server never looks into these, so no other test would notice a wrong key.
TEST(Request, CarriesTheKeysOfTheProtocol) {
    const auto expect = [](const sf::IRequest& request, const char* command, wire::Object keys) {
        EXPECT_EQ(request.getRequestId(), command);
        // Compares the whole object, so a key too many fails as surely as one that is missing or
        // misspelt.
        EXPECT_EQ(request.build()->Values(), keys) << command;
    };
    expect(sf::KeepAliveRequest(), "vorlisk_keep_alive", {{"b", true}});
    expect(sf::UpdateObjectRequest(), "vorlisk_update_object", {{"objects", wire::Array()}});
    // Only y is set, yet x is written too, as 0. Fields left unset go out with their defaults.
    expect(sf::CrackTileRequest().setY(2), "vorlisk_crack_tile", {{"x", 0}, {"y", 2}});
    expect(sf::BreakTileRequest().setX(1).setIsRight(true), "vorlisk_break_tile",
           {{"x", 1}, {"y", 0}, {"isRight", true}});
    expect(sf::RangedAttackRequest().setPlayerId(7).setType(sf::RangedAttackType::Ball),
           "vorlisk_ranged_attack", {{"playerId", 7}, {"isRight", false}, {"type", 1}});
    // Coordinates are written as floats, even when the caller passes an int.
    expect(sf::UpdateItemRequest().setObjectId(1).setType(2).setVisible(true).setX(3),
           "vorlisk_update_item", {{"i", 1}, {"t", 2}, {"v", true}, {"x", 3.0f}, {"y", 0.0f}});
    // The flag t and the coordinate x are left unset here, so false and 0.0f are their defaults.
    expect(sf::UpdatePlayerRequest()
               .setPlayerId(1)
               .setAnimation(2)
               .setIsBlocking(true)
               .setScore(3)
               .setY(4)
               .setDirection(5),
           "vorlisk_update_player",
           {{"i", 1},
            {"a", 2},
            {"t", false},
            {"b", true},
            {"s", 3},
            {"x", 0.0f},
            {"y", 4.0f},
            {"d", 5}});
    expect(
        sf::CompleteMatchRequest().setWinnerName("a").setLoserName("b").setWinnerElo(1).setLoserElo(
            2),
        "vorlisk_complete_match",
        {{"winnerName", "a"}, {"loserName", "b"}, {"winnerElo", 1}, {"loserElo", 2}});
}

TEST(Request, ParsersReadWhatTheRequestsWrote) {
    // Each number differs from the others and only one of the two flags is set, so a getter that
    // reads its neighbour's key can't go unnoticed.
    const sf::UpdatePlayerRequest::Parser player(sf::UpdatePlayerRequest()
                                                     .setPlayerId(2)
                                                     .setAnimation(3)
                                                     .setIsAttacking(true)
                                                     .setScore(4)
                                                     .setX(5.5f)
                                                     .setY(6.5f)
                                                     .setDirection(7)
                                                     .build());
    EXPECT_EQ(std::tuple(player.getPlayerId(), player.getAnimation(), player.isAttacking(),
                         player.isBlocking(), player.getScore(), player.getX(), player.getY(),
                         player.getDirection()),
              std::tuple(2, 3, true, false, 4, 5.5f, 6.5f, 7));

    const sf::UpdateObjectRequest::Parser world(
        sf::UpdateObjectRequest()
            .addObject(sf::ObjectInfo())
            .addObject(sf::ObjectInfo().setId(1).setAction(2).setX(3).setY(4))
            .build());
    ASSERT_EQ(world.getObjects().size(), 2u);
    const auto& object = world.getObjects().back();
    EXPECT_EQ(std::tuple(object.getId(), object.getAction(), object.getX(), object.getY()),
              std::tuple(1, 2, 3.0f, 4.0f));
}

TEST(Request, AMissingNumberReadsAsZeroAndARefusalNeedsNoText) {
    // The amount has the wrong type, while the number and the success flag are absent. All three
    // fall back, to 0 and false, and nothing is thrown.
    const sf::AddMoneyRequest::Parser money(toParams({{"amount", "text"}}));
    EXPECT_EQ(std::tuple(money.getId(), money.success(), money.getAmount()),
              std::tuple(0, false, 0));
    // The refusal holds the flag alone, without a text to explain it.
    EXPECT_FALSE(sf::AddUserRequest::Parser(toParams({{"success", false}})).success());
    EXPECT_EQ(sf::SetCharacterListRequest::Parser(toParams({{"requestId", 9}})).getId(), 9);
    // A bool read as a number counts as 1, which fits a client that sends the result of a match as
    // a bool.
    EXPECT_EQ(toParams({{"winlose", true}})->GetInt("winlose"), 1);
    EXPECT_TRUE(sf::Utils::getResult(toParams({{"result", true}})));
}

TEST(Request, ARoundIsADrawOrWonByPlayerOneOrTwo) {
    sf::EndRoundRequest request;
    // A request on which no result was set counts as a draw.
    EXPECT_TRUE(sf::EndRoundRequest::Parser(request.build()).isDraw());

    request.setPlayerWin(2);
    // The rejected 3 must leave the earlier 2 in place, which is why the request is built only
    // after this.
    EXPECT_THROW(request.setPlayerWin(3), std::out_of_range);
    const sf::EndRoundRequest::Parser result(request.build());
    EXPECT_TRUE(result.isPlayer2Won());
    EXPECT_FALSE(result.isPlayer1Won() || result.isDraw());
    // Players are counted from 1, so 0 is out of range and not another way to ask for a draw.
    EXPECT_THROW(result.isPlayerWon(0), std::out_of_range);
}

} // namespace test
