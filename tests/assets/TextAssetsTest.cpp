/*
 * Checks the two languages' texts, the JSON definitions that refer to them and the font that draws
 * them. The texts of a language are reduced to a map from key to number of placeholders, and most
 * tests compare such maps. Several look only at English, which is enough because the first test
 * holds Vietnamese to the same keys and counts. The last test goes back to the texts themselves,
 * letter by letter.
 */
#include "QXLanguageFormatter.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "support/EngineTest.h"

#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include <codecvt>
#include <locale>
#include <set>

namespace test {
namespace {

using namespace engine;
using testing::IsSupersetOf;

using PlaceholderCounts = std::map<std::string, std::size_t>;

ValueMap textsOf(const std::string& language) {
    return readPropertyList(language + ".lproj/strings.plist").value();
}

// An empty text is reported but still counted, so one bad entry doesn't hide the others.
PlaceholderCounts placeholdersOf(const std::string& language) {
    PlaceholderCounts counts;
    for (const auto& [key, text] : textsOf(language)) {
        EXPECT_NE(text.asString(), "") << key;
        counts[key] = qx::LanguageFormatter(text.asString()).getPlaceholderCount();
    }
    return counts;
}

// Throws when the file or the list is missing, which fails the calling test.
nlohmann::json definitionsIn(const std::string& file, const std::string& list) {
    return nlohmann::json::parse(files().read(file).value()).at(list);
}

using TextAssets = EngineTest;

TEST_F(TextAssets, BothLanguagesHaveTheSameKeysWithTheSamePlaceholders) {
    // Compares keys and counts at once, and names the entries that differ.
    EXPECT_THAT(placeholdersOf("vi"), testing::ContainerEq(placeholdersOf("en")));
}

TEST_F(TextAssets, TextsThatTheGameFillsInTakeItsArguments) {
    const PlaceholderCounts expected = {{"wrong_version", 1},        {"you_must_login_play", 1},
                                        {"this_will_cost", 2},       {"please_come_back", 1},
                                        {"vip_characters", 1},       {"special_characters", 1},
                                        {"please_collect_stars", 1}, {"you_got_gold", 1},
                                        {"you_got_character", 1},    {"round", 1}};
    // An entry matches only with both its key and its count: "this_will_cost" with one placeholder
    // fails just as if it were absent.
    EXPECT_THAT(placeholdersOf("en"), IsSupersetOf(expected));
}

TEST_F(TextAssets, EveryTipAndTauntThatCanBeDrawnExists) {
    const std::pair<std::string, int> families[] = {
        {"tip_", 11},         {"autotext_behit_", 3},   {"autotext_behitmod_", 3},
        {"autotext_hit_", 4}, {"autotext_getitem_", 3}, {"autotext_befall_", 3}};
    PlaceholderCounts expected;
    // The count is also the last number, as each family starts at 1: "tip_" needs tip_1 to tip_11.
    // None of these texts may have a placeholder.
    for (const auto& [prefix, count] : families) {
        for (int number = 1; number <= count; ++number) {
            expected[prefix + std::to_string(number)] = 0;
        }
    }
    EXPECT_THAT(placeholdersOf("en"), IsSupersetOf(expected));
}

TEST_F(TextAssets, EveryAchievementHasItsTextsAndThreeRisingTiers) {
    const auto texts = placeholdersOf("en");
    const auto achievements = definitionsIn("json/achieve_attr.json", "achieves");
    ASSERT_FALSE(achievements.empty());
    for (const auto& achievement : achievements) {
        const std::string name = achievement.at("name");
        SCOPED_TRACE(name);
        // The achievement's name is itself the key of its title. The description has one
        // placeholder.
        EXPECT_THAT(texts, IsSupersetOf(PlaceholderCounts{{name, 0}, {name + "_desc", 1}}));
        for (const char* list : {"max", "awards"}) {
            const std::vector<int> tiers = achievement.at(list);
            // Stops before the indexes below if there are fewer than three tiers.
            ASSERT_EQ(tiers.size(), 3u);
            // Strictly rising and above zero: 10, 50, 100 passes, while 10, 10, 50 doesn't.
            EXPECT_TRUE(0 < tiers[0] && tiers[0] < tiers[1] && tiers[1] < tiers[2]) << list;
        }
    }
}

TEST_F(TextAssets, EveryDayOfTheWeekHasAGiftOfItsOwn) {
    std::set<std::string> names;
    for (const auto& gift : definitionsIn("json/daily_gift_attr.json", "daily_gifts")) {
        names.insert(gift.at("name").get<std::string>());
        EXPECT_THAT(gift.at("type").get<int>(), testing::AnyOf(0, 1, 2));
        EXPECT_GT(gift.at("value").get<int>(), 0);
    }
    // A repeated name counts once in the set, so seven different names are needed.
    EXPECT_EQ(names.size(), 7u);
}

TEST_F(TextAssets, TheFontHasEveryLetter) {
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(files().find("fonts/Vogue-ExtraBold.ttf").c_str(), 16);
    ASSERT_TRUE(font);
    // The font is asked about code points, not bytes. The Vietnamese letter U+1EBF takes three
    // bytes in UTF-8 and has to become one number. Text that isn't valid UTF-8 throws here.
    std::wstring_convert<std::codecvt_utf8<char32_t>, char32_t> utf8;
    for (const char* language : {"en", "vi"}) {
        for (const auto& [key, text] : textsOf(language)) {
            for (const Uint32 letter : utf8.from_bytes(text.asString())) {
                // A line break only splits the text, so it needs no glyph.
                EXPECT_TRUE(letter == '\n' || TTF_GlyphIsProvided32(font, letter))
                    << language << ' ' << key << ": U+" << std::hex << letter;
            }
        }
    }
    // The font has to be closed while the library is still running.
    TTF_CloseFont(font);
    TTF_Quit();
}

} // namespace
} // namespace test
