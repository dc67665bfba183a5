/*
 * Checks the two layers of the game's stored values: GCUserDefault collects texts and saves them
 * as one JSON object, which UserEncryptDefault can decode and which lies scrambled in the engine's
 * user defaults. Comparing the raw text there with the decoded one shows the scrambling.
 */
#include "engine/platform/UserDefaults.h"
#include "game/data/GCUserDefault.h"
#include "game/data/UserEncryptDefault.h"
#include "game/data/XORCrypto.h"
#include "sdk/core/Settings.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

namespace {

// The JSON object lies in the user defaults under this key.
constexpr const char* kStoreKey = "nflrknmHmmnxldXssb";

UserEncryptDefault& scrambled() {
    return *UserEncryptDefault::shareUserEncryptDefault();
}

TEST(KeyValueStore, IsWrittenOnlyBySaveAsScrambledJson) {
    GCUserDefault store;
    store.setIntegerForKey("coins", 12);
    store.setBoolForKey("xy_key", false);
    EXPECT_EQ(engine::userDefaults().text(kStoreKey), "");

    store.save();
    EXPECT_EQ(scrambled().xorDecodeLoad(kStoreKey), R"({"coins":"12","xy_key":"false"})");
    EXPECT_THAT(engine::userDefaults().text(kStoreKey), testing::Not(testing::HasSubstr("coins")));
    EXPECT_EQ(GCUserDefault::getInstance()->getIntegerForKey("coins", 3), 12);
    EXPECT_EQ(GCUserDefault::getInstance()->getIntegerForKey("sound", 1), 1);
}

TEST(KeyValueStore, ReadsAnyTextButThreeAsTrue) {
    GCUserDefault store;
    // The default passed below is the opposite of the expected flag, so falling back to it would
    // fail.
    for (const auto& [text, flag] :
         std::map<std::string, bool>{{"1", true}, {"yes", true}, {"", false}, {"0", false}, {"false", false}}) {
        store.setStringForKey("flag", text);
        EXPECT_EQ(store.getBoolForKey("flag", !flag), flag) << text;
    }
}

TEST(KeyValueStore, LoadsOnlyTextsAndOnlyFromAnObject) {
    GCUserDefault store;
    // The first entry of a key counts: a stays 1, and n, first a number, is not taken from its
    // later text either.
    scrambled().setStringForKey("other", R"({"a":"1","n":5,"n":"late","a":"2"})");
    ASSERT_TRUE(store.setFileName("other"));
    EXPECT_EQ(store.getStringForKey("n", "none"), "none");

    // A failed load keeps the earlier values. The 100000 brackets would exhaust the stack of a
    // parser that recurses without a limit.
    for (const std::string& bad : {std::string("{broken"), std::string("[1]"), std::string(100000, '[')}) {
        scrambled().setStringForKey("other", bad);
        EXPECT_FALSE(store.init());
        EXPECT_EQ(store.getStringForKey("a", ""), "1");
    }
}

TEST(ScrambledStore, KeepsTypedValuesAsTexts) {
    scrambled().setDoubleForKey("real", 1234.56789012);
    scrambled().setBoolForKey("flag", true);
    scrambled().setStringForKey("word", "none");

    EXPECT_EQ(scrambled().getStringForKey("real", ""), "1234.567890");
    // Six decimals are stored and read back with float precision.
    EXPECT_EQ(scrambled().getDoubleForKey("real", 0), double{1234.56789f});
    EXPECT_TRUE(scrambled().getBoolForKey("flag", false));
    EXPECT_FALSE(scrambled().getBoolForKey("real", true));
    // Text that is no number reads as 0; the default is for an absent key.
    EXPECT_EQ(scrambled().getIntegerForKey("word", 5), 0);
    EXPECT_EQ(scrambled().getIntegerForKey("absent", 5), 5);
}

TEST(ScrambledStore, ScramblesWithTheKeyOfTheSettings) {
    scrambled().setStringForKey("word", "ab");
    EXPECT_EQ(engine::userDefaults().text("word"), "\x72\x65");

    support::writeDataFile("settings", "store_scramble_key=0102030405060708");
    ASSERT_EQ(zuviru::Settings::loadFile("settings"), std::nullopt);
    EXPECT_NE(scrambled().getStringForKey("word", ""), "ab");
    scrambled().setStringForKey("word", "ab");
    // The new key starts with the bytes 1 and 2: 0x61 ^ 1 and 0x62 ^ 2 both give 0x60.
    EXPECT_EQ(engine::userDefaults().text("word"), "\x60\x60");
    EXPECT_EQ(scrambled().getStringForKey("word", ""), "ab");
}

TEST(Scrambler, UsesTheLowByteOfARepeatingKey) {
    const std::array key = {0x101, 2};
    support::writeDataFile("plain", "aaa");
    std::size_t length = 9;
    // Of 0x101 the low byte 1 is used: 0x61 turns into 0x60 with 1 and into 0x63 with 2, and the
    // third letter takes 1 again.
    EXPECT_EQ(XORCrypto::instance()->encode("plain", &length, key), "`c`");
    EXPECT_EQ(length, 3);
    EXPECT_EQ(XORCrypto::instance()->decode("absent", &length, key), std::nullopt);
    EXPECT_EQ(length, 0);
}

} // namespace
