/*
 * Writes small layout texts into the test's folder, reads them into node trees and checks the
 * nodes or the logged error. `read` stores its text as the layout `main` and loads it by that
 * name, while `write` adds the further layouts that `main` refers to. Those have to be written
 * before `read` is called. Expected positions and sizes follow from a window of 320 by 480 points.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "support/PlainPictures.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class LayoutReaderTest : public EngineTest {
protected:
    // Parsed layouts stay in memory by name. Without forgetting them, a second text under the same
    // name would give the nodes of the first.
    void write(const std::string& name, const std::string& text) {
        folder.write("layouts/" + name + ".layout", text);
        LayoutFile::forgetAll();
    }

    Node* read(const std::string& text) {
        write("main", text);
        return LayoutReader(loaderLibrary()).read("main");
    }
};

TEST_F(LayoutReaderTest, ReadsATreeWithLengthsRelativeToTheParent) {
    Node* root = read(R"(# The window is 320 by 480.
Node contentSize=100%-20,50%   # A comment may follow.
    ColorLayer box position=100%-30,50%+5
        contentSize=10%,8 color=#ff8000 opacity=128

        Label words string="Say \"hi\"\n#1" tag=7 visible=false
    Node last
)");
    ASSERT_TRUE(root);
    ASSERT_EQ(root->getChildren().size(), 2u);
    const Node* box = root->getChildByName("box");
    // The root is 320 - 20 = 300 wide and 480 / 2 = 240 high. The box thus stands at 300 - 30 =
    // 270 and 120 + 5 = 125, and is 10% of 300 = 30 wide.
    EXPECT_EQ(box->getBoundingBox(), Rect(270, 125, 30, 8));
    EXPECT_EQ(box->getDisplayedColor(), Color4(255, 128, 0, 128));
    const auto* words = dynamic_cast<Label*>(box->getChildByTag(7));
    // The raw string passes the backslashes on, so the reader resolves them. Inside quotes, #
    // starts no comment.
    EXPECT_EQ(words->getString(), "Say \"hi\"\n#1");
    EXPECT_FALSE(words->isVisible());
}

TEST_F(LayoutReaderTest, ALayoutIsParsedOnceAndGivesNewNodesEveryTime) {
    const Node* first = read("Node tag=7");
    // With the files gone, the second read can succeed only from the parsed copy.
    std::filesystem::remove_all(folder.getPath() / "layouts");
    const Node* second = LayoutReader(loaderLibrary()).read("main");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getTag(), 7);
}

TEST_F(LayoutReaderTest, StylesNestAndGiveWayToLaterProperties) {
    // The two layouts use each other, which is allowed for styles, unlike a layout that embeds
    // itself.
    write("shared", "use main\nstyle big scale=3 scaleY=4\nstyle turned .big\n    rotation=10\n");
    Node* root = read("use shared\nNode .turned scale=2");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getRotation(), 10);
    EXPECT_EQ(root->getScaleX(), 2);
    // The style gives scale=3, then scaleY=4. The node's scale=2 replaces the 3 where it stands,
    // so scaleY=4 still applies after it. Appended at the end, it would have set both axes to 2.
    EXPECT_EQ(root->getScaleY(), 4) << "The later scale should take the place of the style's";
}

TEST_F(LayoutReaderTest, AnEmbeddedLayoutTakesTheSizeThatItIsGiven) {
    write("bar", "Node contentSize=10,10\n    Node end position=100%,0");
    Node* root = read(R"(
Node contentSize=200,200
    embed bar wide contentSize=50%,10
        embed bar inner
)");
    ASSERT_TRUE(root);
    const Node* wide = root->getChildByName("wide");
    // The embedding line's 50% of 200 overrides the 10 in `bar`, and the child at 100% follows to
    // 100. The inner one is given no size and keeps its own 10.
    EXPECT_EQ(wide->getChildByName("end")->getPosition().x, 100);
    EXPECT_EQ(wide->getChildByName("inner")->getChildByName("end")->getPosition().x, 10);
}

TEST_F(LayoutReaderTest, FindsPicturesInSheetsAndFilesAndSurvivesAMissingOne) {
    makePlainImage(16, 16, White)->savePng(folder.getPath() / "page.png");
    folder.write("kit.plist", R"(<plist><dict><key>texture</key><string>page.png</string>
        <key>frames</key><dict><key>dot.png</key>
        <dict><key>rect</key><string>0 0 4 4</string></dict></dict></dict></plist>)");
    Node* root = read(R"(
sheet kit.plist
Node
    Sprite spriteFrame=dot.png
    Sprite spriteFrame=page.png
    Scale9Sprite contentSize=50,50 spriteFrame=kit.plist:dot.png
    Sprite spriteFrame=lost.png
)");
    ASSERT_TRUE(root);
    std::vector<float> widths;
    for (const Node* child : root->getChildren()) {
        widths.push_back(child->getContentSize().width);
    }
    // In order: the sheet's frame of 4, the whole file of 16, the size set on the Scale9Sprite,
    // and 0 for the missing picture, whose node is created all the same.
    EXPECT_THAT(widths, ElementsAre(4, 16, 50, 0));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("lost.png")));
}

TEST_F(LayoutReaderTest, AFaultGivesNullAndOneErrorWithItsPlace) {
    write("loop", "Node\n  embed main");
    write("typo", "\nstyle bad postion=1,2");
    std::string deep;
    for (std::size_t depth = 0; depth < 1000; ++depth) {
        // Each line is indented one space more than the last, so every node is the child of the
        // one before.
        deep += std::string(depth, ' ') + "Node\n";
    }
    const std::pair<std::string, std::string> cases[] = {
        {"", "main.layout has no root"},
        {"Node\n  Nod", "main.layout:2: unknown class Nod"},
        {"Node\n\n  postion=1,2", "main.layout:3: a Node has no property postion"},
        {"use typo\nNode .bad", "typo.layout:2: a Node has no property postion"},
        {"Node .bold", "main.layout:1: unknown style bold"},
        {"Node @key=1", "main.layout:1: this class takes no custom property"},
        {"Node position=1", "main.layout:1: position takes two lengths"},
        {"Node position=50%3,0", "main.layout:1: position takes two lengths"},
        {"Node scale=nan", "main.layout:1: scale takes a number"},
        {"Node tag=1.5", "main.layout:1: tag takes a whole number"},
        {"Node visible=yes", "main.layout:1: visible takes true or false"},
        {"Sprite opacity=256", "main.layout:1: opacity takes 0 to 255"},
        {"Sprite color=#12345g", "main.layout:1: color takes #rrggbb"},
        {"Node tag = 1", "main.layout:1: expected name=value"},
        {"Node one two", "main.layout:1: unexpected word two"},
        {"Label string=\"open", "main.layout:1: the quotes are not closed"},
        {"Node\n\tNode", "main.layout:2: use spaces"},
        {"Node\n    Node\n  Node", "main.layout:3: the indentation"},
        {"Node\n  Node\n  tag=1", "main.layout:3: a node's properties come before"},
        {"Node\nNode", "main.layout:2: a layout has only one root"},
        {"Node\n  embed", "main.layout:2: embed takes"},
        {"Node\n  embed lost", "main.layout:2: cannot read layouts/lost.layout"},
        {"embed main", "main.layout:1: the layout main embeds itself"},
        {"Node\n  embed loop", "loop.layout:2: the layout main embeds itself"},
        {deep, "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        // Names the failing case, since all of them share the same expectations.
        SCOPED_TRACE(message);
        EXPECT_EQ(read(text), nullptr);
        // Exactly one error must come from each text. Taking the errors also empties the log for
        // the next case.
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(message)));
    }
}

} // namespace
} // namespace test
