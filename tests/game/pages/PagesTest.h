#pragma once

#include "game/pages/PayScene.h"
#include "tests/support/game/GameTest.h"

/// A new player in front of an empty scene, with videos ready.
class PagesTest : public support::GameTest {
protected:
    static constexpr int kStartDiamonds = SaveBlock::kStartDiamonds;

    PagesTest() { boot(); }

    static void alwaysDraw(int number) {
        kz::setRandomSource([number] { return number; });
    }

    [[nodiscard]] bool isShown(std::string_view path) const { return find(path) && find(path)->isShown(); }

    void finishVideo() {
        ads.finishVideo();
        step();
    }
};
