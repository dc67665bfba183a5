// The red packet with its meteor rain, and the gift for popping enough blocks.

#include "game/modes/common/MeteorRain.h"
#include "game/modes/common/PrizeFlight.h"
#include "game/modes/tapgroup/StartManage.h"
#include "game/pages/Gifts.h"
#include "game/pages/PageParts.h"
#include "game/pages/PayScene.h"
#include "game/pieces/BlockPictures.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;
using stars::indexOf;
using stars::numberOf;

namespace {

using Kind = PacketPrize::Kind;

constexpr int kMascotStands = 3;
constexpr int kGiftGoalStep = 100, kLastGrowingGoal = 999;
constexpr float kIconScale = 1.2f, kArrivingIconScale = 1.44f;

/// What the first packets hold; the later ones are drawn.
constexpr std::array<PacketPrize, 5> kFirstPrizes{{
    {Kind::MeteorRain},
    {Kind::Diamonds, 20},
    {Kind::Prop, 1},
    {Kind::Prop, 2},
    {Kind::Diamonds, 10},
}};

// Half the draws give diamonds. Rolls 0 to 4 give 2 to 8 of them, from a second draw; roll 5 gives
// the meteor rain; rolls 6 to 9 give a prop.
PacketPrize drawPrize() {
    constexpr int kRainRoll = 5;
    const int roll = kz::randomBelow(10);
    if (roll < kRainRoll)
        return {Kind::Diamonds, kz::randomBelow(7) + 2};
    // For a prop, the distance above the rain roll is the prop's number, so roll 7 gives prop 2
    // and roll 9 gives prop 4. The rain itself gets number 0, which grant() doesn't read.
    return {roll == kRainRoll ? Kind::MeteorRain : Kind::Prop, roll - kRainRoll};
}

Vec2 diamondCounter() {
    return kz::posChange({481, 1013});
}

} // namespace

// Builds the mascot, the red packet, the gift gauge and the level badge. mMascot and mGauge have
// to exist before a gift can be celebrated or a tutorial page can lift them above its shade.
void StartManage::initRewards() {
    GameData& data = gameData();
    mMascot = Mascot::addTo(this, kMascotStands);
    const RedPacketButton::Style style{
        .place = kz::posChange({215, 904}),
        .clockName = "hongbao",
        .clockColor = kYellow,
        .handOffset = Vec2(0, 50),
        .handZ = 2,
        .tipPlace = kz::posChange({437, 830}),
    };
    // The button calls back on each press, and onRedPacketPressed() decides whether the press
    // counts.
    mRedPacket.emplace(this, style, data.startData.hongbaoTime, [this] { onRedPacketPressed(); });
    if (tutorialOn) {
        mRedPacket->stopBeckoning();
        mRedPacket->showClock(false);
    } else {
        // The tutorial leaves this task out, since there the packet opens by tutorial step and not
        // by its clock.
        schedule("hongbaoFlush", 1, [this](float) { hongbaoFlush(); });
    }

    mGauge.emplace(this, kz::posChange({95, 1041}), data.starGiftNum, data.starGiftGoal, tutorialOn);
    mLevelLabel = addLevelBadge(this, mLevel);
    schedule("huptUpdate", 0, [this](float) { huptUpdate(); });
}

// Opens the packet, or explains with a tip why it can't be opened yet. Presses are dropped outside
// a running round and while pops are pending, because the prize may be a rain that removes blocks
// from the same board.
void StartManage::onRedPacketPressed() {
    if (!isRunning() || popsPending > 0)
        return;
    // In the tutorial only the step counts and the clock is ignored. Otherwise only the clock
    // counts.
    if (tutorialOn ? tutorialStep == Step::RedPacket : mRedPacket->isReady()) {
        kz::clickUMCount(kz::Click::StarsRedPacket);
        hongbaoPage();
        endTip();
    } else if (!tutorialOn) {
        mRedPacket->showTip();
    }
}

// Opens the page that draws a prize through hongbaoReward() and hands it over through grant(). The
// two are separate calls, so the draw must not give anything away by itself.
void StartManage::hongbaoPage() {
    mRedPacket->stopBeckoning();
    if (tutorialOn) {
        // These are the page and the hand that setGuide3() put up. The button also leaves the
        // raised layer to which pointAtButton() moved it.
        removeChild("guide3layer");
        removeChild("hand");
        mRedPacket->menu()->setZOrder(RedPacketButton::kZ);
    }
    RedPacketPage::open(this, {.draw = [this] { return hongbaoReward(); },
                               .grant = [this](PacketPrize prize) { grant(prize); },
                               .propScale = kIconScale,
                               .pickSounds = true});
}

// Decides what the packet holds. The tutorial's packet is a fixed meteor rain and leaves both
// counters alone, so it uses up none of the first prizes.
PacketPrize StartManage::hongbaoReward() {
    if (tutorialOn) {
        // Moving past the packet's step makes onRedPacketPressed() refuse another press during the
        // tutorial.
        ++tutorialStep;
        return {Kind::MeteorRain};
    }
    GameData& data = gameData();
    countPacketClaim(data.hongbaoNum);
    countPacketClaim(data.starHongbaoNum);
    // The count is one-based: 1 picks the first entry, the rain, and 5 picks the last, 10
    // diamonds. From 6 on drawPrize() decides. Both bounds are needed to keep the index inside the
    // table.
    const bool isFixed = data.starHongbaoNum >= 1 && data.starHongbaoNum <= std::ssize(kFirstPrizes);
    return isFixed ? kFirstPrizes[data.starHongbaoNum - 1] : drawPrize();
}

// Hands over a prize by its kind, then sets the packet's clock going again whatever the kind was.
// The clock stays hidden during the tutorial.
void StartManage::grant(PacketPrize prize) {
    if (prize.kind == Kind::Diamonds) {
        payScene().turnAddDiamond(this, prize.number, diamondCounter());
    } else if (prize.kind == Kind::MeteorRain) {
        // In the tutorial setGuide4() explains the rain first, and the touch that closes its page
        // starts it.
        tutorialOn ? setGuide4() : startRain();
    } else {
        const auto prop = static_cast<Prop>(prize.number);
        const PrizeFlight flight{propIcon(prize.number),
                                 RedPacketPage::kPrizePlace,
                                 propButton(prop)->position(),
                                 kz::kPageZ,
                                 kIconScale,
                                 kArrivingIconScale,
                                 kIconScale};
        // The first callback adds the prop to the player's stock and the second refreshes the
        // number on its button, so the credit has to come before the refresh.
        flyPrize(
            this, flight, [prop] { ++gameData().propNum[indexOf(prop)]; }, [this, prop] { propNumShow(prop); });
    }
    mRedPacket->rewind();
    mRedPacket->showClock(!tutorialOn);
}

// Picks the cells to be hit, turns them into screen positions and leaves the flight to MeteorRain.
// The blocks stay in colourMap until endRain() removes them.
void StartManage::startRain() {
    const std::vector<Cell> targets = stars::pickMeteorTargets(colourMap, MeteorRain::drawTargetCount(), kz::random);
    MeteorRain rain{.origin = mRedPacket->menu()->position()};
    for (const Cell target : targets)
        rain.targets.push_back(posToposition(target));
    // Decoys are drawn with the targets at hand and land on the board without a callback of their
    // own here.
    while (rain.decoys.size() < MeteorRain::kDecoys)
        rain.decoys.push_back(posToposition(stars::drawMeteorDecoy(targets, kz::random)));
    // The index counts along rain.targets, which was filled in the order of the cells, so it also
    // fits the captured copy. A cell without a block is passed over.
    rain.struck = [this, targets](std::size_t index) {
        if (StartBox* block = blockAt(targets[index])) {
            markMeteorHit(this, block, 1);
            block->setBox2();
        }
    };
    rain.finished = [this, targets] { endRain(targets); };
    // The board is made busy before the first meteor leaves, so that a touch can't change the
    // cells already chosen.
    setBusy(true);
    rain.start(this, popSoundCounter);
}

// Blasts and removes all targets, then scores them as one group: seven targets earn
// getScoreByNum(7) once, not seven single scores. The settling of the board follows half a second
// later through touchHandle().
void StartManage::endRain(const std::vector<Cell>& targets) {
    kzMusic::playEffect("video/pop_1.mp3");
    for (const Cell target : targets) {
        addMeteorBlast(boardClip, posToposition(target));
        removeBox(target, Pop::Earned);
    }
    if (addPoints(getScoreByNum(static_cast<int>(targets.size())), kMiddleCell))
        spriteShow(true);
    run(after(0.5f, [this] { touchHandle(); }));
}

// Sends a picture of the popped block to the gauge and opens the gift once the gauge is full. The
// cell's colour is read from colourMap, so call this before the cell is cleared. Colours count
// from 1 and pictures from 0.
void StartManage::cubeCollect(Cell cell) {
    mGauge->flyIn(blockPicture(colourMap.at(cell) - 1), posToposition(cell), 22);
    if (!mGauge->count())
        return;
    // Holds the game back until continueAfterGift() sets this again. Every way out of the gift
    // must therefore lead there.
    autoContinue = false;
    mGauge->celebrate(mMascot, [this] {
        // The goal grows by 100 while it is at most 999. A goal of 900 becomes 1000 and then stays
        // there.
        if (gameData().starGiftGoal <= kLastGrowingGoal)
            gameData().starGiftGoal += kGiftGoalStep;
        mGauge->empty();
        // Saving comes after the goal and the gauge have changed and before the page opens, so the
        // new goal is kept even if the game is closed on the gift page.
        gameData().dataSave();
        cubeGift();
    });
}

// Draws the gift before showing it, so that the bubbles and the reward agree. The tutorial shows
// and gives the diamonds alone, though a prop is drawn there too.
void StartManage::cubeGift() {
    const auto [layer, layout] = pages::makeGiftPage();
    const int diamonds = pages::drawGiftDiamonds();
    const Prop prop = stars::kProps[kz::randomBelow(stars::kProps.size())];
    Node* shelf = layout->find("reward");
    shelf->add(pages::makePrizeBubble("animation/Shop/1.png"),
               {.at = tutorialOn ? Vec2() : shelf->child("reward1")->position(), .z = 1});
    if (!tutorialOn)
        shelf->add(pages::makePrizeBubble(propIcon(numberOf(prop))),
                   {.at = shelf->child("reward2")->position(), .z = 1});

    // Set for as long as the page is up. On leaving it falls back to tutorialOn, since a running
    // tutorial still needs it.
    gameData().isGuiding = true;
    layer->whenLeaving([this] { gameData().isGuiding = tutorialOn; });
    // Refusing the gift gives nothing but still has to release the held game.
    pages::onTap(layout, "Button_Cancel", [this, page = layer] {
        pages::closeGiftPage(page);
        continueAfterGift();
    })->setZOrder(100);
    // The drawn values are captured by copy because the press comes long after this method has
    // returned. The game goes on 0.1 seconds after the reward has set off.
    pages::onTap(layout, "Button_Lingqu", [this, page = layer, diamonds, prop] {
        pages::closeGiftPage(page);
        cubeReward(diamonds, prop);
        run(after(0.1f, [this] { continueAfterGift(); }));
    });
    add(layer, 20);
}

void StartManage::cubeReward(int diamonds, Prop prop) {
    flyGiftDiamonds(this, diamonds, diamondCounter());
    if (tutorialOn)
        return;
    const PrizeFlight flight{propIcon(numberOf(prop)),
                             {355, 726},
                             propButton(prop)->position(),
                             11,
                             1,
                             kArrivingIconScale,
                             kIconScale,
                             false};
    // Unlike the packet's prop, which raises propNum, this one is booked through
    // changeLimitPropNum() and noted as the new prop.
    const auto credit = [prop] {
        gameData().changeLimitPropNum(indexOf(prop), 1);
        gameData().newPropId = numberOf(prop);
    };
    flyPrize(this, flight, credit, [this, prop] { propNumShow(prop); });
}

// Lifts the hold that cubeCollect() placed. If a collapse is waiting, its follow-up runs now, as
// nothing else here would call it.
void StartManage::continueAfterGift() {
    autoContinue = true;
    if (mCollapseWaits)
        onCollapsed();
}

// A pause page that was open is closed and play resumed before the gift box appears. Taking the
// box leads to cubeGift(), and the other callback goes straight on with the game.
void StartManage::prefFreeDiamond() {
    if (pages::closePausePage())
        start();
    pages::openGiftBox(guarded(this, [this] { cubeGift(); }), guarded(this, [this] { continueAfterGift(); }));
}

void StartManage::postBoard() {
    postBar = add(ColorLayer::create({26, 21, 91}, {490, 30}), {.at = Vec2(-5, 560), .z = 1});
    postBar->setAnchor({0, 0.5f});
}
