/*
 * Runs the prize wheel, where each spin is paid for with a video. turnTable builds the page and
 * collects the segments; the spin button leads through the video to tableCallBack, which draws the
 * winner and queues one menuchange for each step, and tableReward then deals with the segment at
 * _tableIndex. That prize is granted at once or only after a second video. The page can close
 * while a video or a spin runs, so it is looked up again by name or guarded, and the spins of the
 * day are counted in gameData().turnTimes.
 */
#include "game/pages/PageParts.h"
#include "game/pages/PayScene.h"
#include "game/pages/WheelPrize.h"
#include "game/toolkit/Toolkit.h"
#include "sdk/ad/ADManager.h"

using namespace engine;
using namespace pages;
using zuviru::ad::ADManager;

namespace {

constexpr int kSpinsPerDay = 20;
constexpr const char* kVideo = "rotary_mfzs";
constexpr const char* kPageName = "colorlay";

int spinsLeft() {
    // A count beyond 20 gives 0 and not a negative number, which lets awaitVideo test for 0 alone.
    return std::max(kSpinsPerDay - gameData().turnTimes, 0);
}

bool isVideoReady() {
    return ADManager::isAdReady(kVideo, "video");
}

/// The parts of the wheel's page that change while it is open.
class WheelPage {
public:
    enum class Look { Ready, WaitingForVideo, UsedUp };

    explicit WheelPage(Node* layer) : mLayer(layer) {}

    /// Nothing once the page has been closed.
    static std::optional<WheelPage> current() {
        // The lookup depends on turnTable giving the page this same name.
        Node* layer = runningScene()->child(kPageName);
        return layer ? std::optional(WheelPage(layer)) : std::nullopt;
    }

    [[nodiscard]] Node* layer() const { return mLayer; }
    [[nodiscard]] Node* layout() const { return mLayer->child("csb"); }
    [[nodiscard]] Button* spinButton() const { return layout()->find<Button>("menu_1"); }
    [[nodiscard]] CharMapLabel* counter() const { return layout()->child<CharMapLabel>("diamond"); }

    // Every look sets all six parts, so the result does not depend on the look before it.
    void show(Look look) const {
        for (const char* name : {"menu_1", "hand"})
            setShown(layout(), name, look == Look::Ready);
        for (const char* name : {"menu_2", "tipShow"})
            setShown(layout(), name, look != Look::Ready);
        setShown(layout(), "tip1", look == Look::WaitingForVideo);
        setShown(layout(), "tip2", look == Look::UsedUp);
    }

    void showSpinsLeft() const {
        layout()->find<TextNode>("turnshow/num")->setNumber(spinsLeft());
        show(spinsLeft() > 0 ? Look::Ready : Look::UsedUp);
    }

    /// While there are spins but no video, looks once a second until `isReady` says that there is one.
    void awaitVideo(bool (*isReady)()) const {
        if (spinsLeft() == 0 || isVideoReady())
            return;
        show(Look::WaitingForVideo);
        // The check runs as an action of the diamond counter, so it can be stopped without halting
        // the spin, which runs on the layout. Any other action put on the counter would stop along
        // with it.
        counter()->run(forever(after(1, [page = *this, isReady] {
            if (!isReady())
                return;
            page.show(Look::Ready);
            page.counter()->stopAllActions();
        })));
    }

    void flyDiamonds(int amount) const { payScene().turnAddDiamond(mLayer, amount, counter(), counterTarget()); }

private:
    // Not owned. Copies of this class are kept in callbacks, and a callback that may come late has
    // to be tied to the layer, as the video callbacks are.
    Node* mLayer;
};

void decorate(Node* layer, Layout* layout) {
    layout->loop("light");
    Node* rays = layout->find("tx_hyq_4");
    rays->setPosition(layout->find("tab_back")->position());
    rays->run(forever(rotateBy(1, 150)));
    for (const char* name : {"mfcj", "tab_title", "node"})
        popIn(layout->child(name));

    const Vec2 notePlace{visibleCenter().x, 280};
    layer->add(Sprite::create("pages/wheel-note.png"), {.at = notePlace});
    layer->add(kzTTFLabel::createWithString(kzTTFLabel::getStringByKey("huodong"), 25), {.at = notePlace})
        ->setColor({22, 97, 171});
}

void removeVideoLogos(const Node* layout) {
    for (const char* path : {"menu_1/mfcj", "menu_2/mfcj2"}) {
        Node* caption = layout->find(path);
        caption->setPosition({135, 45});
        // The logo lies beside the caption under the same button, so it is reached through the
        // caption's parent.
        setShown(caption->parent(), "tb_sp", false);
    }
}

/// The button stays off from here until the spin's prize has been dealt with.
void payForSpin(WheelPage page) {
    page.layer()->stopAllActions();
    page.spinButton()->setEnabled(false);
    // Success leaves the button off, and it is then up to the prize to turn it on; a video that
    // fails turns it on straight away.
    Logic::openVideo(kVideo, guarded(page.layer(), [page] { payScene().tableCallBack(page.layout()); }),
                     guarded(page.layer(), [page] { page.spinButton()->setEnabled(true); }));
}

void wireButtons(WheelPage page) {
    Node* layout = page.layout();
    onTap(layout, "cha", [page] {
        if (gameData().soundOn && !audio().isMusicPlaying())
            audio().resumeMusic();
        ADManager::closeAd("rotary_banner");
        page.layer()->removeFromParent();
    });
    Button* spin =
        kz::onRelease(page.spinButton(), {.scale = 0.9f, .relaxesOnMove = false}, [page] { payForSpin(page); });
    spin->setY(spin->position().y + 10);
    layout->add(handNode::create(), {.at = layout->child("mfcj")->position() + Vec2{120, 20}, .z = 2, .name = "hand"});
    if (!Logic::getVideoLogo())
        removeVideoLogos(layout);
}

// Works on the game data alone and needs no page, so the diamonds arrive even if the wheel was
// closed during the video.
void grantAfterSecondVideo(int amount) {
    GameData& data = gameData();
    // For this kind of prize the spin is counted only here, so it uses up none of the day's spins
    // until the second video has been watched.
    ++data.turnTimes;
    data.canOpenVideo = true;
    PayScene::setPlayAd(true);
    data.diamondNum += amount;
    data.dataSave();
    payScene().dailyClickTip(amount, PayScene::kAmountToast);
}

void offerSecondVideo(WheelPage page, int amount) {
    gameData().canOpenVideo = false;
    PayScene::setPlayAd(false);
    page.show(WheelPage::Look::WaitingForVideo);
    const auto celebrate = guarded(page.layer(), [page, amount] {
        page.showSpinsLeft();
        payScene().diamondRain(page.layer());
        page.spinButton()->setEnabled(true);
        page.flyDiamonds(amount);
        page.awaitVideo([] { return isVideoReady() && gameData().canOpenVideo; });
    });
    Logic::openVideo(kVideo, [amount, celebrate] {
        // The grant has to come first, because celebrate shows the spins left from the count that
        // the grant raises.
        grantAfterSecondVideo(amount);
        celebrate();
    });
}

// All diamond prizes share one picture. Props go by number, so prop 2 uses
// "animation/Start/prop2.png", except that prop 4 has a picture of its own in the default
// language.
std::string pictureOf(const WheelPrize& prize) {
    constexpr int kLightning = 4;
    if (prize.kind != WheelPrize::Kind::Prop)
        return "animation/Shop/1.png";
    if (prize.prop == kLightning && gameData().language == GameData::kDefaultLanguage)
        return "animation/Start/4_Z.png";
    return kzTTFLabel::getNameByInt("animation/Start/prop%d.png", prize.prop);
}

void grantAtOnce(WheelPage page, const WheelPrize& prize, int amount) {
    const bool isProp = prize.kind == WheelPrize::Kind::Prop;
    gameData().stockOf(prize.prop) += isProp ? 1 : amount;
    ++gameData().turnTimes;
    // Prize and spin are saved before the pop-up opens, so leaving the game while it shows loses
    // neither.
    gameData().dataSave();
    page.showSpinsLeft();

    Node* popUp = openPrizePopUp(page.layer());
    if (isProp)
        payScene().yanhua(popUp);
    else
        payScene().diamondRain(popUp);
    popUp->add(Sprite::create(pictureOf(prize)), {.at = visibleCenter() + Vec2{0, 10}});
    popUp->add(kzAtlasLabel::createWithInt(amount, "ziti/sz_3.png"), {.at = visibleCenter() - Vec2{0, 50}})
        ->setScale(1.1f);
    // The button comes back only when the pop-up is dismissed, so no new spin can start beneath
    // it.
    dismissOnTouch(popUp, [=] {
        if (!isProp)
            page.flyDiamonds(amount);
        page.spinButton()->setEnabled(true);
    });
}

} // namespace

void PayScene::turnTable() {
    kz::clickUMCount(kz::Click::Wheel);
    const WheelPage page(kz::openDimmedPage({.name = kPageName}));
    diamondRain(page.layer());
    Layout* layout = addCentered(page.layer(), inLanguage("animation/Truntable.csb", "animation/Truntable_ios_Y.csb"),
                                 {.z = 1, .name = "csb"});
    decorate(page.layer(), layout);
    layout->add(kzAtlasLabel::createWithInt(gameData().diamondNum, "ziti/new/txt_zuanshi.png"),
                {.at = layout->child("diamondnum")->position(), .z = 2, .name = "diamond"});
    // show() looks up the hand that is added here, and awaitVideo runs on the counter named
    // "diamond" above, so both must exist before the two calls that follow.
    wireButtons(page);
    page.showSpinsLeft();
    page.awaitVideo(isVideoReady);

    for (int segment = 0; segment < WheelPrize::kSegments; ++segment)
        _tableItems.at(segment) = layout->find(kzTTFLabel::getNameByInt("reward_%d", segment + 1));
    // Index 0 is "reward_1". It starts as the one segment without shade, which is how the wheel
    // marks its place.
    _tableIndex = 0;
    setShown(_tableItems.front().get(), "shade", false);
}

void PayScene::tableCallBack(Node* node) {
    // With the steps that speed up and slow down, these make seven whole turns.
    constexpr int kRampSteps = 6, kFastSteps = 44;
    constexpr float kFastStep = 0.05f;

    kz::seedRandomWithTime();
    const int winner = WheelPrize::segmentFor(gameData().turnTable, kz::randomBelow(100));
    std::vector<Action> spin;
    const auto step = [&](int slowness) {
        spin.push_back(after(kFastStep * static_cast<float>(slowness), [this] { menuchange(); }));
    };
    // The slowness multiplies the delay: the first step waits 6 * 0.05 = 0.3 seconds, and the
    // waits shrink to 0.05. The last loop does the reverse.
    for (int slowness = kRampSteps; slowness >= 1; --slowness)
        step(slowness);
    // The fast steps make up the distance from the present segment to the winner. From 5 to 3
    // there are 44 + 3 - 5 = 42 of them, with the 12 ramp steps 54, and 5 + 54 = 59 leaves 3 on
    // eight segments.
    for (int i = 0; i < kFastSteps + winner - _tableIndex; ++i)
        step(1);
    for (int slowness = 1; slowness <= kRampSteps; ++slowness)
        step(slowness);
    spin.push_back(after(0.5f, [this] {
        kzMusic::playEffect("video/Wheel_stop.mp3");
        // The index is read when this action runs, after the last step, so the prize is that of
        // the segment the wheel stopped on.
        tableReward(_tableIndex);
    }));
    node->run(sequence(std::move(spin)));
}

void PayScene::menuchange() {
    const auto shade = [this](bool shaded) {
        // A segment that is gone is passed over while the index still moves on, so the count of
        // steps stays right.
        if (const Node* segment = _tableItems.at(_tableIndex).get())
            setShown(segment, "shade", shaded);
    };
    shade(true);
    _tableIndex = (_tableIndex + 1) % WheelPrize::kSegments;
    shade(false);
    kzMusic::playEffect("video/Wheel_move.mp3");
}

void PayScene::tableReward(int segment) {
    const auto page = WheelPage::current();
    // With the page closed, nothing is granted and no spin is counted.
    if (!page)
        return;
    const auto prize = WheelPrize::of(gameData().turnTable, segment);
    // A segment without a prize only gives the button back; the spin is not counted.
    if (!prize)
        return page->spinButton()->setEnabled(true);

    kzMusic::playEffect("video/Wheel_get.mp3");
    gameData().turnNewDay = false;
    // The day is saved before the prize is dealt with, so it is on record even if the second video
    // is never watched.
    gameData().turnDay = gameData().today;
    gameData().dataSave();
    // Both ends can come up: from 2 to 5 the draw is below 4, which adds 0 to 3. Equal ends need
    // no draw.
    const int amount =
        prize->least + (prize->most > prize->least ? kz::randomBelow(prize->most - prize->least + 1) : 0);
    if (prize->kind == WheelPrize::Kind::DiamondsForVideo)
        offerSecondVideo(*page, amount);
    else
        grantAtOnce(*page, *prize, amount);
}
