/*
 * Draws a piece of the square grids as child sprites tagged from 1 in the order of shapeSquares,
 * and later finds them again by those tags. Greying a piece hides these squares behind dimmed
 * twins, whose tags lie 100 higher and so outside the range that squares() searches. Positions
 * come from the half-cell offsets in Shapes, multiplied here by the drawn size of a cell. BoxLine
 * wraps such a piece as a translucent preview.
 */
#include "game/pieces/BoxNode.h"

#include "engine/graphics/DrawNode.h"
#include "game/data/GameData.h"
#include "game/pieces/BlockPictures.h"

using namespace engine;

namespace {

constexpr int kDimmedTagOffset = 100;
constexpr float kQuarterTurn = 90;
constexpr int kPreviewOpacity = 80;
constexpr float kPreviewScale = 0.94f;

/// How large a mode draws its pieces.
struct Metrics {
    int cellSize;
    float squareScale;
    int edgeLength;
};

Metrics currentMetrics() {
    switch (gameData().gameMode) {
    case GameMode::Falling:
        return {58, 0.88f, 58};
    case GameMode::Square:
        return {80, 1.2f, 80};
    case GameMode::FallingButtons:
        return {42, 21.0f / 34, 42};
    default:
        return {70, 1, 42};
    }
}

Sprite* newSquare(_SHAPE_INDEX shape, BlockLook look) {
    // The shape number doubles as the colour, so shapes five apart look alike: kShapeL (0) and
    // kShapeLine4 (5) are both blue.
    Sprite* square = Sprite::create(blockPicture(shape, look));
    square->setScale(currentMetrics().squareScale);
    return square;
}

/// From a cell's middle to the middle of one of its edges, in cells.
Vec2 towardsEdge(int side) {
    constexpr Vec2 kBySide[] = {{0, 0.5f}, {0, -0.5f}, {-0.5f, 0}, {0.5f, 0}};
    // The table follows the order of linepos::Side. Any other side stays at the cell's middle.
    return side >= linepos::kTop && side <= linepos::kRight ? kBySide[side] : Vec2{};
}

} // namespace

bool BoxNode::init(_SHAPE_INDEX shape) {
    mShape = shape;
    // Read once, so the spacing of the squares stays that of the mode in which the piece was made.
    mCellSize = currentMetrics().cellSize;
    int tag = 1;
    for (const Cell cell : shapeSquares(shape)) {
        const Vec2 position{cell.col * mCellSize, cell.row * mCellSize};
        add(newSquare(shape, BlockLook::Normal), {.at = position, .tag = tag++});
    }
    return true;
}

void BoxNode::setRotate(_ANGLE_INDEX angle) {
    mAngle = angle;
    const float degrees = kQuarterTurn * static_cast<float>(angle);
    setRotation(degrees);
    // Turning each square back cancels the node's turn: 90 degrees on the node and 270 on the
    // square make a full circle.
    for (Node* square : squares())
        square->setRotation(360 - degrees);
}

Vec2 BoxNode::getCenterAnPoint(Vec2 point) const {
    return placedBy(originFromMiddle(mShape, mAngle), point);
}

Vec2 BoxNode::getCenterAnPointX(Vec2 point) const {
    return placedBy(originFromBase(mShape, mAngle), point);
}

void BoxNode::setOpacity(int opacity) {
    for (Node* square : squares())
        square->setOpacity(opacity);
}

void BoxNode::setSpecialScale(float factor) {
    // The factor applies to the mode's scale, not to the present one, so repeated calls do not add
    // up.
    for (Node* square : squares())
        square->setScale(currentMetrics().squareScale * factor);
}

void BoxNode::setNormal() {
    if (!std::exchange(mGray, false))
        return;
    for (Node* square : squares()) {
        square->setVisible(true);
        if (Node* twin = childByTag(kDimmedTagOffset + square->tag()))
            twin->setVisible(false);
    }
}

void BoxNode::setGray() {
    if (std::exchange(mGray, true))
        return;
    for (Node* square : squares()) {
        square->setVisible(false);
        const int twinTag = kDimmedTagOffset + square->tag();
        // The twin is made the first time the piece turns grey, and only shown again after that.
        if (Node* twin = childByTag(twinTag))
            twin->setVisible(true);
        else
            add(newSquare(mShape, BlockLook::Dimmed), {.at = square->position(), .tag = twinTag});
    }
}

void BoxNode::removeFromId(int count) {
    for (Node* square : squares()) {
        if (square->tag() > count)
            square->removeFromParent();
    }
}

std::vector<Node*> BoxNode::squares() const {
    std::vector<Node*> found;
    // A tag without a child is skipped, so a small piece, or one cut down by removeFromId, gives a
    // shorter list, still in tag order.
    for (int tag = 1; tag <= kMaxSquares; ++tag) {
        if (Node* square = childByTag(tag))
            found.push_back(square);
    }
    return found;
}

Vec2 BoxNode::placedBy(std::optional<Cell> halfCells, Vec2 point) const {
    const float halfCell = static_cast<float>(mCellSize) * scaleX() / 2;
    // For an unturned square piece the offset is {-1, -1}; with cells of 70 at scale 1 it stands
    // 35 left of and below `point`. Without an offset the result is the zero vector, not `point`.
    return halfCells ? point + Vec2{halfCells->col, halfCells->row} * halfCell : Vec2{};
}

bool BoxLine::init(_SHAPE_INDEX shape, _ANGLE_INDEX angle) {
    add(BoxNode::create(shape))->setOpacity(kPreviewOpacity);
    // The whole node turns here, so the squares turn with it, unlike in BoxNode::setRotate.
    setRotation(kQuarterTurn * static_cast<float>(angle));
    setScale(kPreviewScale);
    return true;
}

void BoxLine::addLine(linepos edge) {
    const auto length = static_cast<float>(currentMetrics().edgeLength);
    // With a length of 80, the top edge of cell {1, 0} has its middle at (80, 40), and the line
    // reaches 40 to either side.
    DrawNode* line = add(DrawNode::create(), {.at = (Vec2{edge.col, edge.row} + towardsEdge(edge.side)) * length});
    line->drawLine({-length / 2, 0}, {length / 2, 0}, kWhite);
    if (edge.side == linepos::kLeft || edge.side == linepos::kRight)
        line->setRotation(kQuarterTurn);
}
