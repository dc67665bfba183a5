/*
 * Builds the page over a lost game in two forms on one class. The ordinary form passes its presses
 * on to the caller and stays open, while the alternative form pays, closes itself and then calls
 * the outcome. Both ask isVideoOffered() when they open and arrange the diamond button by the
 * answer. The revive video runs through reviveByVideo(), which lets one request at a time through
 * and closes the page on success.
 */
#include "game/pages/FailPage.h"

#include "game/pages/PageParts.h"
#include "game/pages/PayScene.h"
#include "game/toolkit/Toolkit.h"
#include "sdk/ad/ADManager.h"

using namespace engine;

namespace {

constexpr int kFailZ = 12;
constexpr const char* kReviveVideo = "level_fail_mfzs";
constexpr float kCloseDelay = 1;
constexpr float kButtonInterval = 1.5f;
/// The alternative page counts its revive under the falling-block game's number, whichever game has opened it.
constexpr kz::Click kAlternativeRevive = kz::Click::FallingRevive;

// Needs both a loaded video and the switch that allows videos.
bool isVideoOffered() {
    return zuviru::ad::ADManager::isAdReady(kReviveVideo, "video") && PayScene::judgeOfVideOpen();
}

} // namespace

// Draws the eye to one button: the video if it is offered, otherwise the diamonds, which then move
// to the middle. Either button may be missing from the layout.
FailPage* FailPage::open(const Offers& offers) {
    FailPage* page = addToScene(offers.dimming, "animation/faildpage.csb");
    const kz::Press press{.scale = 1.1f, .silences = true};
    Node* diamonds = kz::onRelease(page->mLayout, "Button_jxtg", press, [page, offers] { offers.diamonds(page); });
    auto* video = page->mLayout->find<Button>("Button_mffh");
    if (video && isVideoOffered()) {
        kz::onTouchDown(video, [page, offers] { offers.video(page); });
        page->pointAt(video);
        return page;
    }
    if (video)
        video->setVisible(false);
    if (diamonds) {
        diamonds->setX(kz::kDesignSize.center().x);
        page->pointAt(diamonds);
    }
    return page;
}

// The buttons are bound, and thereby hidden, before the reveal shows them in turn. The other order
// would hide them again.
FailPage* FailPage::openAlternative(const Outcomes& outcomes) {
    FailPage* page = addToScene(kLightDimming, "animation/faildpage_hok.csb");
    constexpr Vec2 kPivot{0.5f, 0.6f};
    page->mLayout->setAnchor(kPivot);
    page->mLayout->setPosition(pages::screenPoint(kPivot.x, kPivot.y));
    pages::popIn(page->mLayout);
    page->bindAlternativeButtons(outcomes);
    page->revealAlternativeButtons();
    return page;
}

// Exactly 10 diamonds are enough and leave 0. With fewer, nothing is taken.
bool FailPage::payForRevive() {
    if (gameData().diamondNum < kRevivePrice)
        return false;
    gameData().diamondNum -= kRevivePrice;
    return true;
}

bool FailPage::init(int dimming, const std::string& layoutFile) {
    swallowTouches();
    mLayout = add(Layout::createFullScreen(layoutFile), 5);
    return ColorLayer::init(kBlack.withAlpha(dimming));
}

void FailPage::reviveByVideo(std::function<void()> revive, std::function<void()> failure) {
    // Sets the mark and reads its old value in one step, so a second press while a video is
    // pending does nothing. Only a failure clears it, because success removes the page.
    if (std::exchange(mVideoPending, true))
        return;
    const auto onWatched = [this, revive = std::move(revive)] {
        removeFromParent();
        revive();
    };
    const auto onFailed = [this, failure = std::move(failure)] {
        mVideoPending = false;
        if (failure)
            failure();
    };
    Logic::openVideo(kReviveVideo, guarded(this, onWatched), guarded(this, onFailed));
}

FailPage* FailPage::addToScene(int dimming, const std::string& layoutFile) {
    return runningScene()->add(make<FailPage>(dimming, layoutFile), {.z = kFailZ, .tag = kz::kPageTag, .name = kName});
}

void FailPage::pointAt(Node* button) {
    pages::pulse(button, 1.05f, 1);
    // The hand sits 10 inside the right edge: on a button 200 wide that is 90 to the right of its
    // middle.
    add(handNode::create(), {.at = button->position() + Vec2{button->size().width / 2 - 10, 0}, .z = 10});
}

// Connects the buttons that the layout has and hides each of them, so that
// revealAlternativeButtons() can bring them in.
void FailPage::bindAlternativeButtons(const Outcomes& outcomes) {
    const auto bind = [&](const char* name, std::function<void()> action) {
        const kz::Press press{.scale = 0.98f, .sounds = false, .relaxesOnMove = outcomes.buttonsRelaxOnMove};
        if (Node* button = kz::onRelease(mLayout, name, press, std::move(action)))
            button->setVisible(false);
    };
    // Shared by the close button and by a revive the player can't pay for. The score is recorded
    // before the main menu replaces the game.
    const auto giveUp = [this, outcomes] {
        removeFromParent();
        outcomes.recordScore();
        kz::backToMain();
    };
    bind("Button_jxtg", [this, outcomes, giveUp] {
        kz::clickUMCount(kAlternativeRevive);
        // Too few diamonds end the game here just like giving up; the page doesn't stay open for
        // another choice.
        if (!payForRevive())
            return giveUp();
        removeFromParent();
        outcomes.revive();
    });
    bind("Button_cxks", [this, outcomes] {
        removeFromParent();
        outcomes.restart();
        gameData().restartBanner = true;
    });
    // Bound to an empty action, which also hides it. The reveal doesn't show it again.
    bind("Button_zan", [] {});
    bind("cha", [giveUp] {
        // The tap sound has to start after the others are stopped, or it would be cut off with
        // them.
        kzMusic::stopAllEffects();
        kzMusic::playTap();
        giveUp();
    });
    bind("Button_mfjs", [this, outcomes] { reviveByVideo(outcomes.revive); });
}

void FailPage::revealAlternativeButtons() {
    Node* video = mLayout->find("Button_mfjs");
    Node* diamonds = mLayout->find("Button_jxtg");
    Node* restart = mLayout->find("Button_cxks");
    Node* close = mLayout->find("cha");
    // A page that lacks a button still shows the others, so that the player is not left without a way on.
    if (!video || !diamonds || !restart || !close)
        reportBadResource("animation/faildpage_hok.csb", "lacks a button");
    const auto popInAfter = [this](Node* button, float seconds) {
        if (button)
            run(after(seconds, [button] { menuMotion(button); }));
    };

    if (close)
        close->run(sequence(delay(kCloseDelay), show()));
    if (restart)
        restart->setX(visibleCenter().x);
    float restartDelay = kButtonInterval;
    if (video && isVideoOffered()) {
        menuMotion(video);
        popInAfter(diamonds, kButtonInterval);
        restartDelay += kButtonInterval;
    } else if (diamonds) {
        // The hidden video button leaves its place free, so the diamond button takes it.
        if (video)
            diamonds->setPosition(video->position());
        menuMotion(diamonds);
    }
    popInAfter(restart, restartDelay);
}

// Bound buttons start hidden, so this makes the node visible first. It then grows slightly past
// full size and settles, 0.3 seconds in all.
void menuMotion(Node* node) {
    node->setVisible(true);
    node->setScale(0);
    node->run(sequence(scaleTo(0.2f, 1.05f), scaleTo(0.1f, 1)));
}

void addTurningPicture(Node* page, const std::string& file, Vec2 position) {
    // A quarter turn each second makes a full turn in four.
    page->add(Sprite::create(file), {.at = position, .z = 3})->run(forever(rotateBy(1, 90)));
}

void addDefeatScene(Node* page, Vec2 centre, const std::string& title) {
    addTurningPicture(page, "animation/Fail/tx_yq.png", centre + Vec2{0, 170});
    // The figure is made of two skeletons on the same spot, each looping one of the animations.
    for (const char* animation : {"lost_loop1", "lost_loop2"}) {
        Skeleton* figure = page->add(Skeleton::create("lost_Export/lost.json"), {.at = centre, .z = 3});
        figure->setAnimation(1, animation, Playback::Loop);
    }
    page->add(Sprite::create("animation/Fail/cd_shibai.png"), {.at = centre, .z = 5});
    page->add(Sprite::create(title), {.at = centre + Vec2{0, 30}, .z = 5});
}
