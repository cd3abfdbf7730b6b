/*
 * Follows a skeleton node from the text of a layout to the bounds of its moved figure. The fixture
 * writes an image, an atlas and a skeleton, then registers the loader, and each load writes and
 * opens a layout with a single node. The tests compare data and poses after a set time, and check
 * how long the factory remembers a failed load.
 */
#include "QXLayoutBound.h"
#include "QXSkeletonAnimationLoader.h"
#include "QXSpineFactory.h"
#include "engine/layout/LoaderLibrary.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using engine::SkeletonNode;
using testing::Contains;
using testing::HasSubstr;

// At rest the box spans 0 to 40 by 0 to 10, and the slide moves it 60 to the right in one second.
// The expected bounds follow from these numbers.
constexpr const char* Skeleton = R"({
    "bones": [{"name": "root"}],
    "slots": [{"name": "body", "bone": "root", "picture": "body"}],
    "skins": {"plain": {"body": {"region": "all", "box": [0, 0, 40, 10]}}},
    "animations": {"slide": {"duration": 1, "bones": {"root": {"move": [[0, 0, 0], [1, 60, 0]]}}}}})";

class SkeletonLoaderTest : public EngineTest {
protected:
    SkeletonLoaderTest() {
        engine::Image::create(8, 8)->savePng(folder.getPath() / "bar.png");
        folder.write("bar.atlas",
                     R"({"texture": "bar.png", "regions": {"all": {"rect": [0, 0, 8, 8]}}})");
        folder.write("bar.json", Skeleton);
        engine::loaderLibrary().registerLoader("Skeleton", qx::SkeletonAnimationLoader::loader());
    }

    SkeletonNode* load(const std::string& properties) {
        const std::string name = "figure" + std::to_string(++count_);
        folder.write("layouts/" + name + ".layout", "Skeleton " + properties + "\n");
        return add(qx::openLayout<SkeletonNode>(name));
    }

private:
    int count_ = 0;
};

TEST_F(SkeletonLoaderTest, NodesShareTheirDataByScaleAndInheritTheNamesTheyLeaveOut) {
    auto* once = load("dataFile=bar.json atlasFile=bar.atlas timeScale=2 animationScale=0.5 "
                      "skin|skinList=plain animation|animationList=slide loop=false");
    auto* looping =
        load("atlasFile=ignored.atlas animationScale=0.5 skin|skinList=plain loop=true");
    auto* still = load("atlasFile=bar.atlas animationScale=1 skin|skinList=plain "
                       "animation|animationList=None loop=true");
    // The second layout names no data file, so it takes the names used before it, and its own
    // atlas name has no effect.
    EXPECT_EQ(once->getData(), looping->getData());

    stepSeconds(1.5f);
    // Double speed ends the slide before 1.5 seconds are over, and without a loop it rests at 60 *
    // 0.5 = 30.
    EXPECT_EQ(once->getPoseBounds(), engine::Rect(30, 0, 20, 5));
    // Half a second into the second round: 60 * 0.5 * 0.5 = 15. The tolerance amounts to 0.02
    // seconds of movement.
    EXPECT_NEAR(looping->getPoseBounds().left(), 15, 0.6f);
    EXPECT_EQ(still->getPoseBounds(), engine::Rect(0, 0, 40, 10));
}

TEST_F(SkeletonLoaderTest, AMissingFileGivesAnEmptyNodeAndIsNotTriedAgainUntilForgotten) {
    auto* empty = load("dataFile=late.json atlasFile=bar.atlas animationScale=1 "
                       "skin|skinList=plain animation|animationList=slide loop=true");
    step();
    drawFrame();
    EXPECT_EQ(empty->getData(), nullptr);
    EXPECT_THAT(log.takeErrors(), Contains(HasSubstr("late.json")));

    auto& factory = *qx::SpineFactory::getInstance();
    folder.write("late.json", Skeleton);
    // The file exists by now, but the earlier failure still answers until destroy drops it.
    EXPECT_EQ(factory.getSkeletonData("late.json", "bar.atlas", 1), nullptr);
    factory.destroy("late.json", "bar.atlas");
    EXPECT_NE(factory.createAnimation("late.json", "bar.atlas", 1)->getData(), nullptr);
}

} // namespace
} // namespace test
