/*
 * Runs the seven-day sign-in, the reward pop-ups and the monthly card. A claim goes from the
 * sign-in page through dailyClickTip, which picks the day's gift, to grantDailyGift, which saves
 * it before showing it. When the player dismisses the prize, diamonds fly to the counter and the
 * page closes itself. Elsewhere the same prize pop-up shows rewards that are already granted. The
 * sign-in state lives in the game data, and the page is redrawn from it after a claim.
 */
#include "game/pages/PageParts.h"
#include "game/pages/PayScene.h"
#include "game/toolkit/Toolkit.h"
#include "sdk/ad/ADManager.h"

using namespace engine;
using namespace pages;

namespace {

struct DailyGift {
    int type;
    int amount;
};

constexpr int kDiamonds = PayScene::kSignInDiamonds;
// Day 1 is entry 0, so day 3 gives one of prop 3. Days 1, 5 and 7 give diamonds.
constexpr std::array<DailyGift, SaveBlock::kSignInDays> kDailyGifts{
    {{kDiamonds, 10}, {2, 1}, {3, 1}, {1, 1}, {kDiamonds, 20}, {4, 1}, {kDiamonds, 30}}};

// Names both the layout's own counter, used for its position, and the label laid on the page,
// which grantDailyGift looks up.
constexpr const char* kCounterName = "diamondnum";

Node* dayWidget(const Node* layout, int day) {
    return layout->find(kzTTFLabel::getNameByInt("day_%d", day));
}

// One claim a day and seven in all; missed days do not reset the count.
bool isClaimable() {
    return gameData().dailyClickDay != gameData().today && gameData().dailyClickCount < SaveBlock::kSignInDays;
}

void markDays(const Node* layout) {
    const int claimed = gameData().dailyClickCount;
    // With two days claimed and a third on offer, "zhezhao" shows on days 1 and 2 and "huang" on 1
    // to 3. The last day has "huang" throughout.
    const int lastLit = isClaimable() ? claimed + 1 : claimed;
    for (int day = 1; day <= SaveBlock::kSignInDays; ++day) {
        setShown(dayWidget(layout, day), "zhezhao", day <= claimed);
        setShown(dayWidget(layout, day), "huang", day <= lastLit || day == SaveBlock::kSignInDays);
    }
    setShown(layout, "fnt_mflq", isClaimable());
    setShown(layout, "fnt_ylq", !isClaimable());
}

void openPageAd(Node* frame) {
    // Moved before its position is read, so the ad opens at the lowered place.
    frame->setY(frame->position().y - 30);
    Logic::openOriginAd(Logic::kPageAd, static_cast<int>(frame->size().width), static_cast<int>(frame->size().height),
                        static_cast<int>(frame->position().x), static_cast<int>(frame->position().y));
}

// Call this only while isClaimable holds: an eighth claim would ask for a day that the gift table
// lacks, and `at` would throw. The day and the count change before the gift is granted, so the
// save in grantDailyGift covers them too.
void claim(const Node* layout) {
    gameData().dailyClickDay = gameData().today;
    payScene().dailyClickTip(++gameData().dailyClickCount, PayScene::kSignInPopUp);
    markDays(layout);
    // dailyClick adds the hand beside the "sure" button, so that button has to sit in "node".
    layout->child("node")->removeChild("hand");
}

/// `prop` is 0 for diamonds.
Node* showPrize(Node* parent, int prop, int amount) {
    const Vec2 place = visibleCenter() + Vec2{0, 25};
    Node* popUp = openPrizePopUp(parent);
    popUp->add(Particles::create("animation/lizi/daojulizi.plist"), {.at = place});
    if (prop == 0)
        payScene().addDiamondPlist(popUp, 2);
    else
        payScene().yanhua(popUp);
    popUp->add(Sprite::create(prop == 0 ? "animation/Shop/2.png" : propPicture(prop)), {.at = place})
        ->setScale(prop == 0 ? 1.2f : 1.8f);
    popUp->add(kzTTFLabel::createWithString(kzTTFLabel::getNameByInt("x%d", amount), 40),
               {.at = visibleCenter() + Vec2{0, -50}});
    return popUp;
}

void grantDailyGift(Node* page, DailyGift gift) {
    const int prop = gift.type == kDiamonds ? 0 : gift.type;
    // Granted and saved before the pop-up appears, so the gift doesn't depend on the player
    // dismissing it. The flight below uses the counter version, which adds nothing to the balance.
    gameData().stockOf(prop) += gift.amount;
    gameData().dataSave();
    dismissOnTouch(showPrize(page, prop, gift.amount), [=] {
        if (prop == 0)
            payScene().turnAddDiamond(page, gift.amount, page->child<CharMapLabel>(kCounterName), counterTarget());
        // The longer wait leaves room for the diamonds, which need up to 1.4 seconds to land.
        page->run(sequence(delay(prop == 0 ? 2.5f : 0.5f), removeSelf()));
    });
}

void showAmountToast(int amount) {
    Sprite* toast = runningScene()->add(Sprite::createSliced("animation/tupian/tsk.png"),
                                        {.at = Vec2{visibleCenter().x, 400}, .z = kz::kPageZ});
    toast->setSize({250, 60});
    toast->setOpacity(200);
    toast->add(kzTTFLabel::createWithString(kzTTFLabel::getNameByInt(kzTTFLabel::getStringByKey("hb3"), amount), 25),
               {.at = toast->size().center()});
    toast->run(sequence(moveBy(0.3f, {0, 150}), moveBy(0.2f, {0, -10}), delay(2), removeSelf()));
}

// A first card pays 410. In a month other than the last payment's it pays 400 plus 10 for each day
// so far, so 450 on the 5th. Within the same month it pays for the days since: from the 5th to the
// 8th, 30, and never less than 10.
int monthlyCardAmount(bool first) {
    constexpr int kPerDay = 10, kPerMonth = 400;
    const GameData& data = gameData();
    if (first)
        return kPerMonth + kPerDay;
    if (data.monthCardMonth != data.month)
        return kPerMonth + kPerDay * data.monthDay;
    return kPerDay * std::max(data.monthDay - data.monthCardDay, 1);
}

} // namespace

void PayScene::dailyClick() {
    Node* page = kz::openDimmedPage();
    Layout* layout = page->add(Layout::createFullScreen("animation/dailygift_elsfk.csb"), {.z = 1, .name = "csb"});
    markDays(layout);
    page->add(kzAtlasLabel::createWithInt(gameData().diamondNum, "ziti/new/txt_zuanshi.png"),
              {.at = layout->child(kCounterName)->position() + Vec2{3, 0}, .z = 2, .name = kCounterName});
    openPageAd(layout->child("cp"));

    onTap(layout, "cha", [page] {
        Logic::closeAd(Logic::kPageAd);
        zuviru::ad::ADManager::closeAd("day_login_banner");
        page->removeFromParent();
    });
    // The state is read at the press, so the same button claims first and closes the page the next
    // time.
    const Button* sure = onTap(layout, "sure", [page, layout] {
        Logic::closeAd(Logic::kPageAd);
        if (isClaimable())
            claim(layout);
        else
            page->removeFromParent();
    });
    if (isClaimable())
        sure->parent()->add(handNode::create(), {.at = sure->position() + Vec2{120, 20}, .z = 1, .name = "hand"});
}

void PayScene::dailyClickTip(int index, int kind, int type, int amount) {
    if (kind == kAmountToast)
        return showAmountToast(index);
    // `index` must be 1 to 7 even when type and amount are both given, since the table is read
    // regardless.
    const DailyGift usual = kDailyGifts.at(index - 1);
    if (Node* page = runningScene()->childByTag(kz::kPageTag))
        grantDailyGift(page, {type >= 0 ? type : usual.type, amount > 0 ? amount : usual.amount});
}

void PayScene::getReward(int type, int amount) {
    // Translates the reward numbering, where 5 means diamonds, into showPrize's, where 0 does. The
    // stock isn't touched here.
    Node* popUp = showPrize(runningScene(), type == kRewardDiamonds ? 0 : type, amount);
    gameData().dataSave();
    dismissOnTouch(popUp);
    popUp->run(after(3, [] { runningScene()->removeChildByTag(kz::kPageTag); }));
}

void PayScene::vipRewardPage(bool first) {
    GameData& data = gameData();
    // Worked out before the dates below are overwritten, as it depends on the previous payment's
    // day and month.
    const int amount = monthlyCardAmount(first);
    data.diamondNum += amount;
    data.monthCardDay = data.monthDay;
    data.monthCardMonth = data.month;
    data.dataSave();

    Node* page = kz::openDimmedPage();
    diamondRain(page);
    Layout* card = addCentered(page, "animation/monthPay_2.csb");
    card->setScale(4.0f / 3);
    card->find<TextNode>("dianode1/dia_num")->setNumber(amount);
    setShown(card, "dianode2", false);
    const Button* sure = kz::onRelease(card, "Button_sure", {.scale = 1.1f}, [page, amount] {
        page->removeFromParent();
        showAmountToast(amount);
    });
    card->add(handNode::create(), {.at = sure->position() + Vec2{100, 20}, .z = 2});
}
