#pragma once

#include "app/StartUp.h"
#include "engine/platform/Files.h"
#include "game/pages/PayScene.h"
#include "game/toolkit/Toolkit.h"
#include "tests/support/Folders.h"
#include "tests/support/ad/FakeAds.h"
#include "tests/support/engine/Driver.h"

#include <gmock/gmock.h>

/// A new player in front of an empty scene, with videos ready.
class PagesTest : public ::testing::Test, public engine::testing::Driver {
protected:
    static constexpr int kStartDiamonds = SaveBlock::kStartDiamonds;

    PagesTest() {
        engine::files::mountPackage("001.zpk");
        appLinks().setPlayAd = PayScene::setPlayAd;
        kz::preLoad();
        openScene();
        step();
    }

    /// What a restart would find.
    [[nodiscard]] static SaveBlock saved() {
        SaveBlock block;
        EXPECT_TRUE(block.loadBytes(support::readDataFile("savadata.dat")));
        return block;
    }

    static void alwaysDraw(int number) {
        kz::setRandomSource([number] { return number; });
    }

    [[nodiscard]] bool isShown(std::string_view path) const { return find(path) && find(path)->isShown(); }

    void finishVideo() {
        mAds.finishVideo();
        step();
    }

    support::FakeAds& mAds = support::FakeAds::install();
};
