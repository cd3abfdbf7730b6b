/*
 * Poses skeleton figures in their skins and checks how far they reach beyond the boxes used for
 * them, once with each resource set. Reading the fixture's constructor first matters: it leaves an
 * empty coloured scene, and show adds figures to that. expectToFit measures the pose right after a
 * figure is made, while playAll clears the scene and fills it with rows of moments from each
 * animation. The tests therefore measure first and lay out the sheet afterwards. The characters
 * come from the game's own JSON; creatures and the bow are named here.
 */
#include "ResourceSetTest.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/Pictures.h"

#include <nlohmann/json.hpp>

namespace test {
namespace {

using engine::Rect;
using engine::SkeletonNode;
using engine::Vec2;
using Names = std::vector<std::string>;

constexpr float MatchScale = 0.22f;
constexpr float PlayerHeight = 32;
constexpr float CreatureHeight = 38;
constexpr float Tile = 20;

/// A skeleton in one of its skins, as the game makes it.
struct Figure {
    std::string file;
    std::string skin;
    float scale = MatchScale;
};

class Cast : public ResourceSetTest {
protected:
    Cast() { clearSheet(); }

    // The list is copied out of the parsed document before that temporary dies. Each call reads
    // and parses the file again.
    static nlohmann::json characters() {
        return nlohmann::json::parse(*engine::files().read("json/actors_attr.json")).at("actors");
    }

    SkeletonNode* show(const Figure& figure, const std::string& animation, Vec2 position) {
        auto* node = add(SkeletonNode::createWithFiles(figure.file + ".json",
                                                       figure.file + ".atlas", figure.scale));
        node->setSkin(figure.skin);
        node->setAnimation(0, animation, false);
        node->setPosition(position);
        return node;
    }

    /// Lays the animations out as a contact sheet: a row of moments from the first second of each.
    void playAll(const std::string& name, const Figure& figure, const Names& animations) {
        constexpr int Columns = 6;
        constexpr engine::Size Cell{52, 64};
        Vec2 corner{Cell.width / 2, engine::stage().getWindowSize().height};
        clearSheet();
        for (const auto& animation : animations) {
            // The corner moves down before a row is drawn, so the first row has its feet one cell,
            // 64, below the top edge. Columns run from x = 26 to 26 + 5 * 52 = 286.
            corner.y -= Cell.height;
            for (int column = 0; column < Columns; ++column) {
                auto* node = show(figure, animation, corner + Vec2{column * Cell.width, 0});
                // Long animations are cut to their first second, short ones keep their own length.
                const float length = std::min(node->getAnimationDuration(animation), 1.0f);
                // After exactly one second a figure has reached the moment that its time scale
                // names. For an animation of 0.6 seconds, column 3 runs at 0.6 * 3 / 6 = 0.3 and
                // stops at 0.3 seconds. Column 0 stays at the start, and column 5 ends one sixth
                // before the end.
                node->setTimeScale(length * column / Columns);
            }
        }
        stepSeconds(1);
        if (GetParam().name == "medium") {
            saveScreenshot("cast_" + name);
        }
    }

    /// Feet on the ground, and no more than a hat or a weapon beyond the body box.
    void expectToFit(const Figure& figure, float height) {
        // The figure stands at the origin, so the bounds can be compared with the box directly.
        // For a height of 32 the top may lie from 30 to 38, for 38 from 36 to 44.
        const Rect bounds = show(figure, "idle", {})->getPoseBounds();
        EXPECT_NEAR(bounds.bottom(), 0, 1.5f);
        EXPECT_NEAR(bounds.top(), height + 2, 4);
        EXPECT_GT(bounds.left(), -Tile);
        EXPECT_LT(bounds.right(), Tile);
    }

private:
    void clearSheet() {
        engine::stage().getRunningScene()->removeAllChildren();
        add(engine::ColorLayer::create({150, 200, 215, 255}));
    }
};

INSTANTIATE_TEST_SUITE_P(, Cast, testing::ValuesIn(ResourceSets),
                         testing::PrintToStringParamName());

TEST_P(Cast, EveryCharacterFitsItsBoxAndHasEveryAnimation) {
    ASSERT_EQ(characters().size(), 10u);
    for (const auto& character : characters()) {
        const Figure figure{character.at("spine"), character.at("name")};
        SCOPED_TRACE(figure.skin);
        expectToFit(figure, PlayerHeight);
        playAll(std::filesystem::path(figure.file).filename(), figure,
                {"idle", "run", "jump", "attack", "fall1", "fall2"});
    }
}

// The comparison works both ways: an attack type of 1 needs a weapon frame, and any other type
// must not have one. Both sheets have to be added before the lookups.
TEST_P(Cast, EveryCharacterHasAHeadAndEveryThrowerAWeapon) {
    auto& frames = engine::spriteFrames();
    frames.addSheet("select_char_packer.plist");
    frames.addSheet("play_packer.plist");
    for (const auto& character : characters()) {
        SCOPED_TRACE(character.at("name"));
        EXPECT_TRUE(frames.find(character.value("pic_head", "")));
        EXPECT_EQ(frames.find(character.value("weapon_file", "")) != nullptr,
                  character.at("attack_type") == 1);
    }
}

TEST_P(Cast, EveryCharacterHasAPreview) {
    constexpr int Columns = 3;
    int place = 0;
    for (const auto& character : characters()) {
        const Figure preview{"spine/select_char_anim", character.at("name"), 0.28f};
        // Three figures to a row, filled from the top. Place 4 is column 1 of row 1, so its feet
        // are at 155, 242.
        const Vec2 feet{50.0f + 105 * (place % Columns), 362.0f - 120 * (place / Columns)};
        auto* node = show(preview, preview.skin + "_idle", feet);
        // Each preview runs 0.35 faster than the one before, so the single second below shows them
        // at different moments. The place is counted up only here, after the position has used it.
        node->setTimeScale(0.35f * place++);
        // Dividing by the scale gives the height in the skeleton's own units. From 375 to 425 of
        // them make 105 to 119 on screen, which still fits between rows 120 apart.
        EXPECT_NEAR(node->getPoseBounds().top() / preview.scale, 400, 25) << preview.skin;
    }
    stepSeconds(1);
    saveScreenshot("cast_previews_" + GetParam().name);
}

TEST_P(Cast, EveryCreatureFitsItsBoxAndHasEveryAnimation) {
    for (const char* skin : {"horg", "buffalo", "husky"}) {
        SCOPED_TRACE(skin);
        const Figure figure{"spine/creep_anim", skin};
        expectToFit(figure, CreatureHeight);
        playAll(skin, figure,
                {"idle", "walk", "jump", "throw_suriken", "throw_ball", "falls_1", "falls_2"});
    }
}

TEST_P(Cast, TheBowFillsItsBox) {
    const Figure bow{"spine/bow_anim", "default", 0.25f};
    // The bow is measured in the first pose of its shot, before playAll removes it.
    const Rect bounds = show(bow, "shoot", {})->getPoseBounds();
    EXPECT_NEAR(bounds.size.width, 47, 4);
    EXPECT_NEAR(bounds.size.height, 56, 6);
    playAll("bow", bow, {"shoot", "idle"});
}

} // namespace
} // namespace test
