/*
 * Checks that a job still running during process exit can go on using the runtime's global
 * objects. The death test's child starts a desktop JVM and a pool job that loops over those
 * objects, then exits. An exit handler, registered first and so run last, watches the loop go on
 * and sets the real exit code.
 */
#include "sdk/core/CoreManager.h"
#include "sdk/core/Encoding.h"
#include "sdk/core/FileUtils.h"
#include "sdk/core/Http.h"
#include "sdk/core/MainThread.h"
#include "sdk/core/Preferences.h"
#include "sdk/core/ThreadPool.h"
#include "sdk/core/channel/MMChnlManager.h"
#include "sdk/core/jni/JniHelper.h"
#include "tests/support/Jvm.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

namespace zuviru {
namespace {

std::atomic<int> soundRounds = 0;

/// Uses each of the runtime's process-wide objects, and says whether all of them still work.
bool useEverything() {
    Preferences::getInstance()->setValue("key", 1);
    CoreManager::setGameName("menu");
    showToast("still here");
    bool ran = false;
    // No thread has been made the main one, so the task runs at once and ran is set before it is
    // read.
    runOnMainThread([&] { ran = true; });
    return ran && md5Hex("") == "d41d8cd98f00b204e9800998ecf8427e" &&
           Preferences::getInstance()->getValue("key", 0) == 1 && !FileUtils::getInstance()->isFileExist("nothing") &&
           !MMChnlManager::getInstance()->getMMChnl()->hasData() &&
           http::getSync("https://127.0.0.1:1").status == http::kNoReply;
}

/// Registered before any of them exists, and so run after their destructors would have been.
void expectWorkToGoOnWithoutJava() {
    const int before = soundRounds;
    // More than ten further rounds are asked for, so rounds that begin after this point are among
    // them.
    const bool goesOn = support::eventually([before] { return soundRounds > before + 10; });
    // Leaves at once, with a code that replaces the one given to std::exit.
    std::_Exit(goesOn && !jni::getJavaVM() ? EXIT_SUCCESS : EXIT_FAILURE);
}

void exitWithWorkInFlight() {
    std::atexit(expectWorkToGoOnWithoutJava);
    support::startJvm(support::JavaSide::Desktop);
    ThreadPool::getInstance()->addTask([] {
        while (useEverything()) {
            ++soundRounds;
        }
    });
    if (support::eventually([] { return soundRounds > 0; })) {
        // This code survives only if the handler never runs. If no round succeeds in time, the
        // function returns instead, which fails the death test too.
        std::exit(EXIT_FAILURE);
    }
}

TEST(Exit, DestroysNothingThatAJobStillUses) {
    EXPECT_EXIT(exitWithWorkInFlight(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
} // namespace zuviru
