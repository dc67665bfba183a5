/*
 * Searches its own copy of the well for the poses in which a piece can rest, then orders and
 * groups them for display. The constructor works in a fixed order: scanColumn collects the poses
 * and, for overhung ones, the paths that PointManage finds; rank sorts their ids; dealGroups deals
 * out the sorted ids. An id is an index into mPointTips, used by the paths, the ranking and the
 * groups alike, so that vector must not be reordered or shrunk. Withdrawing a tip only takes its
 * id out of the ranking and the groups.
 */
#include "game/modes/falling/LandingTips.h"

#include "game/modes/falling/PointManage.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kLargestGroup = 4;
/// A smaller group is filled up with tips that stand in others as well.
constexpr std::size_t kSmallestGroup = 3;

// What a tip's neighbours are worth.
constexpr int kWallContact = 1;
constexpr int kBlockContact = 2;
constexpr int kRoofContact = 3;
// One cell earns at most 2 + 2 + 2 + 3 = 9 from its neighbours, so a single completed row
// outweighs all contacts of a piece of up to eleven cells.
constexpr int kCompletedRow = 100;

int distinctAngles(_SHAPE_INDEX shape) {
    if (!isTurnable(shape))
        return 1;
    // These shapes look the same again after a half turn; scanning further angles would list their
    // resting places twice.
    const bool repeats = shape == kShapeLine4 || shape == kShapeZ || shape == kShapeS || shape == kShapeLine3;
    return repeats ? 2 : kAngleCount;
}

/// The row of a tip's lowest square, counted from its origin.
int getButtonPosition(const _POINT_TIP& tip) {
    return std::ranges::min(shapeCells(tip.shape, tip.angle), {}, &Cell::row).row;
}

/// One bit for each column that a tip covers.
unsigned columnsOf(const _POINT_TIP& tip) {
    unsigned columns = 0;
    for (const Cell offset : shapeCells(tip.shape, tip.angle))
        columns |= 1U << (tip.col + offset.col);
    return columns;
}

} // namespace

LandingTips::LandingTips(Well well, const _POINT_TIP& piece) : mWell(std::move(well)) {
    for (int angle = 0; angle < distinctAngles(piece.shape); ++angle) {
        for (int col = 0; col < mWell.columns(); ++col)
            scanColumn(piece, _ANGLE_INDEX{angle}, col);
    }
    rank();
    dealGroups();
}

std::vector<int> LandingTips::group(int groupId) const {
    return groupId >= 1 && groupId <= groupCount() ? mTipGroups[groupId - 1] : std::vector<int>();
}

LandingTips::Path LandingTips::path(int id) const {
    return mTipPaths.contains(id) ? mTipPaths.at(id) : Path();
}

std::optional<int> LandingTips::tipAt(const std::vector<int>& ids, Cell cell) const {
    const auto found = std::ranges::find_if(ids, [&](int id) { return mPointTips[id].covers(cell); });
    return found == ids.end() ? std::nullopt : std::optional(*found);
}

LandingTips::Path LandingTips::getVecFromPutIn(const _POINT_TIP& pose) const {
    const auto leadsThere = [&](const _POINT_TIP& step) { return step.angle == pose.angle && getByLine(step, pose); };
    for (const auto& [id, known] : mTipPaths) {
        // Paths run from the landing pose to the open air, so searching from the back meets the
        // junction nearest the entry and keeps the way short.
        const auto junction = std::ranges::find_if(known.rbegin(), known.rend(), leadsThere);
        if (junction == known.rend())
            continue;
        Path way;
        // From column 5 to a junction in column 3 of the same row this adds columns 5 and 4; the
        // junction itself comes with the rest of the known path.
        for (_POINT_TIP step = pose; step != *junction;) {
            way.push_back(step);
            step = step.moved(unitStep(junction->origin() - step.origin()));
        }
        way.insert(way.end(), std::prev(junction.base()), known.end());
        return way;
    }
    return {};
}

bool LandingTips::withdrawOutOfReach(const _POINT_TIP& piece) {
    // A tip with a path is judged by the path's last pose, where the piece enters, not by its
    // landing pose.
    const auto isOutOfReach = [&](int id) {
        return !getByAngle(piece, mTipPaths.contains(id) ? mTipPaths.at(id).back() : mPointTips[id]);
    };
    for (std::vector<int>& ids : mTipGroups)
        std::erase_if(ids, isOutOfReach);
    // The ranking holds each id once, while groups may share one, so it gives the answer. Emptied
    // groups stay, which keeps the group numbers valid.
    return std::erase_if(mSortedTips, isOutOfReach) > 0;
}

void LandingTips::scanColumn(const _POINT_TIP& piece, _ANGLE_INDEX angle, int col) {
    for (_POINT_TIP pose{piece.shape, angle, col, 0}; pose.row < mWell.rows(); ++pose.row) {
        const Verdict verdict = PointTipJudge(pose);
        if (verdict == Verdict::Open || (verdict == Verdict::Overhung && canPutIn(piece, pose)))
            mPointTips.push_back(pose);
        // Above an open pose the piece would just fall further, and a pose outside stays outside
        // higher up, as its columns do not change.
        if (verdict == Verdict::Open || verdict == Verdict::Outside)
            return;
    }
}

LandingTips::Verdict LandingTips::PointTipJudge(const _POINT_TIP& pose) const {
    const auto isOutside = [this](Cell cell) { return !mWell.hasColumn(cell.col) || cell.row >= mWell.rows(); };
    if (std::ranges::any_of(pose.cells(), isOutside))
        return Verdict::Outside;
    if (!mWell.fits(pose) || mWell.canSlide(pose, kStepDown))
        return Verdict::NoRest;
    return mWell.isTheTop(pose) ? Verdict::Open : Verdict::Overhung;
}

bool LandingTips::canPutIn(const _POINT_TIP& piece, const _POINT_TIP& pose) {
    // What lies in line with a pose that could not be reached is not worth a search.
    if (std::ranges::any_of(mFailedTips, [&](const _POINT_TIP& failed) { return getByLine(failed, pose); }))
        return false;
    const PointManage& search = PointManage::getInstance()->pathAToB(piece, pose, mWell);
    // scanColumn appends the pose right after this returns true, so the present size is the id it
    // will get. The path is copied because the next search overwrites it.
    if (search.found)
        mTipPaths[static_cast<int>(mPointTips.size())] = search.path;
    else
        mFailedTips.push_back(pose);
    return search.found;
}

bool LandingTips::getByLine(const _POINT_TIP& from, const _POINT_TIP& to) const {
    return (from.row == to.row || from.col == to.col) && mWell.canSlide(from, to.origin() - from.origin());
}

bool LandingTips::getByAngle(_POINT_TIP piece, const _POINT_TIP& entry) const {
    piece.angle = entry.angle;
    return entry.row <= piece.row && mWell.canSlide(piece, {entry.col - piece.col, 0});
}

void LandingTips::rank() {
    std::vector<std::pair<int, int>> keys;
    for (const _POINT_TIP& tip : mPointTips) {
        mSortedTips.push_back(static_cast<int>(keys.size()));
        keys.emplace_back(-snugness(tip), getButtonPosition(tip));
    }
    // Snugness is negated so that ascending order puts the highest first; ties go by the
    // getButtonPosition offset, then by id, since the sort is stable.
    std::ranges::stable_sort(mSortedTips, {}, [&keys](int id) { return keys[id]; });
}

int LandingTips::snugness(const _POINT_TIP& tip) const {
    int worth = kCompletedRow * getRemoveRow(tip);
    for (const Cell cell : tip.cells()) {
        // The tip is not locked into mWell, so its own cells count as empty. One completed row,
        // three filled sides and two on the floor make 100 + 6 + 2 = 108.
        for (const Cell side : {cell + kStepLeft, cell + kStepRight, cell + kStepDown})
            worth += !mWell.contains(side) ? kWallContact : mWell.isFilled(side) ? kBlockContact : 0;
        if (mWell.isFilled(cell + kStepUp))
            worth += kRoofContact;
    }
    return worth;
}

int LandingTips::getRemoveRow(const _POINT_TIP& tip) const {
    Well landed = mWell;
    landed.lock(tip);
    return static_cast<int>(landed.fullRows().size());
}

void LandingTips::dealGroups() {
    for (std::vector<int> waiting = mSortedTips; !waiting.empty();) {
        std::vector<int>& ids = mTipGroups.emplace_back();
        // The first id always fits an empty group, so waiting shrinks with each pass and the loop
        // ends. With tips over columns 0-1, 1-2 and 3-4 in rank order, the first and third share a
        // group and the second waits.
        for (const int id : std::exchange(waiting, {}))
            (pointTipPairTempJudge(ids, id) ? ids : waiting).push_back(id);
        if (ids.size() >= kSmallestGroup)
            continue;
        // Filling up goes by id, not by rank, and may reach kLargestGroup. A tip already in the
        // group overlaps itself, so it is not added twice.
        for (int id = 0; id < std::ssize(mPointTips); ++id) {
            if (pointTipPairTempJudge(ids, id))
                ids.push_back(id);
        }
    }
}

bool LandingTips::pointTipPairTempJudge(const std::vector<int>& group, int id) const {
    const auto overlaps = [&](int other) { return (columnsOf(mPointTips[other]) & columnsOf(mPointTips[id])) != 0; };
    return group.size() < kLargestGroup && std::ranges::none_of(group, overlaps);
}
