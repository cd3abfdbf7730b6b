/*
 * Runs the social manager, its Facebook controller and the image downloader against recorded
 * plugin calls and a local web server. A test starts an action, which leaves a handle in
 * `lastHandle`, and then answers that handle with a result code. Avatars travel over real HTTP, so
 * the tests wait for the downloads to end before they look at the avatar or the events.
 */
#include "EventLog.h"
#include "RecordingTest.h"
#include "Settings.h"
#include "engine/core/Format.h"
#include "engine/io/Base64.h"
#include "engine/io/HttpClient.h"
#include "plugins/Replies.h"
#include "services/ImageDownloader.h"
#include "services/SocialManager.h"
#include "support/HttpServer.h"

namespace test {

using namespace testing;
using namespace vorlisk;
using engine::Image;

class SocialTest : public RecordingTest {
protected:
    SocialTest() {
        // One translucent pixel off the origin shows whether position, colour and alpha survive
        // saving and loading.
        picture->at(2, 1) = {10, 20, 30, 128};
        picture->savePng(folder.getPath() / "avatar.png");
        // The encoded bytes are kept as well, to be served and to be compared with the stored
        // Base64 text.
        png = folder.read("avatar.png");
    }

    // Initialises on each call, so a test must set `missing` and the like before its first use.
    // The reference is only valid when the plugin has loaded.
    SocialController& facebook() {
        social.initialize();
        return *social.getController(SocialType::Facebook);
    }

    // Replaces the whole table, so results set earlier are gone.
    void pretendLoggedIn(const std::string& avatarUrl) {
        results = {{"isLoggedIn", true}, {"getUserID", "42"}, {"getUserAvatarUrl", avatarUrl}};
    }

    // Answers the handle of the latest call that carried one, so the action must come first.
    void answer(int code) {
        plugins::replies().answer(lastHandle, code);
        step();
    }

    /// The downloader holds the manager for as long as a download runs.
    void finishDownloads() {
        // A count of one means that no download holds the manager any more. Without this wait a
        // test could check the avatar before the download has had its effect.
        ASSERT_TRUE(waitUntil([&] { return social.getReferenceCount() == 1; }));
    }

    SocialManager& social = *SocialManager::getInstance();
    ImageDownloader& downloader = *ImageDownloader::getInstance();
    engine::Handle<Image> picture = Image::create(3, 2);
    std::string png;
    EventLog events;
    HttpServer server;
};

TEST_F(SocialTest, ALoginFetchesTheAvatarWhichALogoutKeeps) {
    facebook().login();
    // Set up before the answer, because the user's data is asked for once the login has succeeded.
    pretendLoggedIn(server.serve("/me", png));
    answer(0);
    finishDownloads();
    EXPECT_THAT(events.take(), ElementsAre("on_social_login+", "on_social_change"));
    EXPECT_EQ(social.getAvatar()->at(2, 1), picture->at(2, 1));
    EXPECT_EQ(social.avatarBase64, engine::base64::encode(png));

    facebook().logout();
    // From here on the plugin no longer reports a user who is logged in.
    results.clear();
    answer(2);
    EXPECT_THAT(events.take(), ElementsAre("on_social_logout+", "on_social_change"));
    EXPECT_NE(social.getAvatar(), nullptr);

    // The avatar outlives the logout but not a login that fails, which clears both the picture and
    // its Base64 text.
    facebook().login();
    answer(1);
    EXPECT_THAT(events.take(), ElementsAre("on_social_login-", "on_social_change"));
    EXPECT_EQ(social.getAvatar(), nullptr);
    EXPECT_EQ(social.avatarBase64, "");
}

TEST_F(SocialTest, TheStartFetchesTheAvatarSilently) {
    pretendLoggedIn(server.serve("/me", png));
    // Initialising twice must give the same controller, and the single log line below shows that
    // the start is not handled twice either.
    EXPECT_EQ(&facebook(), &facebook());
    engine::events().dispatchCustomEvent("app_started");
    finishDownloads();

    EXPECT_NE(social.getAvatar(), nullptr);
    EXPECT_THAT(events.take(), IsEmpty());
    EXPECT_THAT(log.getLines(), Contains("FACEBOOK - User ID: 42").Times(1));
}

TEST_F(SocialTest, AFailedDownloadChangesNothing) {
    facebook();
    social.setAvatar(picture);
    // Each case starts a download that should fail and compares the pointer, so even an equal
    // picture put in place of the old one would be noticed. The address in the message tells which
    // case failed.
    const auto fetch = [&](const std::string& url) {
        pretendLoggedIn(url);
        EXPECT_TRUE(social.fetchFacebookSocialInfos(false));
        finishDownloads();
        EXPECT_EQ(social.getAvatar(), picture.get()) << url;
    };
    // The body is a valid picture here, so only the status can cause the refusal.
    fetch(server.serve("/gone", png, 404));
    fetch(server.serve("/empty", ""));
    fetch(server.serve("/short", "GI"));
    // Forty bytes get past the PNG signature and header but hold no complete picture.
    fetch(server.serve("/cut", png.substr(0, 40)));
    fetch(server.serve(
        "/gif", *engine::base64::decode("R0lGODlhAQABAIAAAP///wAAACwAAAAAAQABAAACAkQBADs=")));
    // Shortened just before the stalled answer, which would otherwise hold up the test until the
    // usual timeout.
    engine::http().setTimeout(std::chrono::milliseconds(100));
    fetch(server.stall("/stall"));
    EXPECT_THAT(events.take(), IsEmpty());
}

TEST_F(SocialTest, SharingAnnouncesOnlyTheOutcomesThatItKnows) {
    // Four answers lead to only three events, so one of the codes passes silently.
    for (const int code : {0, 1, 2, 3}) {
        facebook().postStatus();
        answer(code);
    }
    EXPECT_THAT(events.take(),
                ElementsAre("on_facebook_shared+", "on_facebook_shared-", "on_facebook_shared-"));
    // The handle is 4L because each of the four posts takes a new one.
    EXPECT_EQ(takeCalls().back(),
              engine::format("share({description=Say some thing link=%s picture=%s}, 4L)",
                             settings::StoreUrl, settings::PromotionPictureUrl));
}

TEST_F(SocialTest, WithoutItsPluginThereIsNoFacebookController) {
    // Must come before initialize(), which is when the peer is asked for.
    missing = {"UserFacebook"};
    EXPECT_TRUE(social.initialize());
    EXPECT_EQ(social.getController(SocialType::Facebook), nullptr);
    EXPECT_FALSE(social.fetchFacebookSocialInfos(true));
}

TEST_F(SocialTest, TheCacheKeepsOpaquePicturesUnderPlainNamesOnly) {
    EXPECT_EQ(downloader.getCachedImageByFacebookID("42"), nullptr);
    downloader.cacheImageWithFacebookID(picture, "42");
    EXPECT_NE(folder.read("images/pic_42.png"), "");
    // The alpha of 128 comes back as 255 while the colour channels keep their values.
    EXPECT_EQ(downloader.getCachedImageByFacebookID("42")->at(2, 1),
              engine::Color4(10, 20, 30, 255));

    // The folder makes the path resolve: images/pic_/../../avatar.png is the avatar.png that the
    // constructor saved. The null below therefore comes from refusing the name and not from a file
    // that isn't there.
    folder.write("images/pic_/keep", "");
    EXPECT_EQ(downloader.getCachedImageByFacebookID("/../../avatar"), nullptr);
    downloader.cacheImageWithFacebookID(picture, "/../../escaped");
    EXPECT_EQ(folder.read("escaped.png"), "");
}

} // namespace test
