/*
 * Checks how pictures are saved, decoded and refused, and how long the texture cache keeps them.
 * Files go through the test's folder, and damaged ones are made by cutting or patching good ones.
 * The last test replaces a scene to see which textures outlive it.
 */
#include "DrawingTest.h"
#include "engine/io/Base64.h"
#include "engine/render/TextureCache.h"

namespace test {
namespace {

using namespace engine;
using namespace testing;

/// Red, 8 x 4 pixels.
constexpr const char* Jpeg =
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoMDAsKCwsNDhIQDQ4RDgsL"
    "EBYQERMUFRUVDA8XGBYUGBIUFRT/2wBDAQMEBAUEBQkFBQkUDQsNFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQU"
    "FBQUFBQUFBQUFBQUFBQUFBQUFBT/wAARCAAEAAgDASIAAhEBAxEB/9oADAMBAAIRAxEAPwD50ooor8MP9Uz/2Q==";

using ImageTest = DrawingTest;

TEST_F(ImageTest, APngKeepsItsPixelsAndStraightAlpha) {
    Image* image = Image::create(3, 2);
    // Low alpha exposes premultiplying: 200 * 25 / 255 rounds to 20, which would come back as 204
    // instead of 200.
    image->at(2, 0) = {200, 100, 50, 25};
    // The directory `new` does not exist yet, so saving has to create it.
    ASSERT_TRUE(image->savePng(folder.getPath() / "new" / "a.png"));

    for (const Image* copy :
         {Image::createWithFile("new/a.png"), Image::createWithData(folder.read("new/a.png"))}) {
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->getWidth(), 3);
        EXPECT_TRUE(std::ranges::equal(copy->getPixels(), image->getPixels()));
    }
}

TEST_F(ImageTest, DecodesJpeg) {
    const Image* image = Image::createWithData(*base64::decode(Jpeg));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getWidth(), 8);
    EXPECT_EQ(image->getHeight(), 4);
    EXPECT_THAT(image->at(7, 3), IsColor(Red));
}

TEST_F(ImageTest, ABadFileIsOneErrorThatNamesIt) {
    writePicture("good.png", {"rg"});
    folder.write("empty.png", "");
    // The first 60 bytes still hold the PNG signature and the header with the size, so the fault
    // shows up only after them.
    folder.write("cut.png", folder.read("good.png").substr(0, 60));
    folder.write("cut.jpg", base64::decode(Jpeg)->substr(0, 30));
    folder.write("other.png", "GIF89a, and then enough bytes for a header");
    for (const char* file : {"missing.png", "empty.png", "cut.png", "cut.jpg", "other.png"}) {
        EXPECT_FALSE(Sprite::create(file));
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(file)));
    }
    EXPECT_FALSE(Image::createWithData("no picture"));
}

TEST_F(ImageTest, RefusesAPictureBeyondTheLimitByItsHeader) {
    Image(4096, 1).savePng(folder.getPath() / "limit.png");
    EXPECT_TRUE(Image::createWithFile("limit.png"));

    Image(4097, 1).savePng(folder.getPath() / "wide.png");
    std::string jpeg = *base64::decode(Jpeg);
    // The marker takes two bytes, the segment length two and the precision one, so offset 5 is the
    // high byte of the height. A height of 4 becomes 0x4004 = 16388, while the pixel data stays
    // small.
    jpeg[jpeg.find("\xff\xc0") + 5] = 0x40;
    folder.write("tall.jpg", jpeg);
    for (const char* file : {"wide.png", "tall.jpg"}) {
        EXPECT_FALSE(Image::createWithFile(file));
        EXPECT_THAT(log.takeErrors(), ElementsAre(AllOf(HasSubstr(file), HasSubstr("4096"))));
    }
}

TEST_F(ImageTest, TheCacheSharesTexturesAndDropsThoseOfAnOldScene) {
    writePicture("old.png", {"r"});
    writePicture("held.png", {"g"});
    EXPECT_EQ(add(Sprite::create("old.png"))->getTexture(), textures().load("old.png"));
    const Handle<Texture> held = textures().load("held.png");
    textures().add(Image::create(1, 1), "avatar");

    // The fade lasts half a second, so after a full one the old scene and its sprite are gone.
    stage().replaceScene(Scene::create(), 0.5f);
    stepSeconds(1);
    EXPECT_FALSE(textures().find("old.png"));
    // The handle keeps this texture, though no node shows it.
    EXPECT_EQ(textures().find("held.png"), held.get());
    // This one was added under a name instead of being loaded from a file, and stays without a
    // holder.
    EXPECT_TRUE(textures().find("avatar"));
}

} // namespace
} // namespace test
