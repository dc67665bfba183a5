// Opening a pop-up page: building it, its first draw list, and decoding every picture and text on it as if for the
// first time.

#include "app/StartUp.h"
#include "bench/Figures.h"
#include "bench/Painting.h"
#include "engine/platform/Files.h"
#include "game/pages/AppInfoLayer.h"
#include "game/pages/LimitPropLayer.h"
#include "game/pages/PayScene.h"
#include "game/toolkit/Toolkit.h"
#include "tests/support/engine/Driver.h"

#include <malloc.h>

using namespace engine;
using namespace std::chrono_literals;

namespace {

// A page's name becomes part of its benchmark's name. The opener is a plain function pointer, so
// the lambdas in the table cannot capture anything.
struct Page {
    std::string name;
    void (*open)();
};

const Page kPages[] = {
    {"signIn", [] { payScene().dailyClick(); }},
    {"wheel", [] { payScene().turnTable(); }},
    {"freeDiamonds", [] { payScene().turnTip(); }},
    {"help", [] { payScene().help(); }},
    {"about", [] { payScene().aboutus(); }},
    {"rating", [] { payScene().starPage(); }},
    {"giftBox", [] { payScene().prefFreeDiamond(); }},
    {"gift", [] { payScene().cubeGift(); }},
    {"reward", [] { payScene().getReward(PayScene::kRewardDiamonds, 10); }},
    {"limitedProp", [] { runningScene()->add(LimitPropLayer::create()); }},
    {"monthlyCard", [] { payScene().vipRewardPage(false); }},
    {"fillUpHelp", [] { payScene().helpFillUp(); }},
    {"firstTip", [] { payScene().firstTip(); }},
    {"fillUpProps", [] { payScene().fillupProp(); }},
    {"invitation", [] { payScene().rankRoot(); }},
    {"appInfo", [] { AppInfoLayer::create()->show(); }},
};

void startGame(engine::testing::Driver& driver) {
    // The static is initialised on the first call only, so the package is mounted and the preload
    // run once per process. A repeated preload would append to the shared game data again.
    [[maybe_unused]] static const bool started = [] {
        files::mountPackage("001.zpk");
        kz::preLoad();
        return true;
    }();
    driver.openScene();
    driver.step();
}

void openAndClose(engine::testing::Driver& driver, const Page& page) {
    page.open();
    driver.step(0.25f);
    bench::paintPictures();
    // Empties the scene, so that each opening starts from the same state and the objects can be
    // counted before and after.
    runningScene()->removeAllChildren();
    driver.step();
}

void openPage(benchmark::State& state, const Page& page) {
    engine::testing::Driver driver;
    startGame(driver);
    // One opening before the counts are taken, so that what the first one loads and keeps does not
    // look like a gain.
    openAndClose(driver, page);
    // The bytes that malloc has handed out and not got back, as glibc reports them.
    const auto heapBytes = [] { return static_cast<double>(mallinfo2().uordblks); };
    const double heapBefore = heapBytes();
    const int objectsBefore = Object::liveCount();
    for ([[maybe_unused]] auto opening : state)
        openAndClose(driver, page);
    // Totals for the whole run, not for one opening: a page that kept one object each time would
    // show 200 here.
    state.counters["objectsGained"] = Object::liveCount() - objectsBefore;
    state.counters["heapBytesGained"] = heapBytes() - heapBefore;
}

// The initialiser runs before main, which is when the benchmarks have to be registered.
[[maybe_unused]] const bool kRegistered = [] {
    constexpr int kOpenings = 200;
    for (const Page& page : kPages) {
        const std::string name = "openPage/" + page.name;
        benchmark::RegisterBenchmark(name.c_str(), openPage, page)->Iterations(kOpenings);
        // A temporary is enough, since the constructor puts its arguments in the shared list. The
        // name has to equal the registered one, as the reporter finds the time by it.
        bench::Figure("Opening a page: " + page.name, name, bench::atMost(16ms));
    }
    return true;
}();

} // namespace
