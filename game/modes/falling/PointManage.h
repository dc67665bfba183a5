#pragma once

#include "game/modes/falling/Well.h"

/// Finds the way to a landing place under an overhang. It searches backwards and depth first, from that place up to
/// the open air, and soon gives up: a long detour counts as no way at all.
class PointManage {
public:
    static PointManage* getInstance();

    /// Searches for `curTip`, of which only the shape matters. The result holds until the next search.
    const PointManage& pathAToB(const _POINT_TIP& curTip, const _POINT_TIP& endTip, const Well& well);

    bool found = false;
    /// Single steps and turns, from the landing pose to one that a straight fall reaches.
    std::vector<_POINT_TIP> path;

private:
    /// A step that the search has taken.
    struct BoxMovePath {
        _POINT_TIP from;
        _POINT_TIP to;
        int depth = 0;
    };

    // Each of these two says whether the search is over.
    bool boxMoveProcessOne(const Well& well, const _POINT_TIP& pose, int depth);
    bool follow(const Well& well, const BoxMovePath& step, bool mayEnd);
    /// Traces the last step back to the landing pose.
    void getPathByVecOne();

    bool mTurns = false;
    int mSearchCount = 0;
    std::vector<BoxMovePath> mMoveRecords;
};
