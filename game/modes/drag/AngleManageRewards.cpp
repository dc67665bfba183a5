// The hexagon mode's red packet with its meteor rain, and its gift for clearing enough blocks.

#include "game/modes/common/MeteorRain.h"
#include "game/modes/common/PrizeFlight.h"
#include "game/modes/drag/AngleManage.h"
#include "game/pages/Gifts.h"
#include "game/pages/PageParts.h"
#include "game/pages/PayScene.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

using Kind = PacketPrize::Kind;

constexpr int kMascotStands = 4;
constexpr int kGiftGoalStep = 100;
// These match collectedAs in the props' code, so a prize number serves both as the index of the
// stock and as the choice of the icon.
constexpr int kNewTrayPrize = 3, kLightningPrize = 4;
constexpr float kPrizeScale = 1.5f;
constexpr Cell kRainPointsCell{5, 5};

// Rolls 0 to 8 pick from the table, where 3 stands four times, 2 and 4 twice and 5 once. Roll 9
// lies past its end and gives 6 to 8 diamonds.
int drawDiamonds() {
    constexpr std::array kAmounts{3, 3, 3, 3, 2, 2, 4, 4, 5};
    const int roll = kz::randomBelow(10);
    return roll < std::ssize(kAmounts) ? kAmounts[roll] : kz::randomBelow(3) + 6;
}

Vec2 diamondCounter() {
    return kz::posChange({407, 1094});
}

} // namespace

void AngleManage::initRewards() {
    _angledate& record = gameData().angleData;
    mPeople = Mascot::addTo(this, kMascotStands);
    const RedPacketButton::Style style{
        .place = kz::posChange({560, 874}),
        .handOffset = Vec2(15, 40),
        .tipPlace = kz::posChange({visibleCenter().x, 925}),
        .tipSize = 25,
    };
    // The widgets get their values from the saved record, so the clock and the gauge go on where
    // the last game left them.
    mRedPacket.emplace(this, style, record.hongbaoTime, [this] { onRedPacketPressed(); }).shake();
    schedule("hongbaoFlush", 1, [this](float) { hongbaoFlush(); });

    mGauge.emplace(this, kz::posChange({100, 1037}), record.giftNum, record.giftGoal, mGuideActive);
    mLevelLabel = addLevelBadge(this, mLevel, 2);
    schedule("huptUpdate", 0, [this](float) { huptUpdate(); });
}

// A press counts only in a running game outside the tutorial. Before the packet is ready it just
// shows the tip, without an ad or a page.
void AngleManage::onRedPacketPressed() {
    if (mState != _GAME_STATE::Running || mGuideActive)
        return;
    if (!mRedPacket->isReady())
        return mRedPacket->showTip();
    Logic::openAd("qhb");
    kz::clickUMCount(kz::Click::HexagonRedPacket);
    hongbaoPage();
}

void AngleManage::hongbaoPage() {
    mRedPacket->stopBeckoning();
    RedPacketPage::open(
        this, {.draw = hongbaoReward, .grant = [this](PacketPrize prize) { grant(prize); }, .propScale = kPrizeScale});
}

PacketPrize AngleManage::hongbaoReward() {
    GameData& data = gameData();
    // While the clock has not reached zero the prize is a single diamond, and the claim is not
    // counted.
    if (data.angleData.hongbaoTime != 0)
        return {Kind::Diamonds, 1};
    countPacketClaim(data.hongbaoNum);
    countPacketClaim(data.angleHongbaoNum);
    const int roll = kz::randomBelow(10);
    // The claims are counted before this test, so a count of 1 gives the rain whatever the roll.
    // Otherwise 9 is the rain, 8 a new tray, 0 a lightning, and 1 to 7 are diamonds.
    if (roll == 9 || data.angleHongbaoNum == 1)
        return {Kind::MeteorRain};
    if (roll == 8 || roll == 0)
        return {Kind::Prop, roll == 8 ? kNewTrayPrize : kLightningPrize};
    return {Kind::Diamonds, drawDiamonds()};
}

void AngleManage::grant(PacketPrize prize) {
    if (prize.kind == Kind::Diamonds) {
        payScene().turnAddDiamond(this, prize.number, diamondCounter());
    } else if (prize.kind == Kind::MeteorRain) {
        startRain();
    } else {
        const Prop prop = prize.number == kNewTrayPrize ? Prop::NewTray : Prop::Lightning;
        const PrizeFlight flight{propIcon(prize.number),
                                 RedPacketPage::kPrizePlace,
                                 propButton(prop)->position(),
                                 kz::kPageZ,
                                 kPrizeScale,
                                 1.2f};
        // The stock and the number on the tag are changed by separate callbacks of the flight, so
        // the tag is refreshed from the real stock.
        flyPrize(
            this, flight, [prize] { ++gameData().stockOf(prize.number); }, [this, prop] { propNumShow(prop); });
    }
    // The clock starts over after every prize, even when startRain has found the game lost and
    // does nothing.
    mRedPacket->rewind();
    mRedPacket->showClock(true);
}

void AngleManage::startRain() {
    // The move that was under way when the packet was opened has lost the game, which a rain must not bring back.
    if (chessFailedJudge())
        return;
    // The targets are fixed here, and both callbacks keep their own copy of them, since the rain
    // goes on after this method has returned.
    const std::vector<Cell> hits = pickSome(mBoard.filledCells(), MeteorRain::drawTargetCount(), kz::random);
    MeteorRain rain{.origin = mRedPacket->menu()->position()};
    for (const Cell hit : hits)
        rain.targets.push_back(posToposition(hit));
    for (const Cell decoy : drawHexDecoys(hits, MeteorRain::kDecoys, kz::random))
        rain.decoys.push_back(posToposition(decoy));
    rain.struck = [this, hits](std::size_t index) {
        // The block may have gone by the time its meteor strikes, so a missing one is skipped.
        if (Node* block = blockAt(hits[index]))
            markMeteorHit(this, block, 0.6f);
    };
    rain.finished = [this, hits] { endRain(hits); };
    // Busy keeps the game from running on under the rain; endRain lifts it through endBusyState.
    mState = _GAME_STATE::Busy;
    rain.start(this, mMeteorSounds);
}

void AngleManage::endRain(const std::vector<Cell>& hits) {
    kzMusic::playEffect("video/pop_1.wav");
    for (const Cell hit : hits) {
        addMeteorBlast(this, posToposition(hit));
        removeBox(hit);
    }
    endBusyState();
    const int points = kPointsPerCell * static_cast<int>(hits.size());
    // The old score is kept to see whether the rain itself crossed the target. With a target of
    // 300, going from 280 to 310 passes the level, while going from 310 to 340 does not pass it
    // again.
    const int before = std::exchange(mScore, mScore + points);
    scoreMotion(points, kRainPointsCell);
    // The level itself only rises with the next move.
    if (before < mTarget && mScore >= mTarget && !chessFailedJudge())
        passLevel();
}

// Call this while the board still holds the block, as the flying picture takes its colour from
// there. When the count completes the gauge, the celebration runs first and the gift opens after
// it.
void AngleManage::cubeCollect(Cell cell) {
    mGauge->flyIn(hexPicture(mBoard.at(cell)), posToposition(cell), 13);
    if (!mGauge->count())
        return;
    mGauge->celebrate(mPeople, [this] {
        // A goal of 100 becomes 200. The new goal and the emptied gauge are saved before the gift
        // page opens, so the same gauge cannot earn a second gift after a restart.
        gameData().angleData.giftGoal += kGiftGoalStep;
        mGauge->empty();
        gameData().dataSave();
        cubeGift();
    });
}

void AngleManage::cubeGift() {
    const auto [layer, layout] = pages::makeGiftPage(0);
    const int diamonds = pages::drawGiftDiamonds();
    layout->find("reward")->add(pages::makePrizeBubble("animation/Shop/1.png"), 1);

    // This flag keeps the props from being used behind the page. On leaving it returns to the
    // tutorial's own state, and the input that the winning move had switched off comes back,
    // whether the gift was taken or cancelled.
    gameData().isGuiding = true;
    layer->whenLeaving([this] {
        gameData().isGuiding = mGuideActive;
        mInputEnabled = true;
    });
    pages::onTap(layout, "Button_Cancel", [page = layer] { pages::closeGiftPage(page); });
    // The amount was drawn when the page was made; only this button pays it out.
    pages::onTap(layout, "Button_Lingqu", [this, page = layer, diamonds] {
        cubeReward(diamonds);
        pages::closeGiftPage(page);
    });
    add(layer, 20);
}

void AngleManage::cubeReward(int diamonds) {
    flyGiftDiamonds(this, diamonds, diamondCounter());
}

void AngleManage::prefFreeDiamond() {
    if (pages::closePausePage())
        start();
    Sprite* box = pages::openGiftBox(guarded(this, [this] { cubeGift(); }));
    box->setAnchor({0.5f, 0});
    box->setY(gameData().restartBanner ? 820 : 520);
}
