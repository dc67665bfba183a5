#pragma once

#include "game/modes/falling/Well.h"

#include <map>

/// Every place where a new piece can come to rest, ranked, and dealt into groups that can be shown side by side.
/// A tip's id is its place in the order of finding: by rotation, then column, then row.
class LandingTips {
public:
    using Path = std::vector<_POINT_TIP>;

    LandingTips() = default;
    LandingTips(Well well, const _POINT_TIP& piece);

    [[nodiscard]] bool empty() const { return mPointTips.empty(); }
    [[nodiscard]] const _POINT_TIP& operator[](int id) const { return mPointTips.at(id); }
    /// The tips that can still be reached, the snuggest first.
    [[nodiscard]] const std::vector<int>& sorted() const { return mSortedTips; }
    [[nodiscard]] int groupCount() const { return static_cast<int>(mTipGroups.size()); }
    /// Groups count from 1; one that does not exist is empty.
    [[nodiscard]] std::vector<int> group(int groupId) const;
    /// The way to a tip under an overhang, the landing pose first; empty for one that a straight fall reaches.
    [[nodiscard]] Path path(int id) const;
    /// The first of `ids` that covers a cell.
    [[nodiscard]] std::optional<int> tipAt(const std::vector<int>& ids, Cell cell) const;
    /// A way to `pose` made from one that is known, which passes through it or a straight slide away; else empty.
    [[nodiscard]] Path getVecFromPutIn(const _POINT_TIP& pose) const;

    /// Withdraws the tips that the piece can no longer slide over to, and says whether there were any.
    bool withdrawOutOfReach(const _POINT_TIP& piece);

private:
    enum class Verdict { Open = 1, Outside, Overhung, NoRest };

    void scanColumn(const _POINT_TIP& piece, _ANGLE_INDEX angle, int col);
    [[nodiscard]] Verdict PointTipJudge(const _POINT_TIP& pose) const;
    bool canPutIn(const _POINT_TIP& piece, const _POINT_TIP& pose);
    /// Whether `from` slides freely along a row or a column to the origin of `to`.
    [[nodiscard]] bool getByLine(const _POINT_TIP& from, const _POINT_TIP& to) const;
    /// Whether the piece, turned like `entry`, is still high enough and free to slide over it.
    [[nodiscard]] bool getByAngle(_POINT_TIP piece, const _POINT_TIP& entry) const;

    void rank();
    [[nodiscard]] int snugness(const _POINT_TIP& tip) const;
    /// How many rows a tip would complete.
    [[nodiscard]] int getRemoveRow(const _POINT_TIP& tip) const;
    void dealGroups();
    /// Whether a group has room for a tip, and none of its own in the same columns.
    [[nodiscard]] bool pointTipPairTempJudge(const std::vector<int>& group, int id) const;

    Well mWell;
    std::vector<_POINT_TIP> mPointTips;
    std::vector<_POINT_TIP> mFailedTips; ///< Overhung poses to which no way was found.
    std::map<int, Path> mTipPaths;
    std::vector<int> mSortedTips;
    std::vector<std::vector<int>> mTipGroups;
};
