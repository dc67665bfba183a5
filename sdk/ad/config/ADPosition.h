#pragma once

#include "sdk/core/Tree.h"

#include <memory>
#include <string>
#include <vector>

namespace zuviru::ad {

/// A named place in the game where an ad may open.
struct ADPosition {
    /// The position's "extraparam" block.
    struct limit {
        void parse(const Tree& block);

        std::vector<int> subStyle;
        int delaySecond = 0; ///< Seconds after the app's first launch for which the position stays closed.
        int startLv = 0;
        int endLv = 0;
        int lvInterval = 0;
        int xdelay = 0;
        int autoInterval = 0; ///< Above 0 makes it an automatic position.
    };

    void parse(const Tree& entry);

    [[nodiscard]] int getXDelay() const { return extraparam ? extraparam->xdelay : 0; }
    [[nodiscard]] int getAutoInterval() const { return extraparam ? extraparam->autoInterval : 0; }
    [[nodiscard]] std::vector<int> getSubStyles() const;
    /// One of the styles, at random; 0 when there is none.
    [[nodiscard]] int getSubStyle() const;
    [[nodiscard]] bool allowsLevel(int level) const;

    std::string name;
    std::string type;
    std::string strategy;
    int rate = 0; ///< The chance in percent that an open goes ahead.
    std::shared_ptr<limit> extraparam;
};

/// A position that opens on a timer once Java has started it.
struct ADAutoPosition {
    std::string name;
    int autoInterval = 0;
    int elapsed = 0;
};

} // namespace zuviru::ad
