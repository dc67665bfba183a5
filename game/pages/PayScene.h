#pragma once

#include "engine/animation/Layout.h"
#include "engine/graphics/Label.h"

#include <functional>

/// The pop-up pages and the effects that hand out rewards. A page lies over the running scene until one of its own
/// buttons removes it. Engine thread only.
class PayScene {
public:
    /// The kinds of `dailyClickTip`.
    static constexpr int kSignInPopUp = 1, kAmountToast = 2;
    /// How `dailyClickTip` and `getReward` number diamonds; to both, 1 to 4 are the props.
    static constexpr int kSignInDiamonds = 9, kRewardDiamonds = 5;

    static PayScene* getInstance();

    // Effects. Their nodes go on `layer`, and remove themselves.

    void diamondRain(engine::Node* layer);
    void addDiamondPlist(engine::Node* layer, int z);
    /// Fireworks.
    void yanhua(engine::Node* layer);
    /// A sparkle.
    void parShow(engine::Node* layer, int z, engine::Vec2 point);
    /// Diamonds fly to `target` and join the balance as they arrive, or when the layer goes before they do.
    void turnAddDiamond(engine::Node* layer, int amount, engine::Vec2 target);
    /// The same flight for diamonds that are in the balance already: `counter`, which may be null, climbs up to it.
    void turnAddDiamond(engine::Node* layer, int amount, engine::CharMapLabel* counter, engine::Vec2 target);
    void turnAddDiamond(engine::Node* layer, int amount, engine::BitmapLabel* counter, engine::Vec2 target);
    /// Counts a label up to `value` in at most `steps` steps.
    void fontAddMotion(engine::TextNode* label, int value, int steps);

    // Daily rewards.

    /// The seven-day sign-in.
    void dailyClick();
    /// As `kAmountToast`, says that `index` diamonds were won. Otherwise grants and shows the gift of day `index` on
    /// the open page; a negative type and an amount below 1 stand for that day's own.
    void dailyClickTip(int index, int kind, int type = -1, int amount = -1);
    /// Shows a reward that the caller has granted.
    void getReward(int type, int amount);
    /// The monthly card, which grants its diamonds as it opens.
    void vipRewardPage(bool first);

    // Diamonds for a video.

    /// Plays the video at once.
    void openVideo();
    /// Offers it on a page.
    void turnTip();
    /// False while a rewarded video is playing.
    [[nodiscard]] static bool canPlayAd() { return _adVideo; }
    static void setPlayAd(bool free) { _adVideo = free; }
    /// Whether any more videos may be shown today.
    [[nodiscard]] static bool judgeOfVideOpen();
    /// This edition has no tip to open or close.
    void openTip() {}
    void closeTip() {}

    // The lucky wheel.

    void turnTable();
    /// Draws a segment and runs the highlight to it, as an action of `node`.
    void tableCallBack(engine::Node* node);
    /// Moves the highlight on by one segment.
    void menuchange();
    void tableReward(int segment);

    // Gifts.

    /// Offers a prize for a video, if one is ready. `done`, which may be empty, runs once with the seconds to wait
    /// before play goes on.
    void levelWinGift(std::function<void(float)> done);
    void getLevelWinReward();
    /// A gift box, which holds the `cubeGift`.
    void prefFreeDiamond();
    /// Grants and shows a few diamonds.
    void cubeGift();

    // Pages that tell or ask something.

    void help();
    void helpFillUp();
    void aboutus();
    /// Asks for a rating.
    void starPage();
    void firstTip();

    // These two show the leaderboard, and are defined beside it.

    /// The props to start a fill-up game with.
    void fillupProp();
    /// An invitation to the leaderboard.
    void rankRoot();

private:
    static inline bool _adVideo = true;

    /// The wheel's highlighted segment, and the segments of its page.
    int _tableIndex = 0;
    std::array<engine::Weak<engine::Node>, 8> _tableItems;
};

/// Short for `*PayScene::getInstance()`.
[[nodiscard]] inline PayScene& payScene() {
    return *PayScene::getInstance();
}
