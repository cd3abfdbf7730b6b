/*
 * Downloads pictures from a small local server and checks what the callback receives: a texture
 * for a valid picture, null for anything else. Answers come later, so the helper waits for one
 * before it returns.
 */
#include "QXImageUtils.h"
#include "support/EngineTest.h"
#include "support/HttpServer.h"
#include "support/PlainPictures.h"

namespace test {
namespace {

using engine::Texture;

class DownloadImageTest : public EngineTest {
protected:
    DownloadImageTest() {
        makePlainImage(6, 4, engine::White)->savePng(folder.getPath() / "picture.png");
        picture = folder.read("picture.png");
    }

    Texture* download(const std::string& url) {
        // The outer optional tells "no answer yet" from an answer of null, which is how a failed
        // download reports itself.
        std::optional<Texture*> result;
        qx::downloadImage(url, [&](Texture* texture) { result = texture; });
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        return result.value_or(nullptr);
    }

    HttpServer server;
    std::string picture;
};

TEST_F(DownloadImageTest, APictureIsFetchedOnceAndThenGivenAtOnce) {
    const std::string url = server.serve("/picture.png", picture);
    const Texture* fetched = download(url);
    ASSERT_NE(fetched, nullptr);
    EXPECT_EQ(fetched->getPixelSize(), (engine::Size{6, 4}));

    const Texture* cached = nullptr;
    // There is no waiting here, so the callback has to run before the call returns.
    qx::downloadImage(url, [&](Texture* texture) { cached = texture; });
    EXPECT_EQ(cached, fetched);
}

TEST_F(DownloadImageTest, AnythingElseGivesNoTexture) {
    // The first body is a valid picture, so the status of 500 alone must rule it out.
    for (const std::string& url :
         {server.serve("/error", picture, 500), server.serve("/short", "P"),
          server.serve("/animation", "GIF89a"), server.serve("/text", "no picture at all")}) {
        EXPECT_EQ(download(url), nullptr) << url;
    }
}

} // namespace
} // namespace test
