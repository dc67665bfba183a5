#include "engine/graphics/Damage.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

/// More differences than this between two frames, and the new one is drawn whole rather than compared further.
constexpr int kMostEdits = 256;
/// Rectangles nearer to each other than this many pixels are drawn as one.
constexpr int kNearby = 8;
/// Each rectangle costs a pass over the polygons that cross it.
constexpr std::size_t kMostRegions = 8;
/// Drawing most of the screen in parts costs more than drawing it whole.
constexpr double kMostOfScreen = 0.6;

struct Shape {
    const Material* material;
    std::span<const Vertex> corners;
    std::size_t hash;

    [[nodiscard]] bool operator==(const Shape& other) const {
        return hash == other.hash && *material == *other.material && std::ranges::equal(corners, other.corners);
    }
};

void mix(std::size_t& hash, std::size_t value) {
    constexpr std::size_t kPrime = 0x100000001b3;
    hash = (hash ^ value) * kPrime;
}

std::size_t hashOf(const Material& material, std::span<const Vertex> corners) {
    std::size_t hash = std::hash<const void*>()(material.texture.get());
    mix(hash, static_cast<std::size_t>(material.blend));
    for (const Vertex& corner : corners) {
        for (const float number : {corner.position.x, corner.position.y, corner.uv.x, corner.uv.y})
            mix(hash, std::bit_cast<std::uint32_t>(number));
        mix(hash, std::bit_cast<std::uint32_t>(corner.color));
    }
    return hash;
}

std::vector<Shape> shapesOf(const DrawList& list) {
    std::vector<Shape> shapes;
    list.forEachPolygon([&shapes](const Material& material, std::span<const Vertex> corners) {
        shapes.push_back({&material, corners, hashOf(material, corners)});
    });
    return shapes;
}

/// Whether the lists surely differ by more than `kMostEdits`: a polygon that the other list has nowhere cannot be
/// matched. It saves the search its longest, and fruitless, runs when everything moves.
bool differTooMuch(std::span<const Shape> before, std::span<const Shape> after) {
    const auto edits = static_cast<long>(before.size() + after.size());
    if (edits <= kMostEdits)
        return false;
    const auto sortedHashes = [](std::span<const Shape> shapes) {
        std::vector<std::size_t> hashes;
        hashes.reserve(shapes.size());
        for (const Shape& shape : shapes)
            hashes.push_back(shape.hash);
        std::ranges::sort(hashes);
        return hashes;
    };
    const std::vector<std::size_t> old = sortedHashes(before), now = sortedHashes(after);
    long common = 0;
    for (auto a = old.begin(), b = now.begin(); a != old.end() && b != now.end();) {
        if (*a == *b) {
            ++common;
            ++a;
            ++b;
        } else {
            ++(*a < *b ? a : b);
        }
    }
    return edits - 2 * common > kMostEdits;
}

/// Marks the polygons of a longest sequence that both lists have in the same order, by the greedy way of finding
/// the fewest insertions and deletions: it costs little when the lists differ little. False when they differ by more
/// than `kMostEdits`.
bool matchInOrder(std::span<const Shape> before, std::span<const Shape> after, std::span<char> beforeMatched,
                  std::span<char> afterMatched) {
    const int n = static_cast<int>(before.size()), m = static_cast<int>(after.size());
    const int most = std::min(n + m, kMostEdits);
    // The furthest point reached on each diagonal k = x - y, and those of every round before, for the way back.
    std::vector<int> furthest(2 * static_cast<std::size_t>(most) + 3);
    const auto at = [&furthest, most](int k) -> int& { return furthest[static_cast<std::size_t>(k + most + 1)]; };
    std::vector<int> rounds;
    const auto earlier = [&rounds](int d, int k) { return rounds[static_cast<std::size_t>(d * d + k + d)]; };
    const auto stepsDown = [](int d, int k, const auto& reached) {
        return k == -d || (k != d && reached(k - 1) < reached(k + 1));
    };

    int edits = -1;
    for (int d = 0; d <= most && edits < 0; ++d) {
        rounds.resize(static_cast<std::size_t>(d + 1) * (d + 1));
        for (int k = -d; k <= d; k += 2) {
            int x = stepsDown(d, k, at) ? at(k + 1) : at(k - 1) + 1;
            for (int y = x - k; x < n && y < m && before[x] == after[y]; ++y)
                ++x;
            at(k) = x;
            rounds[static_cast<std::size_t>(d * d + k + d)] = x;
            if (x >= n && x - k >= m) {
                edits = d;
                break;
            }
        }
    }
    if (edits < 0)
        return false;

    int x = n, y = m;
    const auto matchBack = [&](int toX, int toY) {
        for (; x > toX && y > toY; --x, --y)
            beforeMatched[x - 1] = afterMatched[y - 1] = 1;
    };
    for (int d = edits; d > 0; --d) {
        const int k = x - y;
        const auto reached = [&](int diagonal) { return earlier(d - 1, diagonal); };
        const int fromK = stepsDown(d, k, reached) ? k + 1 : k - 1;
        const int fromX = reached(fromK);
        matchBack(fromX, fromX - fromK);
        x = fromX;
        y = fromX - fromK;
    }
    matchBack(0, 0);
    return true;
}

PixelBox grown(const PixelBox& box, int by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

/// Adds a rectangle to a set of them that lie apart, joining it with any that it comes near.
void gather(std::vector<PixelBox>& regions, PixelBox box) {
    for (auto near = regions.begin(); near != regions.end();) {
        if (grown(*near, kNearby).intersects(box)) {
            box = box.united(*near);
            regions.erase(near);
            near = regions.begin();
        } else {
            ++near;
        }
    }
    regions.push_back(box);
}

/// Joins the two rectangles whose union covers the least that neither of them covers.
void joinClosestPair(std::vector<PixelBox>& regions) {
    std::size_t first = 0, second = 1;
    long leastWaste = -1;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        for (std::size_t j = i + 1; j < regions.size(); ++j) {
            const long waste = regions[i].united(regions[j]).area() - regions[i].area() - regions[j].area();
            if (leastWaste < 0 || waste < leastWaste) {
                leastWaste = waste;
                first = i;
                second = j;
            }
        }
    }
    const PixelBox joined = regions[first].united(regions[second]);
    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(second));
    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(first));
    gather(regions, joined);
}

} // namespace

PixelBox PixelBox::united(const PixelBox& other) const {
    if (empty())
        return other;
    if (other.empty())
        return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

PixelBox pixelBounds(std::span<const Vertex> corners, const Transform& toPixels, const PixelBox& screen) {
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const Vertex& corner : corners) {
        const Vec2 at = toPixels(corner.position);
        if (!std::isfinite(at.x) || !std::isfinite(at.y))
            return screen;
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        top = std::min(top, at.y);
        bottom = std::max(bottom, at.y);
    }
    // Clamped while still a float, since a corner may lie far beyond what an int holds.
    const auto whole = [](float pixels, int margin, int low, int high) {
        return static_cast<int>(
            std::clamp(pixels + static_cast<float>(margin), static_cast<float>(low), static_cast<float>(high)));
    };
    const PixelBox box{
        whole(std::floor(left), -1, screen.left, screen.right), whole(std::floor(top), -1, screen.top, screen.bottom),
        whole(std::ceil(right), 1, screen.left, screen.right), whole(std::ceil(bottom), 1, screen.top, screen.bottom)};
    return box.empty() ? PixelBox() : box;
}

std::size_t sameStart(const DrawList& before, const DrawList& after) {
    std::vector<std::pair<const Material*, std::span<const Vertex>>> old;
    before.forEachPolygon(
        [&old](const Material& material, std::span<const Vertex> corners) { old.emplace_back(&material, corners); });
    std::size_t same = 0;
    bool differs = false;
    after.forEachPolygon([&](const Material& material, std::span<const Vertex> corners) {
        differs = differs || same == old.size() || !(material == *old[same].first) ||
                  !std::ranges::equal(corners, old[same].second);
        if (!differs)
            ++same;
    });
    return same;
}

std::optional<std::vector<PixelBox>> findDamage(const DrawList& before, const DrawList& after,
                                                const Transform& toPixels, const PixelBox& screen) {
    const std::vector<Shape> old = shapesOf(before), now = shapesOf(after);
    const auto [oldEnd, nowEnd] = std::ranges::mismatch(old, now);
    const std::size_t prefix = static_cast<std::size_t>(oldEnd - old.begin());
    std::size_t suffix = 0;
    while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
           old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    const std::span<const Shape> oldMiddle(old.begin() + static_cast<std::ptrdiff_t>(prefix),
                                           old.size() - prefix - suffix);
    const std::span<const Shape> nowMiddle(now.begin() + static_cast<std::ptrdiff_t>(prefix),
                                           now.size() - prefix - suffix);

    std::vector<char> oldMatched(oldMiddle.size()), nowMatched(nowMiddle.size());
    if (differTooMuch(oldMiddle, nowMiddle) || !matchInOrder(oldMiddle, nowMiddle, oldMatched, nowMatched))
        return std::nullopt;

    std::vector<PixelBox> regions;
    const auto addUnmatched = [&](std::span<const Shape> shapes, const std::vector<char>& matched) {
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            if (!matched[i]) {
                if (const PixelBox box = pixelBounds(shapes[i].corners, toPixels, screen); !box.empty())
                    gather(regions, box);
            }
        }
    };
    addUnmatched(oldMiddle, oldMatched);
    addUnmatched(nowMiddle, nowMatched);
    while (regions.size() > kMostRegions)
        joinClosestPair(regions);

    long area = 0;
    for (const PixelBox& region : regions)
        area += region.area();
    if (static_cast<double>(area) > kMostOfScreen * static_cast<double>(screen.area()))
        return std::nullopt;
    return regions;
}

} // namespace engine
