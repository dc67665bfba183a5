// The real ad layer between a recording Java side and stepped time. Tests play Java's part through the natives.
#pragma once

#include "sdk/ad/ADManager.h"
#include "sdk/ad/manager/ADManagerImpl.h"
#include "sdk/core/jni/StaticMethod.h"
#include "tests/support/Jvm.h"
#include "tests/support/ad/SteppedTime.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace zuviru::ad {

using namespace std::chrono_literals;
namespace java = support::java;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Texts = std::vector<std::string>;

/// A configuration of one source and one strategy, which serves the position "spot". JSON is written with ' for ".
struct Config {
    std::string strategy = "video_waterfall";
    /// Each is a sid, which starts with its ecpm. One that ends in "bid" is a bidding placement.
    Texts sids = {"900", "500"};
    std::string settings; ///< More members of the strategy.
    std::string limit;    ///< The members of the limit block.
    std::string position; ///< More members of "spot".
    Texts morePositions;  ///< Further positions of the same strategy.
    std::string document; ///< More members of the document.
    std::string source = "net";

    [[nodiscard]] std::string json() const;
};

[[nodiscard]] std::string withQuotes(std::string json);

/// The keys of a JSON object, in order.
[[nodiscard]] Texts keysOf(const std::string& json);

/// Calls a native of the ad layer.
template <typename Result = void, typename... Arguments>
auto native(const char* name, const Arguments&... arguments) {
    const auto outcome = jni::callStatic<Result>("com/korvand/core/kinetic/jni/ADNative", name, arguments...);
    EXPECT_TRUE(outcome) << name << " could not be called";
    if constexpr (!std::is_void_v<Result>) {
        return outcome.value_or(Result());
    }
}

class AdLayer : public testing::Test {
protected:
    /// Starts Java, with a network and every source taken, but not the ad layer.
    static void startJava(support::JavaSide side = support::JavaSide::FirstPath);
    /// Starts the ad layer with this as its packaged configuration.
    void start(const Config& config = {});
    void startWithout();
    /// Starts, and lets every load succeed.
    void startLoaded(const Config& config = {});

    /// One member of the cache in each call of an `ADManagerNative` method so far.
    [[nodiscard]] static Texts sent(const std::string& method, const std::string& key = "sid");
    /// The sids whose loads were asked for since the last call.
    Texts newLoads();
    /// The cache of the placement's latest load.
    [[nodiscard]] static int idOf(const std::string& sid);
    [[nodiscard]] static int lastOpened();
    static void report(const std::string& sid, int status);
    static void answerLoads();
    /// Plays the last opened ad to its end.
    static void finishAd();
    /// Opens the position and gives the result that arrives at once; -1 when the ad is opening.
    static int open(const std::string& position = "spot");
    /// Opens the position and plays its ad to the end.
    static void show(const std::string& position = "spot");
    /// The names of the tracked events so far.
    [[nodiscard]] static Texts tracked();

    support::SteppedTime time;

private:
    std::size_t mLoadsSeen = 0;
};

} // namespace zuviru::ad
