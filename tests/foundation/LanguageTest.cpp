/*
 * Checks how texts are looked up by language and key, filled with arguments and handed to
 * delegates that follow the current language. The fixture loads English from a list and Vietnamese
 * from a file, then the tests ask the switcher directly, through delegates, or through a node
 * loaded from a layout. Mistakes show up as marker texts and logged errors.
 */
#include "QXLanguageSwitcher.h"
#include "QXLayoutBound.h"
#include "QXMultilingualDelegate.h"
#include "QXNodeV3Loader.h"
#include "engine/layout/LoaderLibrary.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using qx::Language;
using testing::ElementsAre;
using testing::IsEmpty;

class LanguageTest : public EngineTest {
protected:
    LanguageTest() {
        switcher.loadLanguage(Language::English,
                              {{"play", "Play"}, {"level", "Level %"}, {"gold", "% gold"}});
        folder.write("vi.plist", "<plist><dict><key>play</key><string>Chơi</string>"
                                 "<key>level</key><string>Cấp %</string></dict></plist>");
        switcher.loadLanguage(Language::Vietnamese, "vi.plist");
    }

    qx::LanguageSwitcher switcher;
};

TEST_F(LanguageTest, ALonePercentSignTakesTheNextArgument) {
    const struct {
        const char* format;
        std::vector<std::string> arguments;
        const char* text;
    } cases[] = {
        {"", {}, ""},
        {"%", {"x"}, "x"},
        {"100%%", {}, "100%"},
        {"%%%", {"x"}, "%x"},
        {"%s left", {"3"}, "3s left"},
        {"% of %!", {"%", ""}, "% of !"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(qx::LanguageFormatter(each.format).format(each.arguments), each.text);
    }
}

TEST_F(LanguageTest, MistakesAreReportedAndShowAsMarkers) {
    EXPECT_EQ(switcher.getText("level"), "_invalid_argument");
    EXPECT_EQ(switcher.getText("absent"), "{null}");
    // Reports twice: no text is found for this language, and the marker used instead has no place
    // for the argument.
    EXPECT_EQ(switcher.getText(Language::Russian, "level", {"1"}), "_invalid_argument");
    EXPECT_THAT(log.takeErrors(), ElementsAre(AssertionIn("format"), AssertionIn("getFormatter"),
                                              AssertionIn("getFormatter"), AssertionIn("format")));
}

TEST_F(LanguageTest, TheFirstTextOfAKeyStays) {
    // Loading again adds to the language. The new key arrives, its number turned into text, while
    // "play" keeps its first wording.
    switcher.loadLanguage(Language::English, {{"play", "Start"}, {"year", 2025}});
    EXPECT_EQ(switcher.getText("play"), "Play");
    EXPECT_EQ(switcher.getText("year"), "2025");
}

TEST_F(LanguageTest, ADelegateRendersOnceItHasAllItNeedsAndFollowsTheLanguage) {
    std::vector<std::string> shown;
    qx::LanguageDelegate delegate;
    delegate.setTextCallback([&](const std::string& text) { shown.push_back(text); });
    // This text needs an argument, so the delegate waits without reporting a mistake.
    delegate.setKey("gold");
    EXPECT_THAT(shown, IsEmpty());

    delegate.setFormat({"5"});
    // A new key discards the old arguments; otherwise "Level 5" would appear. A change of language
    // keeps them, which gives "Cấp 7".
    delegate.setKey("level");
    delegate.setFormat({"7"});
    switcher.changeLanguage(Language::Vietnamese);
    delegate.setKey("play");
    EXPECT_THAT(shown, ElementsAre("5 gold", "Level 7", "Cấp 7", "Chơi"));
}

TEST_F(LanguageTest, ADelegateThatDiesUnderANewerSwitcherIsForgottenByItsOwn) {
    int renderings = 0;
    auto delegate = std::make_unique<qx::LanguageDelegate>();
    delegate->setKey("play");
    delegate->setTextCallback([&](const std::string&) { ++renderings; });
    {
        qx::LanguageSwitcher newer;
        EXPECT_EQ(qx::LanguageSwitcher::getInstance(), &newer);
        // The delegate belongs to the older switcher although the newer one is current. Leaving
        // the wrong one would let the older call a dead delegate on its next change of language.
        delegate.reset();
    }
    // The newer switcher has gone, so the older one is current again.
    qx::LanguageSwitcher::getInstance()->changeLanguage(Language::Vietnamese);
    EXPECT_EQ(switcher.getCurrentLanguage(), Language::Vietnamese);
    EXPECT_EQ(renderings, 1);
}

struct Caption : engine::Node, qx::MultilingualDelegate {
    static Caption* create() { return qx::createInstance<Caption>(); }
    Caption() {
        setTextCallback([this](const std::string& rendered) { text = rendered; });
    }
    std::string text;
};

TEST_F(LanguageTest, ALayoutGivesTheKeyOrIsReported) {
    engine::loaderLibrary().registerLoader("Caption",
                                           qx::GenericLoader<Caption, qx::NodeV3Loader>::loader());
    folder.write("layouts/keyed.layout", "Caption @multilingual_key=play\n");
    folder.write("layouts/bare.layout", "Caption\n");
    EXPECT_EQ(qx::openLayout<Caption>("keyed")->text, "Play");
    // The node is still delivered, with its text empty, and the missing key is reported once
    // loading ends.
    EXPECT_EQ(qx::openLayout<Caption>("bare")->text, "");
    EXPECT_THAT(log.takeErrors(), ElementsAre(AssertionIn("onNodeLoaded")));
}

} // namespace
} // namespace test
