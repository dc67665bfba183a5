// The hexagon board, its tray and its save.

#include "game/modes/drag/AngleManage.h"

#include "game/modes/common/Praise.h"
#include "game/toolkit/Toolkit.h"
#include "sdk/core/Text.h"

using namespace engine;

namespace {

constexpr int kFirstTarget = 500;
constexpr int kOpeningLayouts = 10;
constexpr int kLast = HexBoard::kSide - 1, kMiddle = kLast / 2;
constexpr float kFirstLessonDelay = 2;
constexpr int kPreviewOpacity = 120;

/// By colour, from 1.
constexpr std::array<Color, 9> kBurstColours{{{217, 87, 91},
                                              {217, 147, 87},
                                              {217, 87, 160},
                                              {217, 191, 87},
                                              {85, 211, 110},
                                              {100, 87, 217},
                                              {87, 217, 169},
                                              {87, 160, 217},
                                              {163, 87, 217}}};

_angledate& record() {
    return gameData().angleData;
}

/// The way from a cell of the rim toward the inside of the board; nothing for an inner cell.
std::optional<Vec2> inwardFrom(Cell cell) {
    // The board is a square grid without two of its corners, so two of its six sides lie where row
    // and column differ by `kMiddle`. The corner cell in column 0 is on two sides and is left to
    // the column test at the end.
    if (cell.row - cell.col == kMiddle && cell.col > 0)
        return Vec2(0, -37);
    if (cell.col - cell.row == kMiddle && cell.col < kLast)
        return Vec2(0, 37);
    // Cell (0, 0) is on both the first row and the first column; as the row is tested first, it
    // gets (34, 18).
    if (cell.row == 0 || cell.row == kLast)
        return cell.row == 0 ? Vec2(34, 18) : Vec2(-34, -18);
    if (cell.col == 0 || cell.col == kLast)
        return cell.col == 0 ? Vec2(34, -18) : Vec2(-34, 18);
    return std::nullopt;
}

} // namespace

bool AngleManage::init() {
    // Half of the height beyond the design goes below the board: a screen 100 units taller puts
    // the bottom at 360 instead of 310.
    mBoardBottom = static_cast<int>((visibleSize().height - kz::kDesignSize.height) / 2 + 310);
    setUpTray({.height = static_cast<float>(gameData().bannerHeight),
               .top = static_cast<float>(mBoardBottom),
               .restingScale = 0.7f,
               .heldScale = 1.07f,
               .rest = 0.1f});
    // Must come before `initChess`: it settles `mResumed` and deals the tray by it, while
    // `initChess` uses the flag up.
    initData();
    initChess();
    initProps();
    LevelUpMotion();
    if (mGuideActive)
        run(after(kFirstLessonDelay, [this] { GameGuide(); }));
    return true;
}

void AngleManage::initData() {
    if (!record().guideDone) {
        gameData().isGuiding = mGuideActive = true;
        mGuideStep = 1;
    }
    // While the tutorial runs, a stored game is ignored and the round starts from level 1.
    mResumed = record().isSave && !mGuideActive;
    mLevel = mResumed ? record().level : 1;
    mScore = mResumed ? record().score : 0;
    mTarget = mResumed ? record().target : kFirstTarget;
    startNewRound(Deal::Normal);
}

void AngleManage::initChess() {
    for (const Cell cell : HexBoard::allCells())
        addCellGround(cell);
    // Clearing the flag here makes later deals use fresh draws instead of the saved pieces.
    if (std::exchange(mResumed, false)) {
        mBoard = HexBoard(record().board);
    } else {
        const int layout = kz::randomBelow(kOpeningLayouts) + 1;
        mGuideActive ? guideChess() : firstSet(layout);
    }
    for (const Cell cell : mBoard.filledCells())
        addBlock(cell);
}

void AngleManage::addCellGround(Cell cell) {
    const Vec2 centre = posToposition(cell);
    // A rim cell gets a different base and a second cell picture, shifted toward the inside.
    if (const std::optional<Vec2> inward = inwardFrom(cell)) {
        add(Sprite::create("animation/Start2/angle_di.png"), {.at = centre});
        add(Sprite::create(kCellPicture), {.at = centre + *inward, .z = 1});
    } else {
        add(Sprite::create("animation/Start2/angle_bbk.png"), {.at = centre, .z = 1});
    }
    add(Sprite::create(kCellPicture), {.at = centre, .z = 2});
}

void AngleManage::firstSet(int layout) {
    for (const Ref<Node>& entry :
         Layout::create(kzTTFLabel::getNameByInt("animation/Angle/map%02d.csb", layout))->children()) {
        // Turns a colour into a block's value: colours 1, 2, 3 and 9 give 1, 2, 4 and 16. Nodes
        // whose names do not parse are passed over.
        if (const auto block = analyzeName(entry->name()))
            mBoard.set(block->first, std::max(2 * block->second - 2, 1));
    }
}

std::optional<std::pair<Cell, int>> AngleManage::analyzeName(const std::string& name) {
    const std::vector<std::string> fields = zuviru::splitString(name, "_");
    // A name reads column, row, colour: "3_4_5" is colour 5 at column 3 of row 4. Further fields
    // are ignored.
    if (fields.size() < 3)
        return std::nullopt;
    const auto number = zuviru::stringToValue<int>;
    const int colour = number(fields[2]);
    if (colour < 1 || colour > std::ssize(kBurstColours))
        return std::nullopt;
    return std::pair(Cell{number(fields[0]), number(fields[1])}, colour);
}

// Offsets count from column 2 of row 0, which belongs to the middle of the screen; the last term
// goes from the board's bottom edge to the centre of a hexagon.
Vec2 AngleManage::posToposition(Cell cell) const {
    return Vec2(visibleCenter().x, mBoardBottom) + hexOffset(cell - Cell{2, 0}) + Vec2(0, kHexPitch.height / 2);
}

// Finds the row from the height first, as the column depends on it. Columns lean, so the number on
// the centre line grows with the row: it is `kMiddle` - 2 in row 0 and `kMiddle` - 1 in row 2. The
// result is not limited to the board.
Cell AngleManage::positionTopos(Vec2 point) const {
    const float rows = (point.y - static_cast<float>(mBoardBottom)) / kHexPitch.height;
    // Plain truncation would turn -0.3 into row 0, so a point below the board gets row -1 instead.
    const int row = rows < 0 ? -1 : static_cast<int>(rows);
    const float x = point.x - (row % 2 == 1 ? kHexPitch.width / 2 : 0);
    // Truncated toward zero on purpose: a point up to one hexagon left of a row's first place still picks that place.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return {static_cast<int>((x - visibleCenter().x) / kHexPitch.width + kMiddle + 0.5f) + (row + 1) / 2 - 2, row};
}

std::vector<Cell> AngleManage::getFillBlack(const TrayPiece* piece, Vec2 position) const {
    return mBoard.placement(typeOf(piece), positionTopos(position));
}

void AngleManage::startNewRound(Deal kind) {
    for (int slot = 0; slot < kSlots; ++slot) {
        // Pieces still in the tray stay, and an empty slot may be filled by `moveUpInto` before a
        // new piece is made.
        if (pieceIn(slot) || moveUpInto(slot))
            continue;
        // The draw is made even when the tutorial or the save supplies the piece. Its third
        // argument is true for a revival and as long as the score is 0.
        const int drawn = drawHexPiece(slot, mLevel, kind == Deal::Revive || mScore == 0, kz::random);
        addToTray(slot,
                  AngleNode::createNode(mGuideActive ? guidePiece(slot) : (mResumed ? record().type[slot] : drawn)));
    }
}

bool AngleManage::Rotate(Deal kind) {
    if (!TrayManage::Rotate(kind))
        return false;
    dataSave(true);
    return true;
}

bool AngleManage::takesTouch(Vec2 point) {
    // Remembered before `useProp2` is called, so that the tap counts as taken even if that call
    // disarms the prop. An armed tap on an empty cell is taken too, but uses nothing.
    const bool armed = mLightningArmed;
    if (mInputEnabled && armed && mBoard.at(positionTopos(point)) != HexBoard::kEmpty)
        useProp2(positionTopos(point));
    return armed || !mInputEnabled;
}

Node* AngleManage::addPreview(const TrayPiece* piece, const std::vector<Cell>& cells) {
    // The preview's sprites have no tags and sit under a node of their own, so `blockAt` does not
    // find them, and removing that node clears them all.
    Node* preview = add(Node::create(), kBlockZ);
    for (const Cell cell : cells)
        preview->add(Sprite::create(hexPicture(typeOf(piece))), {.at = posToposition(cell)})
            ->setOpacity(kPreviewOpacity);
    return preview;
}

Sprite* AngleManage::blockAt(Cell cell) const {
    return childByTag<Sprite>(HexBoard::indexOf(cell));
}

Sprite* AngleManage::addBlock(Cell cell) {
    // Picture and tag both come from the cell, so the board must hold the value before this is
    // called. The tag is the sole link from a cell to its sprite.
    return add(Sprite::create(hexPicture(mBoard.at(cell))),
               {.at = posToposition(cell), .z = kBlockZ, .tag = HexBoard::indexOf(cell)});
}

// Sprite and value go together; removing just one would leave the picture and the rules in
// disagreement.
void AngleManage::removeBox(Cell cell) {
    removeChildByTag(HexBoard::indexOf(cell));
    mBoard.set(cell, HexBoard::kEmpty);
}

void AngleManage::burstBox(Cell cell) {
    // The burst comes first because it takes its colour from the value that `removeBox` clears.
    if (mBoard.at(cell) != HexBoard::kEmpty)
        addParticle(cell, mBoard.at(cell), Removal::Line);
    removeBox(cell);
}

void AngleManage::addParticle(Cell cell, int value, Removal kind) {
    constexpr const char* kFile = "lizi/liujiao/xiaochu.ExportJson";
    Armature::registerFile(kFile);
    Armature* burst = add(Armature::create("xiaochu"), {.at = posToposition(cell), .z = 12});
    Armature::unregisterFile(kFile);

    burst->setScale(1.3f);
    burst->play(kind == Removal::Bonus ? "single_boom" : "lizi_boom");
    // Colours count from 1 and the array from 0. A value whose colour falls outside the nine makes
    // `at` throw.
    for (const char* bone : {"Layer24", "Layer18"})
        burst->find<Particles>(bone)->setParticleColor(kBurstColours.at(hexColourOf(value) - 1));
    burst->run(sequence(delay(1), removeSelf()));
}

void AngleManage::scoreMotion(int points, Cell cell) {
    // Zero points still fly to the score; a negative number shows nothing.
    if (points >= 0)
        sendPointsToScore(this, posToposition(cell), points, 0.6f, 0.8f);
}

Vec2 AngleManage::bannerPlace() const {
    // Halfway between the board's bottom and the top of the screen: with a height of 1200 and a
    // bottom at 310, y is 755.
    return visibleCenter() + Vec2(0, mBoardBottom) / 2;
}

TrayManage::BannerSpot AngleManage::levelBannerSpot() {
    constexpr float kBannerDrop = 140;
    return {this, bannerPlace() - Vec2(0, kBannerDrop)};
}

void AngleManage::spriteShow(const std::string& name) {
    showPraise(this, name, {.at = bannerPlace(), .z = kBlockZ + 1});
}

void AngleManage::dataSave(bool keep) {
    // A tutorial game is never kept. When nothing is kept, the old fields stay in the record, but
    // `initData` disregards them because `isSave` is false.
    record().isSave = keep && !mGuideActive;
    if (record().isSave) {
        record().board = mBoard.values();
        record().level = mLevel;
        record().score = mScore;
        record().target = mTarget;
        // Every slot must hold a piece at this point, as its type is read without a check.
        for (int slot = 0; slot < kSlots; ++slot)
            record().type[slot] = trayPiece(slot)->type();
    }
    gameData().dataSave();
}
