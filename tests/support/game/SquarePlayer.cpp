/*
 * Drives the square-board game through touch input and saved records, so that a test can set up a
 * position and play it. A saved record has to be written before the game that resumes from it
 * opens. Moves build on one another: holding presses and drags, dropping adds the release, and a
 * full move also waits for the game to settle. The move search only reads the manager's state and
 * tries placements on copies of its board.
 */
#include "tests/support/game/SquarePlayer.h"

using namespace engine;

namespace support {

void SquarePlayer::saveGame(const std::function<bool(Cell)>& isFilled, const Tray& tray, int score, int target) {
    mGame.skipTutorials();
    _onezerodata& record = gameData().oneZeroData;
    // Replaces the whole record, so the tray and board must be filled in afterwards.
    record = {.isSave = true, .level = 1, .score = score, .target = target, .guideDone = true};
    std::ranges::copy(tray, record.shape.begin());
    for (const Cell cell : SquareBoard::allCells())
        record.board[SquareBoard::indexOf(cell)] = isFilled(cell) ? 1 + cell.col % 5 : 0;
}

void SquarePlayer::saveHopelessGame() {
    // Blocks on a checkerboard leave no two empty cells side by side: the single fits at (0, 0),
    // but a square fits nowhere.
    saveGame([](Cell cell) { return (cell.col + cell.row) % 2 == 1; }, {kShapeSingle, kShapeSquare, kShapeSquare}, 100);
}

void SquarePlayer::hold(int slot, Cell origin) {
    constexpr Vec2 kLift{0, 60};
    const BoxNode* piece = manager().trayPiece(slot);
    ASSERT_NE(piece, nullptr);
    mGame.press(manager().slotPoint(slot) + Vec2{0, 20});
    // Subtracts the piece's own offset, so that its origin and not the finger lands on the cell.
    mGame.moveTo(manager().positionByPos(origin) - piece->getCenterAnPoint(kLift));
}

void SquarePlayer::drop(int slot, Cell origin) {
    hold(slot, origin);
    mGame.release();
}

void SquarePlayer::move(int slot, Cell origin) {
    drop(slot, origin);
    ASSERT_TRUE(mGame.advanceUntil([this] { return manager().getTouchState() == _TOUCH_STATE::Free || hasLost(); }));
}

std::pair<int, Cell> SquarePlayer::findAGoodMove() const {
    std::optional<std::tuple<int, int, int, Cell>> best;
    for (int slot = 0; slot < SquareManage::kSlots; ++slot) {
        const BoxNode* piece = manager().trayPiece(slot);
        for (const Cell origin : piece ? SquareBoard::allCells() : std::vector<Cell>()) {
            SquareBoard board = manager().board();
            const std::vector<Cell> cells = board.placement(SquareManage::pieceOf(piece), origin);
            if (cells.empty())
                continue;
            board.fill(cells, piece->getShape());
            // Tuples compare from left to right: one line at row 5, (1, -5), beats none at row 0,
            // (0, 0). An empty `best` loses to any candidate.
            best = std::max(best, {{board.fullLines().count(), -origin.row, slot, origin}});
        }
    }
    // Throws `std::bad_optional_access` when no piece fits.
    return {std::get<2>(best.value()), std::get<3>(best.value())};
}

void SquarePlayer::makeAGoodMove() {
    const auto [slot, origin] = findAGoodMove();
    move(slot, origin);
}

void SquarePlayer::lose() {
    // Scripted before the move, so that a draw it triggers is already decided.
    mGame.scriptDraws({kShapeSquare});
    move(0, {0, 0});
    ASSERT_TRUE(hasLost());
}

SquarePlayer::Tray SquarePlayer::tray() const {
    Tray shapes;
    for (int slot = 0; slot < SquareManage::kSlots; ++slot)
        shapes[slot] = manager().trayPiece(slot) ? manager().trayPiece(slot)->getShape() : kNoShape;
    return shapes;
}

} // namespace support
