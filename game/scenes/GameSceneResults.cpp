// The pages that sum up a game of the modes with a leaderboard.

#include "game/scenes/GameScene.h"

#include "game/leaderboard/RankScene.h"
#include "game/pages/PageParts.h"
#include "game/pages/PayScene.h"
#include "game/scenes/ModeTable.h"
#include "game/toolkit/Toolkit.h"
#include "sdk/ad/ADManager.h"

using namespace engine;

namespace {

constexpr const char* kResultBanner = "level_fail_banner";
constexpr int kResultZ = 10;
constexpr int kScoreCountSteps = 30;
constexpr int kPlacesCountSteps = 5;
constexpr float kRecordDelay = 1;

// Only the first of the two language layouts has a variant without room for the banner, so
// readiness matters to that one alone.
const char* resultLayoutFile() {
    const bool hasBanner = zuviru::ad::ADManager::isAdReady(kResultBanner);
    return pages::inLanguage(hasBanner ? "animation/faildpage_fillup_2_Z.csb" : "animation/faildpage_fillup_2_Z_0.csb",
                             "animation/faildpage_fillup_2_Y.csb");
}

// The label starts at 0 and is left there for a score of 0 or less; the count runs only towards a
// positive number.
void countScoreUp(Node* layout, int score) {
    const Node* place = layout->child("score");
    if (!place)
        return;
    TextNode* label = layout->add(kzAtlasLabel::createWithInt(0, "ziti/score_end.png"), {.at = place->position()});
    if (score > 0)
        payScene().fontAddMotion(label, score, kScoreCountSteps);
}

// The row becomes a child of the bar and is centred in it, so it follows the bar's movement. A bar
// missing from the layout leaves its row out.
void fillBar(const Node* bars, const char* name, Node* row) {
    if (Node* bar = bars->child(name))
        bar->add(row, {.at = bar->size().center()})->setAnchor(kCenterAnchor);
}

/// Two rows that change places.
void addOvertaking(Node* page, Node* winner, Node* loser) {
    Layout* bars = page->add(Layout::create("FillUpMotion/Rank.csb"), {.at = visibleCenter() + Vec2{0, 30}, .z = 1});
    fillBar(bars, "bar_up", winner);
    fillBar(bars, "bar_down", loser);
    loser->add(Sprite::create("animation/Rank/down.png"), {.at = Vec2{360, 50}});
    // Leaves the rows in their first order for 0.3 seconds, then plays the exchange once and goes
    // over to the endless loop when it ends.
    page->run(after(0.3f, [bars] { bars->play("updown", [bars] { bars->loop("loop"); }); }));
}

} // namespace

// Goes from the best place downwards and stops at the first row that the score equals or beats.
// With 900 at place 3 and 500 at place 10, a score of 600 gives 95. A missing row counts as
// beaten, so an empty list gives 99; a score below place 100 gives 60.
int GameScene::getPersent() const {
    constexpr std::pair<int, int> kSharesByPlace[] = {{3, 99}, {10, 95}, {50, 85}, {100, 75}};
    constexpr int kLowestShare = 60;
    for (const auto& [place, share] : kSharesByPlace) {
        if (const std::optional<InfoData> row = rankScene().getUserData(place, kFillUpList);
            !row || gScore >= row->score)
            return share;
    }
    return kLowestShare;
}

bool GameScene::rankUp() {
    if (!currentMode().isRanked())
        return false;
    const int list = currentMode().rankList;
    // The old row has to be read before the score is recorded, because recording can change it.
    // The score is recorded in a ranked mode even when there is no old row and nothing will be
    // shown.
    const std::optional<InfoData> before = rankScene().getUserData(list);
    recordStartHighScore();
    if (!before)
        return false;
    rankScene().rankSort(list);
    const std::optional<InfoData> now = rankScene().getUserData(list);
    if (!now || now->rank == before->rank)
        return false;

    // A smaller rank is better. Rising from 8 to 5 picks the neighbour at 6, just overtaken;
    // falling from 5 to 8 picks the one at 7, just ahead. The change is 3 places either way.
    const bool up = now->rank < before->rank;
    const int neighbour = now->rank + (up ? 1 : -1);
    if (!rankScene().getUserData(neighbour, list))
        return false;
    rankUpUI(neighbour, list, std::abs(now->rank - before->rank), up);
    return true;
}

void GameScene::rankUpUI(int position, int list, int change, bool up) {
    Node* page = kz::openDimmedPage();
    Layout* layout = page->add(Layout::createFullScreen("animation/RankPage2.csb"));
    layout->loop("reward");
    pages::setShown(layout, up ? "Text_down" : "Text_up", false);

    // A row that cannot be found is replaced by an empty one, so both banners can still be built.
    Node* own = RankScene::rankBanner2(rankScene().getUserData(list).value_or(InfoData()), RankScene::Whose::Own);
    Node* other =
        RankScene::rankBanner2(rankScene().getUserData(position, list).value_or(InfoData()), RankScene::Whose::Other);
    // The winner is the player on the way up and the neighbour on the way down.
    addOvertaking(page, up ? own : other, up ? other : own);

    TextNode* places =
        page->add(kzAtlasLabel::createWithInt(0, "ziti/sz_11.png"), {.at = Vec2{310, 217}, .name = "places"});
    payScene().fontAddMotion(places, change, kPlacesCountSteps);

    const kz::Press press{.scale = 1.1f, .sounds = false};
    kz::onRelease(layout, "Button_Fanhui", press, kz::backToMain);
    kz::onRelease(layout, "Button_Jixu", press, [this, page] {
        kzMusic::playTap();
        playAgain(page);
    });
    pages::onTap(layout, "Button_reward", kz::backToMain);
}

// The score is recorded only when the player goes on or leaves, so the stored best can still be
// compared with gScore while the page opens. A best of -1 means that none is kept, and no record
// is celebrated.
void GameScene::jiesuanPage() {
    Node* page = kz::openDimmedPage({.z = kResultZ});
    Layout* layout = page->add(Layout::createFullScreen(resultLayoutFile()), 5);
    countScoreUp(layout, gScore);
    if (const int best = getHighScore(); best >= 0 && best < gScore)
        page->run(after(kRecordDelay, [layout] { layout->play("lszg"); }));

    kz::onRelease(layout, "Button_jxtg", {.scale = 1.1f, .silences = true}, [this, page] {
        // Has to come before playAgain, whose restart sets gScore back.
        recordStartHighScore();
        Logic::closeAd(kResultBanner);
        gameData().restartBanner = true;
        playAgain(page);
    });
    // Records nothing, since the same game goes on with its score. When payment fails, the page
    // and its banner stay as they are.
    kz::onTouchDown(layout->find<Button>("Button_cxks"), [this, page] {
        kz::clickUMCount(currentMode().revive);
        if (!FailPage::payForRevive())
            return;
        Logic::closeAd(kResultBanner);
        page->removeFromParent();
        resurrection();
    });
    kz::FW(layout, "cha", [this, page] {
        Logic::closeAd(kResultBanner);
        page->removeFromParent();
        recordStartHighScore();
        kz::backToMain();
    });
}
