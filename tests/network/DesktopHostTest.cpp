/*
 * Checks what lets several windows of the desktop game run side by side: server addresses, profile
 * folders that one holder at a time can open, and a local server that a second window takes over
 * when the first one closes.
 */
#include "desktop/LocalServer.h"
#include "desktop/Profile.h"
#include "support/EngineTest.h"
#include "support/game/RawSocket.h"
#include "support/game/ScriptedClient.h"
#include "support/game/TestServer.h"

namespace test {

using desktop::LocalServer;
using desktop::Profile;
using desktop::ServerAddress;

using DesktopHostTest = EngineTest;

TEST_F(DesktopHostTest, AServerAddressIsAHostAndPerhapsAPort) {
    EXPECT_EQ(ServerAddress::parse("example.com").getFolderName(), "example.com_9933");
    EXPECT_EQ(ServerAddress::parse("10.0.0.2:80").getFolderName(), "10.0.0.2_80");
    EXPECT_EQ(ServerAddress::parse("[::1]").host, "::1");
    EXPECT_EQ(ServerAddress::parse("[::1]:7").port, 7);
    // Ports outside 1 to 65535 or with trailing letters are refused, as is a path, since the host
    // becomes part of a folder name. An address with colons needs its brackets.
    for (const char* text :
         {"", ":80", "host:", "host:0", "host:65536", "host:8x", "../x", "::1"}) {
        EXPECT_THROW(ServerAddress::parse(text), std::invalid_argument) << text;
    }
}

TEST_F(DesktopHostTest, AProfileBelongsToOneServerAndIsOpenOnlyOnce) {
    const ServerAddress here{"127.0.0.1", 1};
    const auto open = [this](const ServerAddress& server, const char* name) {
        return Profile(folder.getPath(), server, name).getFolder();
    };
    // Held in an optional so that reset() can close the profile in mid-test and free it for the
    // next opening.
    std::optional<Profile> first(std::in_place, folder.getPath(), here, "one");
    EXPECT_THROW(open(here, "one"), std::runtime_error);
    EXPECT_NE(open(here, "two"), first->getFolder());
    EXPECT_NE(open({"127.0.0.1", 2}, "one"), first->getFolder());
    first.reset();
    EXPECT_NO_THROW(open(here, "one"));

    for (const char* name : {"", "..", "/tmp/x"}) {
        EXPECT_THROW(open(here, name), std::invalid_argument) << name;
    }
}

TEST_F(DesktopHostTest, TheSecondWindowSharesTheServerAndTakesItOverWithItsRecords) {
    // The listener closes at the end of this statement, leaving a port number that was free a
    // moment ago.
    const int port = RawSocket::listen().getPort();
    std::optional<LocalServer> first(std::in_place, port, folder.getPath());
    const LocalServer second(port, folder.getPath());
    const std::string name = ScriptedClient(port, "").ask("vorlisk_add_user")["name"].asText();

    first.reset();
    EXPECT_FALSE(ScriptedClient(port).isConnected());
    // The second window takes over on a timer, so nobody answers until time is stepped. It knows
    // the player because both use the same folder.
    stepSeconds(2);
    EXPECT_TRUE(ScriptedClient(port, name).isConnected());
}

TEST_F(DesktopHostTest, AServerThatIsAlreadyThereIsUsedAndNeverReplaced) {
    TestServer other;
    const LocalServer local(other.getPort(), folder.getPath());
    other.stop();
    // As long as the takeover above needs. Had the local server moved in, start() would find its
    // port taken.
    stepSeconds(2);
    EXPECT_NO_THROW(other.start());
}

} // namespace test
