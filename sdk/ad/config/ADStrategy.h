#pragma once

#include "sdk/core/Tree.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zuviru::ad {

/// How a strategy works through its placements.
enum LoadModel : int {
    kLoadUpToPreload = 0, ///< A few at a time, until the type's preload number is ready.
    kLoadEcpmTiers = 1,   ///< All placements of one ecpm together, then those of the next.
    kLoadFixedTiers = 2,  ///< `mulnum` placements together, then the next ones.
    kLoadOneByOne = 3,    ///< One at a time, until `loadmax` are ready.
};

/// How a group of placements is loaded and shown.
struct ADStrategy {
    static constexpr int kDefaultAtimeout = 60;
    static constexpr int kDefaultCtimeout = 8;

    void parse(const Tree& entry);

    [[nodiscard]] bool loadsInTiers() const { return loadmodel == kLoadEcpmTiers || loadmodel == kLoadFixedTiers; }

    [[nodiscard]] int getThreadNum() const { return mulnum; }
    [[nodiscard]] int getMulnum() const { return mulnum; }
    [[nodiscard]] int getFloorFlag() const { return floor; }
    [[nodiscard]] int getAdLoadType() const { return loadmodel; }
    [[nodiscard]] int getLoadmodel() const { return loadmodel; }
    [[nodiscard]] int getWaterfallInvalidTimes() const { return atimeout; }
    [[nodiscard]] int getAtimeout() const { return atimeout; }
    [[nodiscard]] int getCtimeout() const { return ctimeout; }
    [[nodiscard]] int getLoadmax() const { return loadmax; }
    [[nodiscard]] std::string getModel() const { return model; }
    [[nodiscard]] int getInterval() const { return interval; }
    [[nodiscard]] int getDelay() const { return delay; }
    [[nodiscard]] int getShowmax() const { return showmax; }
    [[nodiscard]] int getClicklimit() const { return clicklimit; }
    [[nodiscard]] int getClickmax() const { return clickmax; }
    [[nodiscard]] int getltInterval() const { return ltInterval; }
    [[nodiscard]] int getAutoModel() const { return automodel; }
    [[nodiscard]] int getBidModel() const { return bidmodel; }

    std::string name;
    std::string type;
    int rate = 0;
    std::vector<int> rates;        ///< The weights of `sids`, index for index.
    std::vector<std::string> sids; ///< Its placements.
    int mulnum = 1;                ///< The size of a tier; at run time, that of the last tier started.
    int floor = 0;                 ///< Not 0 sets the cheapest placement aside as a last resort.
    int loadmodel = kLoadUpToPreload;
    int atimeout = kDefaultAtimeout; ///< Seconds that a round may take, and minutes that a loaded ad keeps.
    int ctimeout = kDefaultCtimeout; ///< Seconds that one load may take.
    int loadmax = 2;
    std::string model;  ///< "waterfall" or "rate".
    int interval = -1;  ///< Seconds between two shows.
    int delay = 0;      ///< Seconds after launch before the first show.
    int showmax = 0;    ///< Shows a day.
    int clicklimit = 0; ///< Clicks on one ad that rule its placement out for the day.
    int clickmax = 0;   ///< Clicked ads a day.
    int ltInterval = 0; ///< Interstitials before the pop-up chain follows one.
    int automodel = 0;  ///< Not 0 skips placements far above what the last show earned.
    int bidmodel = 1;
    std::string desc;
    std::int64_t lastShowTime = 0; ///< Seconds since 1970.
};

} // namespace zuviru::ad
