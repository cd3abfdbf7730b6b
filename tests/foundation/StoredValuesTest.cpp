/*
 * Follows values from typed calls through text and the registered handlers into a JSON file on
 * disk. Store is a small preferences class whose overrides file each value under its number, so
 * that the global set and get reach the file through it. The tests cover the order of handlers,
 * the text forms, the hash, the moment of writing and signed values. The last ones damage the
 * file, block its growth or kill the process that writes it.
 */
#include "QXData.h"
#include "QXPreferences.h"
#include "QXSha1.h"
#include "engine/app/Lifecycle.h"
#include "engine/core/Random.h"
#include "engine/input/EventDispatcher.h"
#include "support/EngineTest.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace test {
namespace {

using qx::DataHandler;
using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Encryption = qx::Preferences::Encryption;
using Text = const std::string&;
using Name = qx::DataInfo<4, std::string>;

class DataDispatchTest : public EngineTest {};

TEST_F(DataDispatchTest, WritesReachEveryHandlerAndReadsStopAtTheFirstAnswer) {
    std::vector<std::string> calls;
    // The get callback appends its name instead of replacing the result, so the text read at the
    // end shows which handlers were asked and in what order. The name is copied into each callback
    // because the parameter is gone once connect returns.
    const auto connect = [&](DataHandler& handler, std::string name, bool answers) {
        handler
            .setCallback([&, name](std::size_t id, Text key, Text value) {
                calls.push_back(qx::toString(name, " set ", id, key, "=", value));
            })
            .setCallback([name, answers](std::size_t, Text, std::string& result) {
                result += name;
                return answers;
            })
            .setCallback([&, name](std::size_t, Text) { calls.push_back(name + " remove"); });
    };
    DataHandler last(DataHandler::LowestPriority);
    connect(last, "last", false);
    {
        DataHandler first(0);
        connect(first, "first", true);
        // The key is made from the two arguments, level and 2, and true is stored as 1, which
        // gives level2=1 in the record.
        qx::set<qx::DataInfo<7, bool, qx::DataFormat<std::string, int>>>(true, "level", 2);
        EXPECT_EQ(qx::get<Name>(), "first");
        // Lower numbers are asked earlier, so -1 puts this handler before the one with 0. It
        // returns false, the search goes on, and the other handler appends its name and ends it.
        last.setPriority(-1);
        EXPECT_EQ(qx::get<Name>(), "lastfirst");
    }
    // The handler called first has left with its block, so the removal reaches one handler only.
    qx::detail::remove0(7, "");
    EXPECT_THAT(calls, ElementsAre("first set 7level2=1", "last set 7level2=1", "last remove"));

    std::string unanswered;
    // A handler that declines may still have written to the result, and that text stays there
    // although the call returns false.
    EXPECT_FALSE(qx::detail::get0(7, "", unanswered));
    EXPECT_EQ(unanswered, "last");
}

TEST_F(DataDispatchTest, ChangingTheHandlersFromACallbackIsReportedButAnExceptionIsNot) {
    DataHandler handler(0);
    handler.setCallback([](std::size_t, Text, Text) { throw std::runtime_error("full"); });
    EXPECT_THROW(qx::set<Name>("x"), std::runtime_error);

    // The handler with priority 0 runs first and destroys this one in the middle of the dispatch.
    // Exactly one assertion may be logged, so making a handler after the exception above must not
    // raise another.
    auto doomed = std::make_unique<DataHandler>(1);
    handler.setCallback([&](std::size_t, Text, Text) { doomed.reset(); });
    qx::set<Name>("x");
    EXPECT_THAT(log.takeErrors(), ElementsAre(AssertionIn("eraseHandler")));
}

template <class T>
void expectRoundTrip(T value, Text text) {
    EXPECT_EQ(qx::DataTraits<T>::store(value), text);
    EXPECT_EQ(qx::DataTraits<T>::load(text), value);
}

TEST(DataTraitsTest, ValuesSurviveTheirTextFormsAndOtherTextsThrow) {
    expectRoundTrip(false, "0");
    expectRoundTrip(-7, "-7");
    expectRoundTrip(~0ULL, "18446744073709551615");
    // Eight digits are needed to get the same float back: 0.3333333 would be read as its lower
    // neighbour.
    expectRoundTrip(1.0f / 3, "0.33333334");
    expectRoundTrip(1e-9, "1e-09");
    // The count does not fit into 32 bits, so it has to pass through a wider type in both
    // directions.
    expectRoundTrip(std::chrono::seconds(-5'000'000'000), "-5000000000");
    for (const char* text : {"true", " 1", ""}) {
        EXPECT_THROW(qx::DataTraits<bool>::load(text), std::invalid_argument);
    }
    // The text is a well-formed number but exceeds 2147483647, hence another exception than for
    // the malformed texts above.
    EXPECT_THROW(qx::DataTraits<int>::load("5000000000"), std::out_of_range);
}

TEST(Sha1Test, MatchesThePublishedVectors) {
    // The text of 56 bytes needs a second block, since 56 + 1 + 8 is more than 64, while 55 bytes
    // fill one block exactly.
    const std::pair<std::string, const char*> vectors[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1'000'000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        // The longest text whose padding still fits into its block.
        {std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
    };
    for (const auto& [text, digest] : vectors) {
        EXPECT_EQ(qx::generateSha1(text), digest) << text.size() << " bytes";
    }
}

constexpr const char* File = "preferences.json";

class Store final : public qx::Preferences {
public:
    // A test that wants a file to be loaded has to write it before it makes its Store.
    Store() { initializeWithFilename(File); }

    // With the default mode a signed entry comes back as it is stored, signature included.
    std::optional<std::string> find(Text key, Encryption mode = Encryption::None) const {
        std::string value;
        return load(key, value, mode) ? std::optional(value) : std::nullopt;
    }

private:
    // The key is ignored and the number takes its place, so Name, which has number 4, appears in
    // the file as "4".
    void onSaving(std::size_t id, Text, Text value) override {
        save(std::to_string(id), value, Encryption::None);
    }
    bool onLoading(std::size_t id, Text, std::string& result) override {
        return load(std::to_string(id), result, Encryption::None);
    }
    std::string getDefaultValue(std::size_t, Text) const override { return {}; }
    std::string calculateHash(Text text) const override { return qx::generateSha1(text); }
};

/// While it lives, no file of this process can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        // A write beyond the limit raises SIGXFSZ, which ends the process by default. When it is
        // ignored, the write fails with EFBIG instead, and the code that saves gets to see the
        // error.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit shrinks. The hard limit is kept, because an ordinary process could
        // not raise it again in the destructor.
        const rlimit tiny{4, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

class PreferencesTest : public EngineTest {
protected:
    // Every entry of the folder counts, so temporary files left behind by a save show up too. A
    // default-made iterator marks the end.
    auto countFiles() const {
        return std::distance(std::filesystem::directory_iterator(folder.getPath()), {});
    }
};

TEST_F(PreferencesTest, ASaveIsSeenAtOnceAndWrittenAtTheEndOfItsFrameOnly) {
    Store store;
    qx::set<Name>("Lê \"7\"");
    EXPECT_EQ(qx::get<Name>(), "Lê \"7\"");
    EXPECT_EQ(countFiles(), 0);
    step();
    EXPECT_EQ(folder.read(File), R"({"4":"Lê \"7\""})");

    // With the file gone, any further write would be noticed. Neither two idle seconds nor a
    // second initialization under another name may create a file or lose the value.
    std::filesystem::remove(folder.getPath() / File);
    store.initializeWithFilename("other.json");
    stepSeconds(2);
    EXPECT_EQ(countFiles(), 0);
    EXPECT_EQ(qx::get<Name>(), "Lê \"7\"");
}

TEST_F(PreferencesTest, TheLastFramesSavesSurviveTheBackgroundAndTheExit) {
    for (const char* event : {engine::BackgroundEvent, engine::ExitEvent}) {
        {
            Store store;
            qx::set<Name>(event);
            // No step runs after the set, so the value has to reach the disk without the end of a
            // frame. A new Store then reads it back.
            engine::events().dispatchCustomEvent(event);
        }
        EXPECT_EQ(Store().find("4"), event);
    }
}

TEST_F(PreferencesTest, OnlyTheTextsOfTheFileCountAndTheyWinOnAForcedLoad) {
    folder.write(File, R"({"a":"1","a":"2","number":3,"list":["x"]})");
    Store store;
    EXPECT_EQ(store.find("a"), "2");
    EXPECT_EQ(store.find("number"), std::nullopt);

    store.save("a", "mine", Encryption::None);
    store.save("b", "new", Encryption::None);
    // The entry in the file beats the unsaved "mine", while "b", which the file lacks, is kept.
    // The result is on disk without a step, and the number and the list are gone from it.
    store.forceLoadData();
    EXPECT_THAT(folder.read(File), AnyOf(R"({"a":"2","b":"new"})", R"({"b":"new","a":"2"})"));
}

TEST_F(PreferencesTest, SignedValuesRefuseTampering) {
    Store store;
    store.save("value", "a_b", Encryption::Value);
    store.save("keyed", "a_b", Encryption::KeyValue);
    // The signature is the hash of the text after an underscore. The text has an underscore of its
    // own, which must not be taken for the separator.
    EXPECT_EQ(store.find("value"), "a_b_" + qx::generateSha1("a_b"));
    EXPECT_EQ(store.find("value", Encryption::Value), "a_b");
    EXPECT_EQ(store.find("keyed", Encryption::KeyValue), "a_b");

    // The first text was signed under another key, the second has a letter added in front, and the
    // third has no signature. Each is refused in both modes, yet the result still receives the
    // stored text.
    for (Text forged : {*store.find("keyed"), "c" + *store.find("value"), std::string("plain")}) {
        store.save("forged", forged, Encryption::None);
        for (const Encryption mode : {Encryption::Value, Encryption::KeyValue}) {
            std::string result;
            EXPECT_FALSE(store.load("forged", result, mode));
            EXPECT_EQ(result, forged);
        }
    }
}

TEST_F(PreferencesTest, EveryUnreadableFileIsKeptBesideTheNewOne) {
    // Nesting this deep would exhaust the stack of a parser that calls itself for each bracket.
    constexpr std::size_t Depth = 1'000'000;
    const std::pair<std::string, const char*> cases[] = {
        {R"({"4":"my only na)", ".unreadable"},
        {R"(["a list"])", ".unreadable2"},
        {std::string(Depth, '[') + std::string(Depth, ']'), ".unreadable3"},
    };
    // All rounds share one folder, so the suffix has to count up, or a later file would replace
    // one kept earlier.
    for (const auto& [content, suffix] : cases) {
        folder.write(File, content);
        Store store;
        EXPECT_EQ(qx::get<Name>(), "");
        qx::set<Name>("new");
        step();
        EXPECT_EQ(folder.read(File), R"({"4":"new"})");
        // Comparing inside EXPECT_TRUE keeps two million brackets out of the message if this
        // fails.
        EXPECT_TRUE(folder.read(File + std::string(suffix)) == content) << suffix;
    }
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndDamagesNothing) {
    folder.write(File, R"({"4":"old"})");
    Store store;
    {
        const FullDisk full;
        qx::set<Name>("newer");
        // Three seconds of frames and a second value follow the failed write, but one error in all
        // is expected.
        stepSeconds(3);
        qx::set<Name>("newest");
        step();
    }
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(AllOf(HasSubstr(File), HasSubstr(std::strerror(EFBIG)))));
    EXPECT_EQ(folder.read(File), R"({"4":"old"})");
    EXPECT_EQ(countFiles(), 1);
    // The limit is lifted and nothing is set again, so the pending value has to be written by a
    // later attempt.
    EXPECT_TRUE(stepUntil([&] { return folder.read(File) == R"({"4":"newest"})"; }));
}

TEST_F(PreferencesTest, AProcessKilledWhileItSavesLeavesAWholeFile) {
    constexpr int Kills = 25;
    constexpr std::size_t Length = 100'000;
    const std::string values[] = {std::string(Length, 'a'), std::string(Length, 'b')};
    for (int kill = 0; kill < Kills; ++kill) {
        int ready[2];
        // The pipe carries no data. The child closes its end after its first save, which lets the
        // parent's read return 0, so a complete file exists before the kill.
        ASSERT_EQ(pipe(ready), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            Store store;
            // An orphan is handed to process 1, so the child also stops if the test itself dies.
            for (int round = 0; getppid() != 1; ++round) {
                // Two alternating values make each save differ from the one before.
                qx::set<Name>(values[round % 2]);
                store.updateData();
                if (round == 0) {
                    close(ready[1]);
                }
            }
            // Leaves without running the exit handlers and static destructors copied from the
            // parent.
            _exit(0);
        }
        // The parent's own copy must be closed first, or the read would never see the end of the
        // pipe.
        close(ready[1]);
        char nothing;
        ASSERT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        // Not a wait for anything: this is the random moment.
        std::this_thread::sleep_for(std::chrono::microseconds(engine::randomInt(0, 5000)));
        ::kill(saver, SIGKILL);
        // Waiting removes the dead child and ensures that it writes nothing more while the file is
        // examined.
        waitpid(saver, nullptr, 0);

        const auto found = Store().find("4");
        // A mixture of both letters or a shortened text would equal neither value.
        ASSERT_TRUE(found == values[0] || found == values[1]) << "after kill " << kill;
        // One file for the values and at most one unfinished file may exist, however many kills
        // came before.
        ASSERT_LE(countFiles(), 2) << "unfinished files pile up";
    }
}

} // namespace
} // namespace test
