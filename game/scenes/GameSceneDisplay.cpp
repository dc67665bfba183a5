// The in-game scene's background and head-up display.

#include "game/scenes/GameScene.h"

#include "game/modes/common/BlockEffects.h"
#include "game/pages/PageParts.h"
#include "game/scenes/ModeTable.h"
#include "game/toolkit/Toolkit.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kPreviewCount = 3;
// The preview at place p carries tag 15 + p, and its x before posChange is 92 + 172 * p: tags 15,
// 16 and 17 go with 92, 264 and 436.
constexpr int kFirstPreviewTag = 15;
constexpr float kFirstPreviewX = 92;
constexpr float kPreviewPitch = 172;
constexpr float kPreviewY = 980;
constexpr float kPreviewSlide = 0.1f;
constexpr float kRotateButtonX = 575;

// Accepts the null that addDisplay returns, so callers can pass their label without a check.
void showNumber(TextNode* label, int number) {
    if (label)
        label->setNumber(number);
}

} // namespace

// Sets mHud, which addDisplays searches for its placeholders, so this has to run first.
void GameScene::addBackground() {
    const GameMode mode = gameData().gameMode;
    const std::string file = std::string(currentMode().background) + pages::inLanguage("_Z.csb", "_Y.csb");
    const Vec2 notch{0, gameData().notchHeight};
    // Here the whole layout doubles as the display and hangs by its top centre from the top of the
    // screen, lowered by the notch. The other modes fill the screen and lower only the group
    // "node", or the whole background when there is no such group.
    if (mode == GameMode::FillUp) {
        mHud = mBackNode = Layout::create(file);
        mHud->setAnchor({0.5f, 1});
        mHud->setPosition(pages::screenPoint(0.5f, 1) - notch);
    } else {
        mBackNode = Layout::createFullScreen(file);
        mHud = mBackNode->child("node") ? mBackNode->child("node") : mBackNode;
        mHud->setPosition(mHud->position() - notch);
    }
    add(mBackNode, {.z = 1, .name = "backnode"});

    // Two modes share a background, which has a few things that suit only one of them.
    pages::setShown(mBackNode, "next_pieces", mode == GameMode::Falling);
    pages::setShown(mBackNode, "square_well", mode == GameMode::Square);

    // The anchor is the middle of the picture's lower edge, which therefore stands two units below
    // the banner's height.
    const Vec2 bannerTop{visibleCenter().x, gameData().bannerHeight - 2};
    add(Sprite::create("animation/FillUpMode/line.png"), {.at = bannerTop, .z = 1})->setAnchor({0.5f, 0});
}

void GameScene::addDisplays() {
    const bool isRanked = currentMode().isRanked();
    const Vec2 levelOffset{gameData().language == GameData::kSecondLanguage ? 25 : 0, 0};
    mHighFont = addDisplay("zuigao", "highfont", "ziti/new/txt_score2.png", {17, 0});
    mLevelFont = addDisplay("level", "levelfont", "ziti/sz_1.png", levelOffset);
    mTargetFont = addDisplay("mubiao", "targetfont", "ziti/new/txt_score2.png", {17, 0});
    mScoreFont = addDisplay("fenshu", "scorefont", "ziti/new/txt_score.png", isRanked ? Vec2{} : Vec2{-10, -10});
    mDiamondFont = addDisplay("zuanshi", "diamondfont", "ziti/new/txt_zuanshi.png", {});

    // getHighScore gives -1 in a mode without a kept best, and that is shown as 0.
    showNumber(mHighFont, std::max(getHighScore(), 0));
    if (mLevelFont)
        mLevelFont->setVisible(!isRanked);
    if (mScoreFont)
        mScoreFont->setScale(isRanked ? 0.9f : 0.65f);
}

// The label goes into mHud, the node in which the placeholder was found, so the placeholder's
// position can be used as it is.
TextNode* GameScene::addDisplay(const char* placeholder, const char* name, const char* digits, Vec2 offset) {
    const Node* place = mHud->child(placeholder);
    if (!place)
        return nullptr;
    return mHud->add(kzAtlasLabel::createWithInt(0, digits), {.at = place->position() + offset, .z = 1, .name = name});
}

// Makes the button in every mode and hides it outside the falling blocks, so mRotate is set
// whatever the mode. The manager is looked up at each press because it can be null.
void GameScene::addRotateButton() {
    const auto onPress = [this](MenuItem*) {
        mRotate->run(rotateBy(0.2f, 180));
        if (BaseManage* game = manager())
            game->onRotateButton();
    };
    mRotate = add(kzMenu::createWithImage2("animation/Start2/turn.png", onPress, true),
                  {.at = kz::posChange({kRotateButtonX, kPreviewY}), .z = 5, .name = "rotate"});
    mRotate->setAnchor({});
    mRotate->setVisible(gameData().gameMode == GameMode::Falling);
}

// Brings the remembered numbers back to values that the next poll will find changed. With the
// previews gone, followComingPieces sees fewer than three and deals a full set, even when the new
// game's first step differs from gStep by just one.
void GameScene::resetDisplays() {
    showNumber(mHighFont, std::max(getHighScore(), 0));
    gLevel = gTarget = gStep = 0;
    gScore = -1;
    if (gameData().gameMode != GameMode::Stars)
        showScore(0);
    for (BoxNode* preview : previews())
        preview->removeFromParent();
}

void GameScene::followNumbers(const BaseManage& game) {
    if (game.mScore != gScore)
        followScore(game.mScore);
    // The exchange stores the new value and compares the old one in a single step, so the label is
    // touched only on a change.
    if (std::exchange(gLevel, game.mLevel) != game.mLevel)
        showNumber(mLevelFont, gLevel);
    if (std::exchange(gTarget, game.mTarget) != game.mTarget)
        showNumber(mTargetFont, gTarget);
}

// Remembers the score at once but shows it after the mode's delay; otherwise each poll during the
// delay would start another update. After a restart gScore is -1, and the lower bound makes the
// count begin at 0: a first score of 40 counts from 0 to 40.
void GameScene::followScore(int score) {
    const int from = std::max(std::exchange(gScore, score), 0);
    run(after(currentMode().scoreDelay, [this, from, score] {
        if (gameData().gameMode == GameMode::FillUp)
            showScore(score);
        else
            scoreChange(from, score);
    }));
}

void GameScene::showScore(int score) {
    scoreChange(score, score);
}

void GameScene::scoreChange(int from, int to) {
    if (mScoreFont)
        countUp(mScoreFont, from, to);
}

void GameScene::diamondChange(int from, int to) {
    if (mDiamondFont)
        mDiamondFont->run(countingSteps(mDiamondFont, from, to));
}

// Whoever changes the diamonds during a game relies on this to save them.
void GameScene::diamondUpdate() {
    if (!mDiamondFont || gDiamond == gameData().diamondNum)
        return;
    gDiamond = gameData().diamondNum;
    mDiamondFont->setNumber(gDiamond);
    gameData().dataSave();
}

// Compares the manager's step with the last one seen. From 4 to 5 one piece was dealt, so the row
// slides; from 4 to 6, or with an incomplete row, all three previews are built anew. A step below
// 1 leaves the row alone.
void GameScene::followComingPieces(const BaseManage& game) {
    if (game.mStep < 1 || game.mStep == gStep)
        return;
    const int dealt = game.mStep - std::exchange(gStep, game.mStep);
    const std::vector<BoxNode*> shown = previews();
    if (dealt != 1 || shown.size() != kPreviewCount) {
        for (BoxNode* preview : shown)
            preview->removeFromParent();
        for (int place = 0; place < kPreviewCount; ++place)
            addPreview(place, game.mNextBox[place], 3);
        return;
    }
    shown.front()->removeFromParent();
    // Tags 16 and 17 become 15 and 16, which frees 17 for the newest piece. The first preview has
    // to leave beforehand, or two nodes would share tag 15.
    for (BoxNode* preview : {shown[1], shown[2]}) {
        preview->setTag(preview->tag() - 1);
        preview->run(moveBy(kPreviewSlide, {-kPreviewPitch, 0}));
    }
    BoxNode* newest = addPreview(kPreviewCount - 1, game.mNextBox.back(), 4);
    // Stays hidden for the 0.1 seconds in which the preview before it slides out of the same
    // place.
    newest->setVisible(false);
    newest->run(sequence(delay(kPreviewSlide), show()));
}

BoxNode* GameScene::addPreview(int place, _SHAPE_INDEX shape, int z) {
    BoxNode* preview = BoxNode::create(shape);
    preview->setScale(0.5f);
    const Vec2 middle = kz::posChange({kFirstPreviewX + kPreviewPitch * static_cast<float>(place), kPreviewY});
    return add(preview, {.at = preview->getCenterAnPoint(middle), .z = z, .tag = kFirstPreviewTag + place});
}

// Ordered by place, with absent ones skipped, so an index equals a place only when all three are
// there. Callers check the size before they index.
std::vector<BoxNode*> GameScene::previews() const {
    std::vector<BoxNode*> found;
    for (int place = 0; place < kPreviewCount; ++place) {
        if (auto* preview = childByTag<BoxNode>(kFirstPreviewTag + place))
            found.push_back(preview);
    }
    return found;
}
