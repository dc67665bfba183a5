// The leaderboard page: its tabs, its countdown and its scrolling lists.

#include "game/leaderboard/NetWork.h"
#include "game/leaderboard/RankScene.h"
#include "game/pages/PageParts.h"
#include "game/toolkit/Toolkit.h"
#include "sdk/core/Time.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace {

/// What goes with a list.
struct Tab {
    // The tab's node in the layout, under "backcsb/node/".
    const char* name;
    // The child of the page that holds this list's rows; `setRank` and `imgUpdate` find it by this
    // name.
    const char* layer;
    // What the start button plays while this tab is selected.
    GameMode mode;
    kz::Click click;
};

// The entries are looked up by `rankIndex`, so their order must follow it.
constexpr std::array<Tab, kRankLists.size()> kTabs{{
    {"jingdian", "layer1", GameMode::Stars, kz::Click::EnterStars},
    {"liujiao", "layer2", GameMode::Hexagon, kz::Click::EnterHexagon},
    {"guodong", "layer3", GameMode::FillUp, kz::Click::EnterFillUp},
}};

// `openPage` finds the page by this name, so only one opened under it can be updated.
constexpr const char* kPageName = "ranklay";
constexpr const char* kBanner = "rank_banner";
constexpr int kDimming = 242;

constexpr int kSecondsPerDay = 86400, kServerZoneSeconds = 8 * 3600;
// 99 is a multiple of 3, so the countdown lands exactly on 0, the value at which `tickCountdown`
// takes off a second.
constexpr int kFullHundredths = 99, kHundredthsPerTick = 3;
constexpr float kTick = 1.0f / 33, kListPoll = 0.2f, kAvatarPoll = 1;

constexpr Size kViewSize{506, 350};
// A row is 95 high, which leaves a gap of 8. At five rows a frame, the 50 shown rows are spread
// over ten frames.
constexpr int kRowPitch = 103, kRowsPerFrame = 5;

// The list must be one of the three; `startGame` checks this before it asks.
const Tab& tabOf(int list) {
    return kTabs[rankIndex(list)];
}

/// A point of the canvas, which lies in the middle of a taller screen.
Vec2 onCanvas(float y) {
    // Truncation keeps the shift whole: a screen 101 taller than the canvas moves the point by 50.
    return {kz::kDesignSize.width / 2, y + std::trunc((visibleSize().height - kz::kDesignSize.height) / 2)};
}

// Gives null while the page is closed, which `setRank` and `imgUpdate` both test.
Node* openPage() {
    return runningScene()->child(kPageName);
}

Node* tabNode(const Node* page, int list) {
    return page->find(std::string("backcsb/node/") + tabOf(list).name);
}

void arrangeTabs(const Node* page) {
    // The fill-up list has no tab, and the other two close the gap.
    constexpr Vec2 kShift{50, 0};
    for (const int list : kRankLists) {
        // The tab reacts as the finger lands, not when it lifts.
        tabNode(page, list)->child<Button>("lv")->onTouch([list](TouchPhase phase) {
            if (phase == TouchPhase::Began)
                rankScene().setRank(list);
        });
    }
    tabNode(page, kStarList)->setPosition(tabNode(page, kStarList)->position() + kShift);
    tabNode(page, kHexagonList)->setPosition(tabNode(page, kHexagonList)->position() - kShift);
    tabNode(page, kFillUpList)->setVisible(false);
}

} // namespace

void RankScene::rankMainPage(int list) {
    // One own row in any list is enough to skip this download. The page does not wait for the
    // reply: empty lists show a tip and fill themselves later.
    if (std::ranges::none_of(kRankLists, [this](int each) { return getUserData(each).has_value(); }))
        NetWork::getRankData(NetWork::kListsWithoutOwnRow);
    kz::clickUMCount(kz::Click::Leaderboard);

    Node* page = kz::openDimmedPage({.name = kPageName, .dimming = kDimming});
    const char* file = pages::inLanguage("animation/RankPage_Z.csb", "animation/RankPage_Y.csb");
    const Node* layout = page->add(Layout::createFullScreen(file), {.z = 1, .name = "backcsb"});
    addCountdown(page, layout->child("word2_2"));
    // The layers must be there before `setRank`, which shows one of them and hides the others by
    // name.
    for (const int each : kRankLists)
        addListLayer(page, each);
    arrangeTabs(page);
    setRank(list);

    page->find<Button>("Button_Start")->onClick([this] { startGame(); });
    kz::onRelease(page, "Button_Cha", {.scale = 1}, [page] {
        Logic::closeAd(kBanner);
        page->removeFromParent();
    });
    // The poll runs on the page itself. Downloads only change the stored rows, so this is what
    // brings late avatars onto the screen.
    page->run(forever(after(kAvatarPoll, [this] { imgUpdate(); })));
}

void RankScene::addCountdown(Node* page, const Node* caption) {
    // The remainder is the time since midnight in UTC+8. At 15:00 UTC it is 54000 + 28800 = 82800,
    // which leaves 3600 seconds. The result lies between 1 and 86400.
    secondsLeft = kSecondsPerDay - static_cast<int>((zuviru::secondsSince1970() + kServerZoneSeconds) % kSecondsPerDay);
    hundredths = kFullHundredths;
    // The label starts 5 to the right of the caption's half width. Its anchor is at the left edge,
    // so changing digits do not shift its start.
    const Vec2 place = caption->position() + Vec2(caption->size().width / 2 + 5, 3);
    countdownLabel = page->add(kzTTFLabel::createWithString("", 42), {.at = place, .z = 1, .name = "countdown"});
    countdownLabel->setAnchor({0, 0.5f});
    showCountdown();
    page->run(forever(after(kTick, [this] { tickCountdown(); })));
}

void RankScene::tickCountdown() {
    hundredths -= kHundredthsPerTick;
    // The hundredths run 99, 96, down to 3 and 0. A second comes off at 0, and the wrap back to 99
    // on the next tick takes none. When the last second goes, the next day starts at 86399, so 0
    // seconds are never shown.
    if (hundredths < 0)
        hundredths = kFullHundredths;
    else if (hundredths == 0 && --secondsLeft == 0)
        secondsLeft = kSecondsPerDay - 1;
    showCountdown();
}

void RankScene::showCountdown() const {
    std::array<char, 48> text{};
    // 3725 seconds give 01:02:05, followed by the hundredths.
    std::snprintf(text.data(), text.size(), "%02d:%02d:%02d:%02d", secondsLeft / 3600, secondsLeft % 3600 / 60,
                  secondsLeft % 60, hundredths);
    // The label is held weakly, as it belongs to the page and may be gone before the scene is.
    if (countdownLabel)
        countdownLabel->setText(text.data());
}

// A list that already has rows is shown at once. Otherwise a tip stands in, and the layer looks
// for rows every 0.2 seconds.
void RankScene::addListLayer(Node* page, int list) {
    Node* layer = page->add(Layer::create(), {.z = 2, .name = tabOf(list).layer});
    if (fillListLayer(layer, list))
        return;
    Node* tip = kzTTFLabel::createWithString(kzTTFLabel::getStringByKey("rankdataload"), 25);
    layer->add(tip, {.at = onCanvas(580), .z = 1, .name = "tip"});
    layer->run(forever(after(kListPoll, [this, layer, tip, list] {
        if (fillListLayer(layer, list)) {
            tip->removeFromParent();
            // Without this the poll would go on and add another view and banner at each turn.
            layer->stopAllActions();
        }
    })));
}

bool RankScene::fillListLayer(Node* layer, int list) {
    // Asking for the first row is the test for an empty list.
    if (!getUserData(1, list))
        return false;
    // The sort must come first, because the views below copy the rows with their ranks, which
    // decide place, medal and tag.
    rankSort(list);
    layer->add(rankList(rankIndex(list)), {.at = onCanvas(460), .z = 1, .name = "sview"});
    if (const std::optional<InfoData> own = getUserData(list))
        layer->add(rankBanner(*own, Whose::Own, list), {.at = onCanvas(343), .z = 1, .name = "ziji"});
    return true;
}

Node* RankScene::rankList(int index) {
    // `at` throws for an index outside the three lists.
    const int list = kRankLists.at(index);
    const std::vector<InfoData> rows = getRows(list, kShownRows);
    const int count = static_cast<int>(rows.size());

    ScrollView* view = ScrollView::create(kViewSize);
    view->setAnchor({0.5f, 0});
    // The height must be set before scrolling to the top, since it decides where the top is.
    view->container()->setSize({kViewSize.width, kRowPitch * count + 13});
    view->scrollToTop();
    for (int i = 0; i < count; ++i) {
        // Heights count from the bottom, so the first row gets the largest. With 50 rows the
        // container is 5163 high, the first row sits at 5101.5 and the last at 54.5.
        const Vec2 place{kViewSize.width / 2, (static_cast<float>(count - i) - 0.5f) * kRowPitch + 3};
        const int frame = i / kRowsPerFrame;
        // The row is captured by value because `rows` is gone when the later frames run. Rows 0 to
        // 4 have no delay, and rows 5 to 9 wait a sixtieth of a second.
        view->run(after(static_cast<float>(frame) / 60, [this, view, place, list, row = rows[i]] {
            // The tag is the rank, by which `imgUpdate` finds the row again. The player's own row
            // is built as `Other` here as well; `pictureFor` recognises it by its rank.
            view->container()->add(rankBanner(row, Whose::Other, list), {.at = place, .z = 1, .tag = row.rank});
        }));
    }
    return view;
}

void RankScene::setRank(int list) {
    // The choice is kept even when no page is open, and `startGame` reads it.
    currentList = list;
    const Node* page = openPage();
    if (!page)
        return;
    for (const int each : kRankLists) {
        const bool selected = each == list;
        Node* tab = tabNode(page, each);
        tab->setZOrder(selected ? -1 : -2);
        // Each tab has two pictures, and opacity decides which one is seen. A list number that is
        // none of the three leaves every tab unselected and every layer hidden.
        tab->child("lv")->setOpacity(selected ? 0 : kOpaque);
        tab->child("huang")->setOpacity(selected ? kOpaque : 0);
        page->child(tabOf(each).layer)->setVisible(selected);
    }
}

void RankScene::startGame() const {
    GameData& data = gameData();
    // For an unknown list the game mode stays as it was, while the click is counted as fill-up.
    if (isRankList(currentList))
        data.gameMode = tabOf(currentList).mode;
    kz::clickUMCount(isRankList(currentList) ? tabOf(currentList).click : kz::Click::EnterFillUp);
    data.gameStartTime = zuviru::secondsSince1970();
    // The mode, the click and the start time are already set by now. Without the agreement only a
    // message appears, and the page stays open.
    if (!data.agreementAccepted) {
        Toast::makeText("xieyi")->show();
        return;
    }
    Logic::closeAd(kBanner);
    appLinks().showGame();
}

void RankScene::imgUpdate() {
    const Node* page = openPage();
    for (const int list : kRankLists) {
        const Node* layer = page ? page->child(tabOf(list).layer) : nullptr;
        const auto* view = layer ? layer->child<ScrollView>("sview") : nullptr;
        // There is no view while the page is closed or the list still waits for rows.
        if (!view)
            continue;
        // A row whose frame has not come yet has no node; `showAvatar` then does nothing, and the
        // next poll tries again.
        for (const InfoData& row : getRows(list, kShownRows))
            showAvatar(view->container()->childByTag(row.rank), row);
        // Within the shown rows the player's own picture arrives in the list, and the banner keeps its own.
        if (const std::optional<InfoData> own = getUserData(list); own && own->rank > kShownRows)
            showAvatar(layer->child("ziji"), *own);
    }
}
