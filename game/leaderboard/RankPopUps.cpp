// The two pop-up pages that show the leaderboard or lead to it.

#include "game/leaderboard/RankScene.h"
#include "game/pages/PageParts.h"
#include "game/pages/PayScene.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr std::array kPropPrices{10, 20, 30};
constexpr const char* kDigits = "ziti/txtzuanshi.png";
constexpr int kPreviewedRanks = 3;

void addBalance(Node* layout) {
    constexpr float kPoll = 0.1f;
    const Vec2 place = layout->child("diamond")->position() + Vec2(0, -2);
    TextNode* balance = layout->add(kzAtlasLabel::createWithInt(gameData().diamondNum, kDigits), {.at = place});
    // The label reads the balance ten times a second, so `toggleProp` can change it without
    // knowing the label.
    balance->run(forever(after(kPoll, [balance] { balance->setNumber(gameData().diamondNum); })));
}

/// A prop is paid for when it is chosen, and refunded when it is put back.
void toggleProp(int prop) {
    GameData& data = gameData();
    bool& chosen = data.fillPropChoice[prop];
    // Only choosing needs enough diamonds; putting back is possible with any balance. With 25
    // diamonds, the prop for 20 leaves 5, and the one for 10 is then refused.
    if (!chosen && data.diamondNum < kPropPrices[prop]) {
        Toast::makeText("PAY_RESULT_FAIL")->show();
        return;
    }
    chosen = !chosen;
    // The choice has already been flipped here, so true means pay and false means refund. Saving
    // comes after both changes, so that choice and balance are stored together.
    data.diamondNum += chosen ? -kPropPrices[prop] : kPropPrices[prop];
    data.dataSave();
}

void bindProp(const Node* layout, int prop) {
    // Props count from 0 in the code and from 1 in the layout: prop 0 is "prop1" and costs 10.
    Node* panel = layout->child(kzTTFLabel::getNameByInt("prop%d", prop + 1));
    const Node* diamond = panel->child("zuanshi");
    const Vec2 place = diamond->position() + Vec2(diamond->size().width / 2, 0);
    // Anchored at its left edge, the price grows to the right of the diamond however many digits
    // it has.
    panel->add(kzAtlasLabel::createWithInt(kPropPrices[prop], kDigits), {.at = place})->setAnchor({0, 0.5f});

    auto* buy = panel->child<Button>("buy");
    Node* mark = buy->child("huise");
    mark->setVisible(gameData().fillPropChoice[prop]);
    buy->onTouch([prop, mark](TouchPhase phase) {
        if (phase == TouchPhase::Began) {
            toggleProp(prop);
            // The mark is read back from the data, because `toggleProp` may have refused the
            // choice.
            mark->setVisible(gameData().fillPropChoice[prop]);
        }
    });
}

void addLeaders(Node* layout) {
    for (int rank = 1; rank <= kPreviewedRanks; ++rank) {
        Node* slot = layout->child(kzTTFLabel::getNameByInt("rank%d", rank));
        const std::optional<InfoData> row = rankScene().getUserData(rank, kFillUpList);
        slot->setVisible(row.has_value());
        if (row) {
            Node* avatar = RankScene::getTouXiang(rankScene().pictureFor(*row, RankScene::Whose::Other, kFillUpList));
            // The avatar is a child of the layout, not of the slot, so its place is worked out
            // from the slot's position.
            layout->add(avatar, {.at = slot->position() + Vec2(55, -3), .z = 1, .name = "pic"});
        }
    }
}

void addOwnRow(Node* page, Node* layout) {
    constexpr Vec2 kPlace{240, 185};
    const std::optional<InfoData> own = rankScene().getUserData(kFillUpList);
    // Until the player's row is there, the page shows a hint and has no button to the list.
    if (!own) {
        Node* tip = kzTTFLabel::createWithString(kzTTFLabel::getStringByKey("rankdataload"), 25);
        page->add(tip, {.at = layout->position() + Vec2(240, 200), .z = 1, .name = "tip"});
        return;
    }
    layout->add(rankScene().rankBanner(*own, RankScene::Whose::Own, kFillUpList), {.at = kPlace})->removeChild("liqu");
    const auto showList = [page](MenuItem*) {
        // If the scene already has a "ranklay" child, removing this page is enough to get back to
        // it; otherwise the list is opened.
        if (runningScene()->child("ranklay"))
            page->removeFromParent();
        else
            rankScene().rankMainPage(kFillUpList);
    };
    // The button is fully transparent and lies over the banner, which makes the banner itself seem
    // tappable. It belongs to the page and the banner to the layout, so the layout's position is
    // added.
    page->add(kzMenu::createWithImage2("animation/Rank/paihangbangzi.png", showList, true),
              {.at = layout->position() + kPlace, .z = 10})
        ->setOpacity(0);
}

} // namespace

void PayScene::fillupProp() {
    Node* page = kz::openDimmedPage({.name = "FILLUPPROP", .dimming = 242});
    Node* layout = page->add(Layout::create("animation/FillUpProp.csb"));
    addBalance(layout);
    for (int prop = 0; prop < std::ssize(kPropPrices); ++prop)
        bindProp(layout, prop);
    // Has to come before `addLeaders` and `addOwnRow`, which read rows and ranks from the list.
    rankScene().rankSort(kFillUpList);
    addLeaders(layout);
    addOwnRow(page, layout);

    Node* start = kz::onRelease(layout, "start", {.scale = 1.1f}, [page] {
        page->removeFromParent();
        kz::clickUMCount(kz::Click::FillUpStart);
        appLinks().showGame();
    });
    pages::pulse(start, 1.02f, 0.98f);
    // Closing refunds nothing: chosen props stay paid for in `GameData`, and `bindProp` marks them
    // from there.
    pages::onTap(layout, "cha", [page] {
        kz::clickUMCount(kz::Click::FillUpCancel);
        page->removeFromParent();
    });
}

void PayScene::rankRoot() {
    Node* page = kz::openDimmedPage();
    page->add(Layout::create("animation/rankroot.csb"));
    pages::onTap(page, "sure", [page] {
        page->removeFromParent();
        rankScene().rankMainPage(kStarList);
        // Set and saved only when the player agrees; the two closing buttons leave it alone.
        gameData().rankInvited = true;
        gameData().dataSave();
    });
    pages::closeOnTap(page, "cancel");
    pages::closeOnTap(page, "cha");
}
