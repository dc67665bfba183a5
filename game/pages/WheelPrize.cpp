/*
 * Reads the lucky wheel's table, where segment n has the row keyed n + 1, both to turn a row into
 * a checked prize and to pick a segment by weight; a row with too few columns counts as missing.
 */
#include "game/pages/WheelPrize.h"

#include "game/pages/WeightedDraw.h"

#include <array>

namespace {

enum Column { kId, kType, kLeast, kMost, kWeight, kColumns };
enum Type { kDiamonds = 1, kDiamondsForVideo = 2, kFirstProp = 51, kLastProp = 54 };

const std::vector<int>* rowOf(const kz::NumberTable& table, int segment) {
    const auto found = table.find(segment + 1);
    return found != table.end() && found->second.size() >= kColumns ? &found->second : nullptr;
}

} // namespace

std::optional<WheelPrize> WheelPrize::of(const kz::NumberTable& table, int segment) {
    const std::vector<int>* row = rowOf(table, segment);
    if (!row)
        return std::nullopt;
    const int type = (*row)[kType], least = (*row)[kLeast], most = (*row)[kMost];
    if (least < 1 || most < least)
        return std::nullopt;
    if (type == kDiamonds || type == kDiamondsForVideo)
        return WheelPrize{type == kDiamonds ? Kind::Diamonds : Kind::DiamondsForVideo, 0, least, most};
    // Types 51 to 54 become props 1 to 4, so type 52 is prop 2.
    if (type >= kFirstProp && type <= kLastProp)
        return WheelPrize{Kind::Prop, type - kFirstProp + 1, least, most};
    return std::nullopt;
}

int WheelPrize::segmentFor(const kz::NumberTable& table, int draw) {
    std::array<int, kSegments> weights{};
    for (int segment = 0; segment < kSegments; ++segment) {
        if (const std::vector<int>* row = rowOf(table, segment))
            weights.at(segment) = (*row)[kWeight];
    }
    // A missing row has kept weight 0. With weights 30, 20 and 50, a draw of 30 does not pass the
    // first sum of 30, so it falls on segment 1.
    return static_cast<int>(pages::indexByWeight(weights, draw));
}
