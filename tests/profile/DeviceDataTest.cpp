/*
 * Checks what the device keeps between runs and how settings steer the game: preferences in a JSON
 * file, the language, the GameData record, sounds and music. Most tests launch the game without a
 * screen first and then change a setting or play something. One test prepares the preference file
 * before the launch, because the launch reads it. Two further tests cover the taunt texts and the
 * errors for faulty definition files.
 */
#include "common/Definitions.h"
#include "common/GameData.h"
#include "common/LanguageSwitcher.h"
#include "common/Preferences.h"
#include "common/SoundManager.h"
#include "common/Texts.h"
#include "engine/io/KeyValueStore.h"
#include "interfaces/nodes/Multilingual.h"
#include "support/game/GameTest.h"

namespace test {
namespace {

using namespace vorlisk;
using namespace std::chrono_literals;
using engine::audio;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* PreferenceFile = "vorlisk_game_data.json";

using DeviceData = LaunchTest;

TEST_F(DeviceData, StoredValuesAreKeptAndDamagedOnesReadAsTheirDefaults) {
    // The keys are the ids of the settings. "yes" is no readable switch, so sound falls back to
    // on, and the number under "3" is beyond 64 bits and falls back to zero seconds. The other
    // three are valid and kept.
    folder.write(PreferenceFile,
                 R"({"0":"yes","1":"0","2":"vi","3":"99999999999999999999","4":"guest7"})");
    launchWithoutScreen();
    EXPECT_TRUE(qx::get<SoundDataInfo>());
    EXPECT_FALSE(qx::get<MusicDataInfo>());
    EXPECT_EQ(qx::get<FreeChestTimeDataInfo>(), 0s);
    EXPECT_EQ(qx::get<LoginNameDataInfo>(), "guest7");
    EXPECT_EQ(qx::LanguageSwitcher::getInstance()->getCurrentLanguage(), qx::Language::Vietnamese);
}

TEST_F(DeviceData, ALanguageSwitchRedrawsLiveTextsAndIsStored) {
    launchWithoutScreen();
    // The launch itself already stores the language, which is why this file is not empty.
    EXPECT_EQ(folder.read(PreferenceFile), R"({"2":"en"})");
    auto* text = add(MultilingualText::create());
    auto* button = add(MultilingualButton::create());
    text->setKey("cancel");
    button->setKey("cancel");
    const std::string english = text->getString();

    qx::LanguageSwitcher::getInstance()->changeLanguage(qx::Language::Vietnamese);
    step();
    EXPECT_NE(text->getString(), english);
    EXPECT_EQ(button->getTitleText(), translate("cancel"));
    EXPECT_EQ(folder.read(PreferenceFile), R"({"2":"vi"})");
}

TEST_F(DeviceData, AnUndeclaredIdIsRefusedAndASignedValueCannotBeEdited) {
    launchWithoutScreen();
    // No setting is declared with id 6. Saving it is refused with an error, and the file keeps its
    // old content.
    qx::set<qx::DataInfo<6, int>>(5);
    step();
    EXPECT_THAT(log.takeErrors(), ElementsAre(AssertionIn("onSaving")));
    EXPECT_EQ(folder.read(PreferenceFile), R"({"2":"en"})");

    const std::string stored = Preferences::getInstance().encrypt("100");
    std::string value;
    EXPECT_TRUE(Preferences::getInstance().decrypt(stored, value));
    // One character put in front of the stored text is enough for decrypt to fail.
    EXPECT_FALSE(Preferences::getInstance().decrypt("9" + stored, value));
}

TEST_F(DeviceData, GameDataOutlivesItsInstance) {
    launchWithoutScreen();
    GameData& first = Singleton<GameData>::get();
    first.giftlist[6] = 1;
    first.save();
    // No save() follows, yet the new instance must know the 3, so this value has to reach the
    // store without one.
    first.updateSeriWin(3);
    // The reference first is dead from here on. The next get() makes a new instance from the
    // store.
    Singleton<GameData>::destroy();

    const GameData& second = Singleton<GameData>::get();
    EXPECT_EQ(second.seri, 3);
    EXPECT_THAT(second.giftlist, ElementsAre(0, 0, 0, 0, 0, 0, 1));
    EXPECT_EQ(engine::keyValueStore().getInt("giftlist_6", 0), 1);
}

TEST_F(DeviceData, TauntsUseAllTheirTexts) {
    launchWithoutScreen();
    const std::pair<std::string (GameData::*)() const, std::size_t> cases[] = {
        {&GameData::textBeHit, 3},
        {&GameData::textBeHitMod, 3},
        {&GameData::textBeFall, 3},
        {&GameData::textHit, 4},
        {&GameData::textGetItem, 3}};
    for (const auto& [taunt, count] : cases) {
        std::set<std::string> said;
        // If the texts are equally likely, 100 draws miss one of four about once in a trillion
        // runs. A text too many also fails the comparison.
        for (int draw = 0; draw < 100; ++draw) {
            said.insert((Singleton<GameData>::get().*taunt)());
        }
        EXPECT_EQ(said.size(), count);
    }
}

TEST_F(DeviceData, AFaultyDefinitionIsNamedWithItsFileAndKey) {
    // Each file gets one step further than the one before, from unreadable JSON to a number that
    // does not fit into an int. The message must name the file and the key at each step.
    const std::pair<const char*, const char*> cases[] = {
        {"{", R"("rows" can't be read)"},
        {R"({"rows": []})", R"("rows" is empty)"},
        {R"({"rows": [{}]})", R"("ids" is missing)"},
        {R"({"rows": [{"ids": "1"}]})", R"("ids" must be a list)"},
        {R"({"rows": [{"ids": [1, 9999999999]}]})", R"("ids" must hold only whole numbers)"},
    };
    for (const auto& [json, message] : cases) {
        folder.write("rows.json", json);
        EXPECT_THAT([] { Definition::readAll("rows.json", "rows").at(0).getInts("ids"); },
                    testing::ThrowsMessage<DefinitionError>(
                        HasSubstr(std::string("rows.json: ") + message)));
    }
}

TEST_F(DeviceData, AKeyCutsItsOwnSoundButNoOther) {
    launchWithoutScreen();
    playSound(sound::Button);
    playSound(sound::Jump, 0.5f);
    playSound(sound::Button);
    qx::set<SoundDataInfo>(false);
    playSound(sound::Jump);

    // The call after sound was switched off is not recorded, so three remain. The second Button
    // stopped the first one, while Jump between them plays on.
    const auto& played = sounds.getAll();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_FALSE(audio().isEffectPlaying(played[0].id));
    EXPECT_TRUE(audio().isEffectPlaying(played[1].id));
    EXPECT_EQ(played[1].gain, 0.5f);
}

TEST_F(DeviceData, MusicStartsOnlyWhenItIsNewOrStopped) {
    launchWithoutScreen();
    auto& manager = Singleton<SoundManager>::get();
    manager.playMusic(MenuMusic);
    manager.playMusic(MenuMusic);
    // The second call finds the same track playing and starts nothing.
    EXPECT_EQ(sounds.getAll().size(), 1u);

    manager.stopMusic();
    qx::set<MusicDataInfo>(false);
    manager.playMusic("sounds/bgr_lvl_cave.mp3");
    EXPECT_FALSE(audio().isMusicPlaying());

    qx::set<MusicDataInfo>(true);
    // Brings back the menu music and not the cave track, so a track asked for while music is off
    // is not remembered.
    manager.rePlayMusic();
    EXPECT_EQ(audio().getMusic(), MenuMusic);
    manager.playMusic("sounds/bgr_lvl_cave.mp3");
    EXPECT_EQ(audio().getMusic(), "sounds/bgr_lvl_cave.mp3");
}

} // namespace
} // namespace test
