/*
 * Checks stored settings, the state of the music and the parsing of tile maps. The first two use
 * the engine fixture, while maps are parsed from plain strings and need no scene.
 */
#include "engine/graphics/TileMap.h"
#include "engine/platform/UserDefaults.h"
#include "tests/engine/EngineTest.h"

namespace engine::testing {
namespace {

using namespace std::string_literals;
using Platform = EngineTest;

TEST_F(Platform, UserDefaultsKeepAnyBytesWithoutAFlush) {
    // The suffix keeps the zero byte and what follows it, where a plain literal would end at the
    // zero.
    const std::string bytes = "a\0 \r\n<\xff"s;
    userDefaults().setText(bytes, bytes);
    userDefaults().setText("empty", "");
    userDefaults().setInteger("level", -7);

    // A second object reads the file while the first is still in use, so the values must have been
    // written already.
    const UserDefaults reopened(files::writableFolder().append(UserDefaults::kFileName));
    EXPECT_EQ(reopened.text(bytes), bytes);
    EXPECT_EQ(reopened.text("empty", "absent"), "");
    EXPECT_EQ(reopened.integer("level"), -7);
    EXPECT_EQ(reopened.integer("absent", 3), 3);
}

TEST_F(Platform, PausedMusicIsNotPlayingAndStoppedMusicDoesNotResume) {
    audio().playMusic(file("tune.mp3", "tune"), true);
    audio().pauseMusic();
    EXPECT_EQ(music(), "");
    audio().resumeMusic();
    EXPECT_EQ(music(), "tune.mp3");
    audio().stopMusic();
    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST(TileMaps, AreReadWholeOrNotAtAll) {
    const auto map = [](const std::string& data) {
        return TileMap::parse(R"(<map width="2" height="2"><layer name="a"><data encoding="csv">)" + data +
                              "</data></layer></map>");
    };
    ASSERT_TRUE(map("\n0,1,\n2,3\n"));
    EXPECT_EQ(map("\n0,1,\n2,3\n")->layers.at(0).tiles, (std::vector{0, 1, 2, 3}));
    // A map of 2 by 2 needs exactly four numbers: the cases give too few, too many, a letter, a
    // negative, one too large for an int, and broken markup.
    for (const char* data : {"", "1,2,3", "1,2,3,4,5", "1,2,x,4", "1,2,-3,4", "1,2,3,99999999999", "1<"})
        EXPECT_FALSE(map(data)) << data;
}

} // namespace
} // namespace engine::testing
