/*
 * Checks the pictures, sprite sheets and particle effect of each resource set against what the
 * game expects of them. Most expectations are sizes in points, which have to hold whatever the
 * set's scale is. Tests that look at frames add the sheets to the shared frame cache first, then
 * ask for frames by name. Several also compare against the folder's contents or the JSON
 * definitions, so a new file or prize is covered without a change here.
 */
#include "ResourceSetTest.h"
#include "engine/core/Format.h"
#include "engine/io/PropertyList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <nlohmann/json.hpp>

namespace test {
namespace {

using namespace engine;
using namespace testing;

class Pictures : public ResourceSetTest {
protected:
    // Takes the names from the set's folder, so every property list below it has to be accepted as
    // a sheet.
    static void addAllSheets() {
        for (const auto& sheet : filesOfType(".plist")) {
            EXPECT_TRUE(spriteFrames().addSheet(sheet)) << sheet;
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, Pictures, ValuesIn(ResourceSets), PrintToStringParamName());

TEST_P(Pictures, AllLoad) {
    const auto pictures = filesOfType(".png");
    // Naming a few files here keeps an empty or wrong folder from passing, since the loop below
    // would then check nothing.
    ASSERT_THAT(pictures, IsSupersetOf({"bg_logo.png", "BGloadingGameVorlisk.png", "chest_free.png",
                                        "chest_win.png", "chest_lux.png"}));
    for (const auto& name : pictures) {
        const auto* texture = textures().load(name);
        ASSERT_TRUE(texture) << name;
        // The names are relative to the set's folder and the case counts: a picture in a
        // subfolder, or one that starts with "BG", is only loaded.
        if (name.starts_with("bg_") || name.starts_with("chest_")) {
            // The size is in points. In the set with scale 4 such a picture has 1280 by 2272
            // pixels.
            EXPECT_EQ(texture->getContentSize(), Size(320, 568)) << name;
            EXPECT_TRUE(texture->isOpaque()) << name;
        }
        step();
        // Lets go of each picture before the next one loads, so a whole set of full-screen
        // pictures need not fit in memory together. The texture must not be used after this.
        textures().removeUnused();
    }
}

TEST_P(Pictures, ThePartnerSplashKeepsItsColoursAsAJpeg) {
    // A JPEG starts with the bytes FF D8, so this fails for another format under the same file
    // name.
    EXPECT_THAT(files().read("tervalo.jpg"), Optional(StartsWith("\xff\xd8")));
    const auto* image = Image::createWithFile("tervalo.jpg");
    ASSERT_TRUE(image);
    // Points become pixels by the set's scale: 319, 523 is read at 1276, 2092 in the large set.
    // The tolerance of 6 per channel leaves room for lossy compression.
    const auto colorAt = [&](int x, int y) {
        const int scale = static_cast<int>(GetParam().scale);
        const Color4 color = image->at(x * scale, y * scale);
        return std::vector<float>{float(color.r), float(color.g), float(color.b)};
    };
    EXPECT_THAT(colorAt(319, 523), Pointwise(FloatNear(6), {255, 244, 214})) << "the paper";
    EXPECT_THAT(colorAt(160, 228), Pointwise(FloatNear(6), {49, 68, 127})) << "the hull";
}

TEST_P(Pictures, EveryFrameHasANameAndAPlaceOfItsOwn) {
    addAllSheets();
    // The names are collected over all sheets, because the cache finds a frame by its name alone.
    // The places start afresh for each sheet, since rectangles only compete within one picture.
    std::set<std::string> names;
    for (const auto& sheet : filesOfType(".plist")) {
        const auto list = readPropertyList(sheet).value();
        std::vector<Rect> places;
        for (const auto& [name, entry] : valueAt(list, "frames").asMap()) {
            EXPECT_TRUE(names.insert(name).second) << name << " is in two sheets";
            const auto* frame = spriteFrames().get(name);
            ASSERT_TRUE(frame);
            // Rectangles that touch intersect, so this also proves the padding.
            const Rect place = frame->getLayout().rect;
            for (const Rect& other : places) {
                // Two names may share exactly the same rectangle, but a partial overlap fails.
                EXPECT_TRUE(other == place || !other.intersects(place)) << name;
            }
            places.push_back(place);
        }
    }
    // Without this, a set with no frames at all would pass.
    EXPECT_THAT(names, Not(IsEmpty()));
}

TEST_P(Pictures, NumberedFramesAreCompleteAndEqualInSize) {
    // A numbered run of frames. Both ends are included, so victory_ from 0 to 30 means 31 frames,
    // and the numbers have no leading zeros.
    struct Series {
        const char* prefix;
        int first;
        int last;
        Size size;
    };
    const Series everySeries[] = {
        {"victory_", 0, 30, {180, 112}},
        {"anim_close_chest_", 1, 29, {84, 84}},
        {"anim_close_chestwin_", 1, 29, {84, 84}},
        {"anim_close_chestlux_", 1, 29, {84, 84}},
        {"anim_open_chest_", 1, 33, {140, 168}},
        {"anim_open_chestwin_", 1, 41, {140, 168}},
        {"anim_open_chestlux_", 1, 49, {140, 168}},
        {"bronze_", 1, 3, {96, 88}},
        {"silver_", 1, 3, {96, 88}},
        {"gold_", 1, 3, {96, 88}},
        {"diamond_", 1, 3, {96, 88}},
        {"master_", 1, 3, {96, 88}},
        {"leaderboard_level_", 1, 3, {36, 42}},
        {"scCharacter_avatar_", 1, 4, {60, 60}},
    };
    addAllSheets();
    for (const auto& [prefix, first, last, size] : everySeries) {
        for (int number = first; number <= last; ++number) {
            const auto* frame = spriteFrames().get(format("%s%d.png", prefix, number));
            ASSERT_TRUE(frame);
            EXPECT_EQ(frame->getSize(), size) << prefix << number;
        }
    }
}

TEST_P(Pictures, EveryPrizeOfAChestCanBeShown) {
    const auto read = [](const char* file) { return nlohmann::json::parse(*files().read(file)); };
    const auto chests = read("json/chest_attr.json").at("chests");
    const auto actors = read("json/actors_attr.json").at("actors");
    // The selection screen sends players to a chest by the character's type.
    const std::map<std::string, int> characterTypes = {{"free", -1}, {"win", 2}, {"lux", 3}};

    spriteFrames().addSheet("golds_packer.plist");
    // With the counts equal, the lookup by name below also throws for a chest that the map doesn't
    // know.
    ASSERT_EQ(chests.size(), characterTypes.size());
    for (const auto& chest : chests) {
        for (const int gold : chest.at("golds")) {
            EXPECT_TRUE(spriteFrames().get(format("Gold_%d.png", gold)));
        }
        std::vector<int> promised;
        for (const auto& actor : actors) {
            // Gathers the characters of the chest's type in the order of the actors file. The
            // comparison below is by position, so the chest has to list them in that same order.
            if (actor.at("char_type") == characterTypes.at(chest.at("name"))) {
                promised.push_back(actor.at("char_id"));
            }
        }
        EXPECT_EQ(chest.at("chars").get<std::vector<int>>(), promised);
        // One chance for each prize: a chest with three amounts of gold and two characters needs
        // five.
        EXPECT_EQ(chest.at("percent").size(), chest.at("golds").size() + promised.size());
    }
}

TEST_P(Pictures, TheShowerOfStarsPlaysAndEnds) {
    // The handle keeps the system alive once the scene has dropped it, so that its parent can
    // still be asked for at the end.
    const Handle<ParticleSystem> shower = ParticleSystem::create("particle/panacea_effect.plist");
    ASSERT_TRUE(shower);
    add(shower.get())->setRemoveWhenFinished(true);
    step(30);
    EXPECT_GT(shower->getParticleCount(), 20u);
    step(150);
    // The system was told to remove itself when finished, so having no parent is the sign that it
    // ended.
    EXPECT_FALSE(shower->getParent());
}

} // namespace
} // namespace test
