// Files and replies that have been damaged at random. A mutated save is played in RandomPlayTest.cpp, and the SDK's
// replies are mutated beside their other tests.

#include "engine/platform/Files.h"
#include "engine/platform/UserDefaults.h"
#include "game/data/GCUserDefault.h"
#include "game/data/UserEncryptDefault.h"
#include "game/leaderboard/HokRank.h"
#include "game/leaderboard/NetWork.h"
#include "game/leaderboard/RankScene.h"
#include "game/pages/MenuADLayer.h"
#include "sdk/core/Preferences.h"
#include "sdk/core/package/Package.h"
#include "sdk/core/package/PackageWriter.h"
#include "sdk/xyx/XYXManager.h"
#include "tests/support/Chance.h"
#include "tests/support/Folders.h"
#include "tests/support/game/GameTest.h"

using namespace engine;
using support::Chance;

namespace {

// Damages sound input at random and checks a property that has to hold whatever the damage was,
// since the exact result cannot be foreseen. GoogleTest makes a new fixture object for each test,
// so no two tests share a `chance`.
class Mutated : public support::GameTest {
protected:
    Mutated() { skipTutorials(); }

    Chance chance;
};

// Packs two files, then damages the packed bytes anew in each round, always starting from the
// sound copy so that damage does not pile up.
TEST_F(Mutated, APackageGivesEachFileWholeOrNotAtAll) {
    const std::map<std::string, std::string> contents{{"a.txt", std::string(5000, 'a')},
                                                      {"b/c.png", files::read("btn_zx.png").value()}};
    zuviru::PackageWriter writer;
    for (const auto& [name, bytes] : contents)
        writer.add(name, bytes);
    const std::string sound = writer.build();
    for (int round = 0; round < Chance::rounds(300); ++round) {
        support::writeDataFile("bad.zpk", chance.oneIn(2) ? chance.mutated(sound) : chance.mutatedNumbers(sound));
        const auto package = zuviru::Package::open("bad.zpk");
        // A package that does not open and a file that cannot be read both fall back to the
        // expected bytes and pass. The assertion fails only when a file is handed out with other
        // contents.
        for (const auto& [name, bytes] : contents)
            ASSERT_EQ(package ? package->read(name).value_or(bytes) : bytes, bytes);
    }
}

// Damages two kinds of settings file in turn. Old values may be lost, but a value set after the
// damage has to be there when the file is opened again.
TEST_F(Mutated, PreferenceFilesStillTakeNewValues) {
    zuviru::Preferences original("prefs.xml");
    original.setValue("count", 12);
    original.setValue("a key", std::string("<text>"));
    original.save();
    gameData().dataSave();
    const std::string prefs = support::readDataFile("prefs.xml");
    const std::string defaults = support::readDataFile(std::string(UserDefaults::kFileName));

    for (int round = 0; round < Chance::rounds(100); ++round) {
        support::writeDataFile("prefs.xml", chance.mutated(prefs));
        zuviru::Preferences damaged("prefs.xml");
        damaged.setValue("round", round);
        damaged.save();
        // A second object reads the file while `damaged` still exists, so the value has to come
        // from what `save` wrote. The default of -1 is not a round number, so a missing value
        // cannot pass.
        ASSERT_EQ(zuviru::Preferences("prefs.xml").getValue("round", -1), round);

        support::writeDataFile("defaults.txt", chance.mutated(defaults));
        // The temporary object is gone at the end of this statement, without an explicit save, and
        // the next line expects the value from a new one.
        UserDefaults("defaults.txt").setInteger("round", round);
        ASSERT_EQ(UserDefaults("defaults.txt").integer("round", -1), round);
    }
}

// Stores damaged JSON under one key, points `GCUserDefault` at that key and lets the game read its
// data from there. The damage can hit the digits of "25", so the number read may be anything, but
// it must not end up below zero.
TEST_F(Mutated, TheKeyValueStoreNeverGivesNegativeDiamonds) {
    gameData().dataSave();
    for (int round = 0; round < Chance::rounds(100); ++round) {
        UserEncryptDefault::shareUserEncryptDefault()->setStringForKey("mutated",
                                                                       chance.mutated(R"({"coins":"25","sound":"1"})"));
        GCUserDefault::getInstance()->setFileName("mutated");
        gameData().dataRead();
        ASSERT_GE(gameData().diamondNum, 0);
    }
}

TEST_F(Mutated, ALeaderboardReplyIsShownAndClaimed) {
    const std::string row =
        R"({"id":"1","nickname":"%E5%B0%8F+a","total":"5","score":"120","coins":"http://","imei":"7"})";
    // The second list starts with a row that has nothing but a score, so incomplete rows are tried
    // even where the damage falls elsewhere.
    const std::string sound = R"({"award":"7","awardCount":"30","topDt":"12","currList":[)" + row +
                              R"(],"list":[{"score":"9"},)" + row + "]}";
    for (int round = 0; round < Chance::rounds(60); ++round) {
        openScene();
        // Cleared in each round, so that a claim recorded in an earlier one does not carry over.
        gameData().rankClaimedRound = {};
        NetWork::parseRankData(chance.mutated(sound), kStarList);
        kz::openRankScene();
        rankScene().rankMainPage(kStarList);
        advance(0.1f);
        // Damage may leave the page without this button, which is not a failure.
        if (const Node* claim = find("liqu"))
            tap(claim);
        ASSERT_GE(gameData().diamondNum, 0);
    }
}

TEST_F(Mutated, APictureFromAServerIsDecodedOrRefused) {
    const std::string sound = files::read("animation/Rank/1.png").value();
    for (int round = 0; round < Chance::rounds(200); ++round) {
        const Ref<Texture> picture = Texture::fromBytes(chance.mutated(sound), 160);
        // A refused picture counts as 0 and passes. A decoded one may have at most 160 × 160 =
        // 25600 pixels, in line with the limit given to `fromBytes`.
        ASSERT_LE(picture ? picture->paint().pixels.size() : 0, 160U * 160U);
    }
}

TEST_F(Mutated, APromotionListShowsAtMostFourIcons) {
    const std::string sound = files::read("promotion/sample.xml").value();
    for (int round = 0; round < Chance::rounds(100); ++round) {
        zuviru::XYXConfig list;
        // The result is ignored on purpose: a list that did not load stays empty, and the layer is
        // created from it all the same.
        list.parseText(chance.mutated(sound));
        // The list may name pictures that do not exist.
        collectBadResources([&] {
            openScene()->add(MenuADLayer::create(&list));
            advance(0.1f);
            ASSERT_LE(shown<MenuItem>().size(), 4U);
            tap({98, 100});
            advance(0.6f);
            // Opens a new scene while `list` still exists, because the layer was given a pointer
            // to it and the list is destroyed at the end of the round.
            openScene();
        });
    }
}

} // namespace
