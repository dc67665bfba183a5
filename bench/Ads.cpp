// The question that the menu asks every frame, and an analytics event.

#include "bench/Figures.h"

#include "sdk/ad/ADManager.h"
#include "sdk/ad/Timekeeper.h"
#include "sdk/ad/strategy/ADData.h"
#include "sdk/core/FileUtils.h"
#include "sdk/core/jni/JniHelper.h"
#include "sdk/tj/DataTJManager.h"
#include "tests/support/ad/FakeAds.h"

#include <thread>

namespace {

using namespace std::chrono_literals;
using namespace zuviru;

constexpr const char* kEvent = "button_click";
constexpr const char* kLabel = "home_video";

/// With the packaged configuration and Java's clock, while another thread saves the preferences without a pause.
void askAdReady(benchmark::State& state) {
    bench::needJvm();
    FileUtils::getInstance()->addZpkFile("001.zpk");
    support::FakeAds::install();
    ad::ADManager::init();

    // Kept so that it can be put back at the end: realTime is a local variable and must not stay
    // installed once this function returns.
    ad::Timekeeper& steppedTime = ad::Timekeeper::current();
    ad::Timekeeper realTime;
    ad::Timekeeper::replace(realTime);
    ad::ADData::getInstance()->init();
    {
        // The end of the block asks this thread to stop and joins it, so no save is under way when
        // the clock is swapped back and the data is set up again.
        const std::jthread saver([](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                ad::ADData::getInstance()->updateTime(1, false);
            }
        });
        for (auto _ : state) {
            // SkipWithError does not leave the loop by itself, hence the break. The run then
            // counts as failed and its figure is not printed.
            if (!ad::ADManager::isAdReady("home_mfzs")) {
                state.SkipWithError("No video is ready");
                break;
            }
        }
    }
    ad::Timekeeper::replace(steppedTime);
    ad::ADData::getInstance()->init();
}

void reportEvent(benchmark::State& state) {
    bench::needJvm();
    // Done before the loop, so the time covers the events alone.
    tj::DataTJManager::init();
    for (auto _ : state) {
        tj::DataTJManager::event(kEvent, kLabel);
    }
}

// The floor for reportEvent: two Java strings and one static call in each round, with the class
// and the method looked up once beforehand.
void bareJniCall(benchmark::State& state) {
    bench::needJvm();
    JNIEnv* env = jni::getEnv();
    const jni::LocalRef<jclass> type = jni::findClass(env, "com/korvand/tj/TJManagerNative");
    const jmethodID event = env->GetStaticMethodID(type.get(), "event", "(Ljava/lang/String;Ljava/lang/String;)V");
    for (auto _ : state) {
        // The wrappers live for one round only. Local references that were kept would add up over
        // the loop until the native method returned.
        const jni::LocalRef<> name(env, env->NewStringUTF(kEvent));
        const jni::LocalRef<> label(env, env->NewStringUTF(kLabel));
        env->CallStaticVoidMethod(type.get(), event, name.get(), label.get());
    }
}

BENCHMARK(askAdReady);
BENCHMARK(reportEvent);
BENCHMARK(bareJniCall);

const bench::Figure kReady("Asking whether a video is ready", "askAdReady", bench::atMost(20us));
// A bare call of 3 us would allow an event 6 us.
const bench::Figure kReport("An analytics event", "reportEvent", bench::timesFloor(2, "bareJniCall"));

} // namespace
