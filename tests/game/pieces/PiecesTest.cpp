/*
 * Tests the shape, placing and look of the pieces. The cells that a piece claims to cover are
 * compared with the cells where its squares are drawn, and tables list the offsets that place a
 * shape by its middle or its base. Further tests cover the square size of each mode, the dimmed
 * twins of the squares and the two looks of a block. The last one is about the game itself: which
 * state it is in after the ad that follows a level.
 */
#include "game/pieces/BoxNode.h"
#include "game/pieces/StartBox.h"
#include "tests/support/game/GameTest.h"

#include <set>

using namespace engine;

namespace {

using ::testing::ElementsAre;

// Drops order and duplicates, so two lists are equal when they cover the same cells.
std::set<Cell> asSet(const std::vector<Cell>& cells) {
    return {cells.begin(), cells.end()};
}

/// Where a piece's visible squares are drawn, in cells of 80 from the node's position.
std::set<Cell> drawnCells(const BoxNode* piece) {
    std::set<Cell> cells;
    for (const Ref<Node>& square : piece->children()) {
        // Going through the piece's own transform makes its rotation count, not just the layout of
        // its children.
        const Vec2 at = piece->toParent()(square->position()) / 80;
        // Rotation leaves values such as 0.9999, which a plain cast would cut down to 0.
        cells.insert({static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))});
    }
    return cells;
}

class Pieces : public support::GameTest {
protected:
    Pieces() {
        boot();
        // This mode draws squares of 80, the size that drawnCells divides by.
        gameData().gameMode = GameMode::Square;
    }
};

TEST_F(Pieces, CoverTheCellsThatTheyAreDrawnOn) {
    const std::set<int> neverTurned = {kShapeSquare, kShapeBigSquare, kShapeW, kShapeBigT};
    for (int shape = 0; shape < kShapeCount; ++shape) {
        const int angles = neverTurned.contains(shape) ? 1 : shape == kShapeLine2 || shape == kShapeLine5 ? 2 : 4;
        BoxNode* piece = BoxNode::create(_SHAPE_INDEX{shape});
        for (int angle = 0; angle < angles; ++angle, piece->Rotate()) {
            EXPECT_EQ(drawnCells(piece), asSet(piece->getBoxFill())) << shape << " at " << angle;
            // Checked apart from the set, which loses the order: the origin has to come first.
            EXPECT_EQ(piece->getBoxFill().front(), Cell{});
        }
    }
}

TEST_F(Pieces, OutsideTheTableCoverTheirOriginAlone) {
    // Shapes 13 and 14 have two angles, so 2 and 3 are past their end. The other pairs have an
    // angle outside 0 to 3 or a shape outside 0 to 17.
    for (const auto& [shape, angle] : {std::pair{13, 2}, {14, 3}, {0, 4}, {0, -1}, {18, 0}, {-1, 0}})
        EXPECT_THAT(BoxNode::getBoxFillByData(_SHAPE_INDEX{shape}, _ANGLE_INDEX{angle}), ElementsAre(Cell{}));
    // The big square ignores its angle, so even 7 gives its 3 by 3 cells.
    EXPECT_EQ(BoxNode::getBoxFillByData(kShapeBigSquare, _ANGLE_INDEX{7}).size(), 9);

    BoxNode* unknown = BoxNode::create(kNoShape);
    unknown->setGray();
    EXPECT_THAT(drawnCells(unknown), ElementsAre(Cell{}));
}

TEST(Shapes, ArePlacedByTheirMiddleOrTheirBase) {
    using Offsets = std::array<std::optional<Cell>, 4>;
    // Shapes that share their offsets, with one entry per angle. A shorter list leaves the later
    // angles empty: shape 5 has offsets at angles 0 and 1 and expects none at 2 and 3.
    struct Family {
        std::vector<int> shapes;
        Offsets middle, base;
    };
    // The parameter is a Cell, so all({}) means the offset (0, 0) at every angle, not a missing
    // offset.
    const auto all = [](Cell cell) { return Offsets{cell, cell, cell, cell}; };
    const Family families[] = {
        {{0, 1, 4, 6, 7, 10},
         {Cell{0, -1}, Cell{-1, 0}, Cell{0, 1}, Cell{1, 0}},
         {Cell{0, 1}, Cell{-1, 3}, Cell{0, 3}, Cell{1, 3}}},
        {{2, 3},
         {Cell{-1, -1}, Cell{-1, 1}, Cell{1, 1}, Cell{1, -1}},
         {Cell{-1, 1}, Cell{-1, 3}, Cell{1, 3}, Cell{1, 1}}},
        {{5}, {Cell{-1, 0}, Cell{0, 1}}, {Cell{-1, 1}, Cell{0, 5}}},
        {{11, 12},
         {Cell{0, -2}, Cell{-2, 0}, Cell{0, 2}, Cell{2, 0}},
         {Cell{0, 1}, Cell{-2, 3}, Cell{0, 5}, Cell{2, 3}}},
        {{13}, {Cell{1, 0}, Cell{0, -1}}, {Cell{1, 1}, Cell{0, 1}}},
        {{9}, all({}), {Cell{0, 1}, Cell{0, 3}}},
        {{14}, all({}), {Cell{0, 1}, Cell{0, 5}}},
        {{8}, all({}), all({0, 1})},
        {{15, 16, 17}, all({}), all({0, 3})},
        {{-1, 18}, {}, {}},
    };
    for (const Family& family : families) {
        for (const int shape : family.shapes) {
            for (int angle = 0; angle < kAngleCount; ++angle) {
                SCOPED_TRACE(std::to_string(shape) + " at " + std::to_string(angle));
                EXPECT_EQ(originFromMiddle(_SHAPE_INDEX{shape}, _ANGLE_INDEX{angle}), family.middle[angle]);
                EXPECT_EQ(originFromBase(_SHAPE_INDEX{shape}, _ANGLE_INDEX{angle}), family.base[angle]);
            }
        }
    }
}

TEST_F(Pieces, TakeTheirSizeFromTheModeAndTheirPlaceFromTheirScale) {
    BoxNode* square = BoxNode::create(kShapeSquare);
    square->setScale(0.5f);
    // At half scale a cell is 40 wide. The middle of the square lies half a cell from its origin,
    // so the piece goes to 100 - 20 = 80.
    EXPECT_EQ(square->getCenterAnPoint({100, 100}), Vec2(80, 80));
    BoxNode* line = BoxNode::create(kShapeLine4);
    line->setRotate(kAngle180);
    // At this angle the line gives the zero point instead of a place near the one asked for.
    EXPECT_EQ(line->getCenterAnPoint({100, 100}), Vec2());

    for (const auto& [mode, size, scale] : {std::tuple{GameMode::Falling, 58, 0.88f},
                                            {GameMode::Square, 80, 1.2f},
                                            {GameMode::FallingButtons, 42, 0.61764705f},
                                            {GameMode::Hexagon, 70, 1.0f}}) {
        // Set before the piece is created, because a new piece takes its square size from the
        // current mode.
        gameData().gameMode = mode;
        const Node* last = BoxNode::create(kShapeL)->childByTag(4);
        // The square with tag 4 lies one cell across and one up, so its position equals the cell
        // size on both axes.
        EXPECT_EQ(last->position(), Vec2(size, size));
        EXPECT_FLOAT_EQ(last->scaleX(), scale);
    }
}

TEST_F(Pieces, KeepTheirSquaresUprightAndReuseTheirDimmedTwins) {
    BoxNode* piece = runningScene()->add(BoxNode::create(kShapeCorner));
    piece->ReRotate();
    EXPECT_EQ(piece->rotation(), 270);
    // The square turns by 90 against the piece's 270, a full circle together, so its picture stays
    // upright.
    EXPECT_EQ(piece->childByTag(2)->rotation(), 90);

    piece->setGray();
    piece->setNormal();
    EXPECT_EQ(findPicture("animation/Start/el_pink21.png"), nullptr);
    piece->setGray();
    piece->setOpacity(80);
    // Three squares and their three dimmed twins. Building new twins on the second setGray would
    // make nine.
    EXPECT_EQ(piece->children().size(), 6);
    EXPECT_EQ(findPicture("animation/Start/el_pink2.png"), nullptr);
    // The opacity goes to the normal squares, while the dimmed ones on show stay opaque.
    EXPECT_EQ(findPicture("animation/Start/el_pink21.png")->opacity(), kOpaque);
    EXPECT_EQ(piece->childByTag(1)->opacity(), 80);

    piece->removeFromId(2);
    // The square with the given id stays; removal starts with the one after it.
    EXPECT_NE(piece->childByTag(2), nullptr);
    EXPECT_EQ(piece->childByTag(3), nullptr);
}

TEST_F(Pieces, ABlockSwitchesBetweenItsTwoLooks) {
    StartBox* block = runningScene()->add(StartBox::createBox(3));
    block->setBox1();
    EXPECT_EQ(block->children().size(), 1);
    block->setBox2();
    block->setBox2();
    // Calling setBox2 twice must still leave a single sprite on show.
    EXPECT_THAT(shown<Sprite>(), ElementsAre(findPicture("animation/Start/el_purple211.png")));
    block->setBox1();
    EXPECT_THAT(shown<Sprite>(), ElementsAre(findPicture("animation/Start/el_purple2.png")));

    for (const int colour : {0, 6, -7})
        EXPECT_NE(StartBox::createBox(colour)->child<Sprite>("box01")->picture(), "");
}

TEST_F(Pieces, TheAdAfterALevelReleasesOnlyABusyFallingGame) {
    skipTutorials();
    BaseManage* game = play(GameMode::Square);
    const auto stateAfterAd = [game](GameMode mode, _GAME_STATE state, bool guiding = false) {
        gameData().gameMode = mode;
        gameData().isGuiding = guiding;
        // Only the mode in the game data and the state are swapped; the same game object serves
        // for all the cases.
        game->mState = state;
        kz::winAdCb();
        return game->mState;
    };
    using enum _GAME_STATE;
    EXPECT_EQ(stateAfterAd(GameMode::Falling, Busy), Running);
    EXPECT_EQ(stateAfterAd(GameMode::FallingButtons, Busy), Running);
    // A paused game must stay paused after the ad, and a busy one stays busy during a tutorial or
    // outside the falling modes.
    EXPECT_EQ(stateAfterAd(GameMode::Falling, Paused), Paused);
    EXPECT_EQ(stateAfterAd(GameMode::Falling, Busy, true), Busy);
    EXPECT_EQ(stateAfterAd(GameMode::Stars, Busy), Busy);
}

} // namespace
