/*
 * Checks reading, writing and saving against real files in a temporary folder, then web addresses
 * and Base64. Most tests spoil something first, such as a file's content or the rights to its
 * folder, and then look at the result, the files on disk and the logged errors. A new
 * KeyValueStore stands for the next run of the program, because it sees only what has reached the
 * disk.
 */
#include "engine/io/Files.h"

#include "engine/io/Base64.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/PropertyList.h"
#include "engine/io/Url.h"
#include "support/EngineTest.h"

#include <unistd.h>

#include <cstring>
#include <fstream>

namespace test {

using namespace engine;
using namespace testing;

using FilesTest = EngineTest;

/// While it lives, this process has only so many rights to a folder, even when it is root's.
class RestrictedFolder {
public:
    RestrictedFolder(std::filesystem::path path, std::filesystem::perms rights)
        : path_(std::move(path)) {
        // Root may write whatever the permissions say, so a test run as root has to act as an
        // unprivileged user for a while.
        constexpr uid_t Nobody = 65534;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            // That other user has to be able to read the files themselves, so that only the
            // folder's rights decide.
            permissions(entry, std::filesystem::perms::others_read,
                        std::filesystem::perm_options::add);
        }
        // Comes before the change of user, since only the owner or root may set permissions.
        permissions(path_, rights);
        EXPECT_EQ(seteuid(getuid() == 0 ? Nobody : getuid()), 0);
    }
    ~RestrictedFolder() {
        // The reverse order: first the old user, who may then open the folder again.
        EXPECT_EQ(seteuid(getuid()), 0);
        permissions(path_, std::filesystem::perms::owner_all);
    }

private:
    std::filesystem::path path_;
};

// Files can be listed and opened, but none can be created, renamed or removed.
constexpr std::filesystem::perms ReadOnly{0555};
constexpr const char* StoreFile = "key_values.plist";

TEST_F(FilesTest, FindsTheResourcesBesideTheProgram) {
    // Compares the files themselves, so the two paths may be spelled differently.
    EXPECT_TRUE(std::filesystem::equivalent(files().find("en.lproj/strings.plist"),
                                            buildFolder() / "resources/en.lproj/strings.plist"));
}

TEST_F(FilesTest, TriesTheSearchPathsInOrderAndThenTheRoot) {
    for (const char* name : {"a.txt", "b.txt", "c.txt", "two/a.txt", "two/b.txt", "one/a.txt"}) {
        // Each file holds its own name, so its content tells which one was found.
        folder.write(name, name);
    }
    files().setSearchPaths({"one", "two"});

    EXPECT_EQ(files().read("a.txt"), "one/a.txt");
    EXPECT_EQ(files().read("b.txt"), "two/b.txt");
    EXPECT_EQ(files().read("c.txt"), "c.txt");
    // A full path goes past the search paths, which would have given "one/a.txt".
    EXPECT_EQ(files().read(folder.getPath() / "a.txt"), "a.txt");
    EXPECT_TRUE(files().isDirectory("one"));
    // A folder does not count as an existing file.
    EXPECT_FALSE(files().exists("one"));
}

TEST_F(FilesTest, AMissingFileIsOneErrorUnlessItMayBeMissing) {
    // Logs nothing, so the single error comes from the read below.
    EXPECT_FALSE(files().readIfPresent("nothing.txt"));
    EXPECT_FALSE(files().read("nothing.txt"));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("nothing.txt")));
}

TEST_F(FilesTest, WritingSwapsTheWholeFileAndLeavesNothingBehind) {
    const std::string path = files().getWritablePath() + "new/save";
    ASSERT_TRUE(files().write(path, "old"));
    // Held open across the write. It still reads "old" afterwards, which shows that a new file
    // took the place of the old one and was not written over it.
    std::ifstream openedBefore(path);
    folder.write("new/save.unfinished-Ab12Cd", "left by a killed program");
    // The length is given because the text holds a zero byte, where it would otherwise end.
    const std::string binary("n\0w", 3);
    ASSERT_TRUE(files().write(path, binary));

    EXPECT_EQ(files().read(path), binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator(openedBefore), {}), "old");

    // A folder cannot be replaced by a file, so this fails, and its unfinished file has to go too.
    EXPECT_FALSE(files().write(folder.getPath() / "new", "over a folder"));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Cannot write")));
    EXPECT_EQ(
        std::ranges::distance(std::filesystem::recursive_directory_iterator(folder.getPath())), 2);
}

TEST_F(FilesTest, APropertyListKeepsItsTypesAndItsText) {
    const std::string path = folder.getPath() / "list.plist";
    // Markup characters, a line break and a lone space are the text that an XML reader loses most
    // easily.
    files().write(path, formatPropertyList(
                            {{"text", "Chơi <&>\n"},
                             {"space", " "},
                             {"nested", ValueMap{{"list", ValueList{-3, 0.5, true, false}}}}}));

    const ValueMap map = readPropertyList(path).value();
    EXPECT_EQ(valueAt(map, "text").asString(), "Chơi <&>\n");
    EXPECT_EQ(valueAt(map, "space").asString(), " ");
    const ValueList& list = valueAt(valueAt(map, "nested").asMap(), "list").asList();
    using enum Value::Type;
    // Compares the type as well as the text, because a whole number, a fraction and a flag must
    // not turn into one another.
    const auto is = [](Value::Type type, const char* text) {
        return AllOf(Property(&Value::getType, type), Property(&Value::asString, text));
    };
    EXPECT_THAT(list,
                ElementsAre(is(Int, "-3"), is(Real, "0.5"), is(Bool, "true"), is(Bool, "false")));
}

TEST_F(FilesTest, ACorruptPropertyListIsOneErrorThatNamesIt) {
    const auto dict = [](const std::string& value) {
        return "<plist><dict><key>a</key>" + value + "</dict></plist>";
    };
    std::string opening;
    std::string closing;
    // Nesting this deep must be refused as an error and not use up the stack.
    for (int level = 0; level < 50'000; ++level) {
        opening += "<array>";
        closing += "</array>";
    }
    // In order: an empty file, one that breaks off, a list at the top, a key without a value, a
    // number with a letter behind it, an unknown tag and the deep nesting.
    for (const std::string& text :
         {std::string(), std::string("<plist><dict>"), std::string("<plist><array/></plist>"),
          dict(""), dict("<integer>1x</integer>"), dict("<colour/>"), dict(opening + closing)}) {
        folder.write("bad.plist", text);
        // The nested text has about 750,000 characters, so a failure prints just its start.
        EXPECT_FALSE(readPropertyList("bad.plist")) << text.substr(0, 80);
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("bad.plist")));
    }
}

TEST_F(FilesTest, StoredValuesReachTheDiskOnTheNextStep) {
    EXPECT_EQ(keyValueStore().getInt("streak", 7), 7);
    // A stored 0 must win over the default of 7 when it is read back.
    keyValueStore().setInt("streak", 0);
    keyValueStore().setBool("tutorial", true);
    // The setters do not have to write by themselves. The step saves both values.
    step();

    KeyValueStore nextRun;
    EXPECT_EQ(nextRun.getInt("streak", 7), 0);
    EXPECT_TRUE(nextRun.getBool("tutorial", false));
}

TEST_F(FilesTest, ACorruptStoreIsKeptBesideAFreshOne) {
    folder.write(StoreFile, "\xff\xfe");
    // An unreadable store acts like an empty one and gives the default.
    EXPECT_EQ(keyValueStore().getInt("streak", 7), 7);
    keyValueStore().setInt("streak", 8);
    keyValueStore().flush();

    EXPECT_EQ(KeyValueStore().getInt("streak", 0), 8);
    // The old bytes are moved aside before the new store is written, so nothing is lost.
    EXPECT_EQ(folder.read("key_values.plist.unreadable"), "\xff\xfe");
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(StoreFile)));
}

TEST_F(FilesTest, AReadOnlyFolderIsReportedOnceAndSavedToWhenItOpensAgain) {
    folder.write(StoreFile, formatPropertyList({{"streak", 1}}));
    {
        const RestrictedFolder restricted(folder.getPath(), ReadOnly);
        // Two changes and six seconds of failed saving may log one error between them.
        for (const int streak : {2, 3}) {
            keyValueStore().setInt("streak", streak);
            stepSeconds(3);
        }
        // The disk still has the first value, and reading it works in the restricted folder.
        EXPECT_EQ(KeyValueStore().getInt("streak", 0), 1);
        // Hands the reason back to the caller and logs nothing, as the single error below
        // confirms.
        EXPECT_EQ(files().tryWrite(folder.getPath() / "new/save", ""),
                  std::errc::permission_denied);
    }
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(AllOf(HasSubstr(StoreFile), HasSubstr(std::strerror(EACCES)))));
    // No value is set again here. The store has to retry by itself and save the latest one, 3.
    EXPECT_TRUE(stepUntil([] { return KeyValueStore().getInt("streak", 0) == 3; }));
}

TEST_F(FilesTest, ASaveThatWasOutOfReachAtTheStartIsNotOverwritten) {
    folder.write("save", "the only copy");
    SaveFile file("save");
    {
        const RestrictedFolder restricted(folder.getPath(), std::filesystem::perms::none);
        // The folder cannot even be entered, so the file must count as unreadable and not as
        // missing.
        file.read([](const std::string&) { return true; });
    }
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(file.getPath())));
    // The folder is open again by now. The write must remember the failed read and put the old
    // file aside before it saves.
    EXPECT_TRUE(file.write("new"));
    EXPECT_EQ(folder.read("save.unreadable"), "the only copy");
}

TEST_F(FilesTest, OnlyWebPagesAreOpened) {
    // The characters that mean something to a shell have to arrive unchanged.
    EXPECT_TRUE(openUrl("https://example.com/a?b=$(c)"));
    EXPECT_FALSE(openUrl("file:///etc/passwd"));
    // Has no web scheme, and a program that was given it could take it for an option.
    EXPECT_FALSE(openUrl("--help"));
    EXPECT_THAT(openedUrls, ElementsAre("https://example.com/a?b=$(c)"));
    EXPECT_THAT(log.takeErrors(), SizeIs(2));
}

TEST(Base64Test, FollowsTheStandardAndRefusesWhatDoesNot) {
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foobar", "Zm9vYmFy"},
                                                         {{"\xfb\xff\0", 3}, "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64::encode(bytes), text);
        EXPECT_EQ(base64::decode(text), bytes);
    }
    // Line breaks are skipped, and the padding at the end may be left out.
    EXPECT_EQ(base64::decode("Zm9v\r\nYg"), "foob");
    // A foreign character, a lone character with just six bits, more data after the padding, and a
    // space.
    for (const char* text : {"Zm9v!", "Z", "Zg==Zg==", "Zm 9v"}) {
        EXPECT_FALSE(base64::decode(text)) << text;
    }
}

} // namespace test
