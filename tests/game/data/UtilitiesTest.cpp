/*
 * Checks the game's helpers for messages, tasks, HTTP, configuration and particles. Messages sent
 * through MainHandler, also from another thread, are queued and reach the receivers of
 * MessageDispatcher when step() runs a frame; a task reports its stages the same way. The
 * remaining tests write small files or start a local server and compare what the helper makes of
 * them.
 */
#include "engine/platform/Files.h"
#include "game/data/CParticleFactory.h"
#include "game/data/GameConfig.h"
#include "game/data/HttpWorker.h"
#include "game/data/MainHandler.h"
#include "game/data/TaskSysManager.h"
#include "tests/support/Folders.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/game/GameTest.h"

#include <thread>

namespace {

using testing::ElementsAre;
using testing::Pair;

struct Receiver final : MessageDelegator {
    void handleMessage(Message* message) override {
        heard.push_back(message->mWhat);
        // The hook is swapped for an empty one before it runs, so it acts on the first message
        // only.
        std::exchange(onFirstMessage, [] {})();
    }

    std::vector<int> heard;
    std::function<void()> onFirstMessage = [] {};
};

class Messages : public support::GameTest {
protected:
    Messages() { mDispatcher.addDelegator(&mFirst); }

    MessageDispatcher& mDispatcher = *MessageDispatcher::getInstance();
    Receiver mFirst;
};

TEST_F(Messages, FromAnotherThreadArriveInOrderInTheNextFrame) {
    // The fixture has registered this receiver already; a second time must not double the
    // messages.
    mDispatcher.addDelegator(&mFirst);
    std::thread([] {
        for (const int what : {1, 2, 3})
            MainHandler::getInstance()->sendEmptyMessage(what);
    }).join();
    EXPECT_THAT(mFirst.heard, testing::IsEmpty());
    step();
    EXPECT_THAT(mFirst.heard, ElementsAre(1, 2, 3));
}

TEST_F(Messages, ChangesToTheReceiversWaitForTheEndOfADispatch) {
    Receiver removed, added, both;
    mDispatcher.addDelegator(&removed);
    mDispatcher.addDelegator(&both);
    // Changes made while message 1 is delivered take effect after it: removed still hears 1 and
    // added starts with 2. both, added again and then removed, stays registered.
    mFirst.onFirstMessage = [&] {
        mDispatcher.addDelegator(&both);
        mDispatcher.removeDelegator(&both);
        mDispatcher.removeDelegator(&removed);
        mDispatcher.addDelegator(&added);
    };
    MainHandler::getInstance()->sendEmptyMessage(1);
    MainHandler::getInstance()->sendEmptyMessage(2);
    step();
    EXPECT_THAT(removed.heard, ElementsAre(1));
    EXPECT_THAT(added.heard, ElementsAre(2));
    EXPECT_THAT(both.heard, ElementsAre(1, 2));
}

TEST_F(Messages, ATaskReportsEachStageAndKeepsItsProgress) {
    // The columns that start with Rwd become rewards. The row short has one cell and still makes a
    // task.
    support::writeAsset("config/Tasks.csv", "Name,Other,Stage,RwdCoin,RwdGem\r\nwin,x,3,10,2\r\nshort\r\n");
    TaskSysManager tasks;
    tasks.init();
    ASSERT_EQ(tasks.tasks().size(), 2);
    EXPECT_THAT(tasks.tasks()[0].mRewards, ElementsAre(Pair("RwdCoin", 10), Pair("RwdGem", 2)));
    // One completion more than the 3 stages: the last stage reports 100003 instead of 100004, and
    // the fourth call sends nothing.
    for (int stage = 0; stage < 4; ++stage)
        tasks.tasks()[0].completeOneStage();
    step();
    EXPECT_THAT(mFirst.heard, ElementsAre(100004, 100004, 100003));

    tasks.saveInfo();
    TaskSysManager later;
    later.init();
    EXPECT_EQ(later.tasks()[0].mProgress, 3);
    EXPECT_EQ(later.tasks()[1].mProgress, 0);
}

TEST(HttpWorkerThread, GivesTheBodyOfAnyReplyAndNothingWithoutOne) {
    support::LoopbackServer server;
    server.on("/moved", {.status = 302, .headers = {{"Location", "/sorry"}}});
    server.on("/sorry", {.status = 500, .body = "sorry"});
    server.on("/echo", [](const support::Request& request) { return support::Reply{.body = request.body}; });

    // The redirect is followed, and the body of the 500 reply is still returned.
    EXPECT_EQ(HttpWorker::http_get((server.origin() + "/moved").c_str()), "sorry");
    // The length of 3 decides, so the zero byte goes through and cd is left out.
    EXPECT_EQ(HttpWorker::http_post((server.origin() + "/echo").c_str(), "a\0bcd", 3), std::string("a\0b", 3));
    EXPECT_EQ(HttpWorker::http_get("http://127.0.0.1:1/"), "");
}

TEST(Configuration, ReadsTheFileOfTheDevicesLanguage) {
    // The variable picks the language file, so it is set before the configuration is read.
    setenv("LANG", "de_DE.UTF-8", 1);
    support::writeAsset("config/config.xml", "<plist><dict><key>lives</key><integer>3</integer></dict></plist>");
    support::writeAsset("config/de.xml", "<plist><dict><key>go</key><string>Los</string></dict></plist>");
    EXPECT_EQ(GameConfig::sharedConfig()->values()["lives"].integer(), 3);
    EXPECT_EQ(GameConfig::getString("go"), "Los");
    EXPECT_EQ(GameConfig::getString("absent"), "");
}

TEST(Configuration, AFileThatDoesNotParseIsEmptyAndLogged) {
    setenv("LANG", "de_DE.UTF-8", 1);
    support::writeAsset("config/config.xml", "<plist><dict><key>lives</key>");
    // The entry itself is complete, yet nothing is taken from a file that breaks off later.
    support::writeAsset("config/de.xml", "<plist><dict><key>go</key><string>Los</string>");
    const support::LogCapture log;
    EXPECT_TRUE(GameConfig::sharedConfig()->values().isNull());
    EXPECT_TRUE(log.mentions("config/config.xml"));
    EXPECT_TRUE(log.mentions("config/de.xml"));
    EXPECT_EQ(GameConfig::getString("go"), "");
}

TEST(Configuration, ADeviceLanguageWithoutAFileReadsTheEnglishOne) {
    setenv("LANG", "fr_FR.UTF-8", 1);
    support::writeAsset("config/en.xml", "<plist><dict><key>go</key><string>Go</string></dict></plist>");
    const support::LogCapture log;
    GameConfig::initLanguage();
    EXPECT_EQ(GameConfig::getString("go"), "Go");
    // Falling back to English leaves no message about the absent file.
    EXPECT_FALSE(log.mentions("config/fr.xml"));
}

class ParticleFactory : public support::GameTest {};

TEST_F(ParticleFactory, LooksForThePictureBesideTheDefinition) {
    const auto pathOf = [](const std::string& texture, const std::string& directory) {
        engine::Value definition;
        definition.set("textureFileName", engine::Value(texture));
        return CParticleFactory::genarateTextureName(definition, directory);
    };
    EXPECT_EQ(pathOf("dot.png", "a/"), "a/dot.png");
    // With a directory the texture's own path is cut to the file name; without one it is kept.
    EXPECT_EQ(pathOf("b/dot.png", "a/"), "a/dot.png");
    EXPECT_EQ(pathOf("b/dot.png", ""), "b/dot.png");
    EXPECT_EQ(pathOf("", "a/"), "");
}

TEST_F(ParticleFactory, MakesManyEmittersOfOneDefinition) {
    boot();
    const std::string picture = engine::files::read("kit/chip.png").value();
    // The definition names just chip.png, so the picture has to lie beside it.
    support::writeDataFile("fx/chip.png", picture);
    support::writeDataFile("fx/burst.plist", "<plist><dict><key>textureFileName</key><string>chip.png</string>"
                                             "<key>count</key><integer>7</integer></dict></plist>");
    const CParticleFactory* factory = CParticleFactory::create("fx/burst.plist");
    EXPECT_NE(factory->getTexture(), nullptr);
    const engine::Particles* first = engine::runningScene()->add(factory->createParticle());
    const engine::Particles* second = engine::runningScene()->add(factory->createParticle());
    advance(0.1f);
    // Each emitter holds its own 7 particles.
    EXPECT_EQ(first->particleCount() + second->particleCount(), 14);
}

} // namespace
