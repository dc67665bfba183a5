#include "engine/graphics/Damage.h"
#include "tests/engine/EngineTest.h"
#include "tests/support/engine/RegionCheck.h"

#include <gmock/gmock.h>

namespace engine {

// Where a failure shows a rectangle.
static void PrintTo(const PixelBox& box, std::ostream* out) {
    *out << "(" << box.left << ", " << box.top << ") to (" << box.right << ", " << box.bottom << ")";
}

namespace testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

constexpr Size kDesign{100, 100};
/// One pixel to a unit, y downwards, as a renderer of a 100 by 100 viewport has it.
constexpr Transform kToPixels{{1, 0}, {0, -1}, {0, 100}};
constexpr PixelBox kScreen{0, 0, 100, 100};

/// The pixels of a square of design units, with the pixel to spare on each side.
PixelBox pixelsOf(const Rect& square) {
    return {static_cast<int>(square.left()) - 1, 100 - static_cast<int>(square.top()) - 1,
            static_cast<int>(square.right()) + 1, 100 - static_cast<int>(square.bottom()) + 1};
}

struct Fill {
    Rect area;
    Color color = kWhite;
};

DrawList listOf(std::initializer_list<Fill> fills, const Ref<Texture>& texture = nullptr) {
    DrawList list;
    for (const Fill& fill : fills) {
        if (texture)
            list.addSprite({}, SpriteFrame::of(texture), fill.area, fill.color);
        else
            list.addFill({}, fill.area, fill.color);
    }
    return list;
}

std::optional<std::vector<PixelBox>> damage(const DrawList& before, const DrawList& after) {
    return findDamage(before, after, kToPixels, kScreen);
}

const Rect kBackground{{0, 0}, kDesign};
const Rect kNearCorner{{10, 10}, {10, 10}}, kFarCorner{{80, 80}, {10, 10}}, kMiddle{{45, 45}, {10, 10}};

TEST(Damage, WhatMovesIsDamagedWhereItWasAndWhereItIsAndNothingElse) {
    const DrawList before = listOf({{kBackground, kBlack}, {kNearCorner}, {kMiddle, kRed}});
    EXPECT_THAT(damage(before, before), ::testing::Optional(::testing::IsEmpty()));
    const DrawList after = listOf({{kBackground, kBlack}, {kFarCorner}, {kMiddle, kRed}});
    EXPECT_THAT(damage(before, after),
                ::testing::Optional(UnorderedElementsAre(pixelsOf(kNearCorner), pixelsOf(kFarCorner))));

    // A change of colour alone, and a new polygon, are damage too.
    const DrawList recoloured = listOf({{kBackground, kBlack}, {kNearCorner, kYellow}, {kMiddle, kRed}});
    EXPECT_THAT(damage(before, recoloured), ::testing::Optional(ElementsAre(pixelsOf(kNearCorner))));
    const DrawList more = listOf({{kBackground, kBlack}, {kNearCorner}, {kMiddle, kRed}, {kFarCorner}});
    EXPECT_THAT(damage(before, more), ::testing::Optional(ElementsAre(pixelsOf(kFarCorner))));
}

TEST(Damage, ChangesFarApartInTheListAndOnTheScreenStayApart) {
    // Two changes with much that stays the same between them, in the list as on the screen.
    const Rect moved{kNearCorner.origin + Vec2(1, 0), kNearCorner.size};
    DrawList before, after;
    for (DrawList* list : {&before, &after}) {
        list->addFill({}, kBackground, kBlack);
        list->addFill({}, list == &before ? kNearCorner : moved, kWhite);
    }
    for (int i = 0; i < 50; ++i) {
        for (DrawList* list : {&before, &after})
            list->addFill({}, Rect{{30 + i % 10 * 3.0f, 30 + i / 10 * 3.0f}, {2, 2}}, kRed);
    }
    before.addFill({}, kFarCorner, kWhite);
    after.addFill({}, kFarCorner, kYellow);
    const auto regions = damage(before, after);
    ASSERT_TRUE(regions);
    EXPECT_THAT(*regions, UnorderedElementsAre(pixelsOf(kNearCorner).united(pixelsOf(moved)), pixelsOf(kFarCorner)));
}

TEST(Damage, AReorderingDamagesWhatChangedPlaceInTheOrder) {
    const Rect left{{20, 40}, {20, 20}}, right{{60, 40}, {20, 20}};
    const DrawList before = listOf({{kBackground, kBlack}, {left}, {right, kRed}, {kMiddle, kYellow}});
    const DrawList after = listOf({{kBackground, kBlack}, {right, kRed}, {left}, {kMiddle, kYellow}});
    const auto regions = damage(before, after);
    ASSERT_TRUE(regions);
    ASSERT_EQ(regions->size(), 1U);
    // Whichever of the two is taken as moved, the other keeps its place.
    EXPECT_TRUE(regions->front() == pixelsOf(left) || regions->front() == pixelsOf(right));
}

TEST(Damage, AnotherTextureOrBlendIsDamageThoughTheCornersAreTheSame) {
    const Ref<Texture> texture = Texture::fromBitmap({1, 1, {kRed}});
    const Ref<Texture> lookalike = Texture::fromBitmap({1, 1, {kRed}});
    const DrawList before = listOf({{kNearCorner}, {kFarCorner}}, texture);
    EXPECT_THAT(damage(before, listOf({{kNearCorner}, {kFarCorner}}, texture)),
                ::testing::Optional(::testing::IsEmpty()));
    EXPECT_THAT(damage(before, listOf({{kNearCorner}, {kFarCorner}}, lookalike)),
                ::testing::Optional(UnorderedElementsAre(pixelsOf(kNearCorner), pixelsOf(kFarCorner))));

    DrawList added;
    added.addSprite({}, SpriteFrame::of(texture), kNearCorner, kWhite, Blend::Additive);
    added.addSprite({}, SpriteFrame::of(texture), kFarCorner, kWhite);
    EXPECT_THAT(damage(before, added), ::testing::Optional(ElementsAre(pixelsOf(kNearCorner))));
}

TEST(Damage, ManyChangesOrMostOfTheScreenAreDrawnWhole) {
    EXPECT_EQ(damage(listOf({{kBackground, kBlack}}), listOf({{kBackground, kRed}})), std::nullopt);

    // Little of the screen, but too many changes to follow.
    DrawList before, after;
    for (int i = 0; i < 400; ++i) {
        const Rect dot{{static_cast<float>(i % 20 * 5), static_cast<float>(i / 20 * 5)}, {1, 1}};
        before.addFill({}, dot, kRed);
        after.addFill({}, dot, kYellow);
    }
    EXPECT_EQ(damage(before, after), std::nullopt);
}

TEST(Damage, NearbyRectanglesJoinAndTheirNumberIsCapped) {
    const DrawList empty;
    DrawList close;
    close.addFill({}, Rect{{10, 10}, {5, 5}}, kRed);
    close.addFill({}, Rect{{18, 10}, {5, 5}}, kRed);
    EXPECT_THAT(damage(empty, close), ::testing::Optional(ElementsAre(PixelBox{9, 84, 24, 91})));

    DrawList scattered;
    for (int i = 0; i < 25; ++i)
        scattered.addFill({}, Rect{{static_cast<float>(i % 5 * 20), static_cast<float>(i / 5 * 20)}, {2, 2}}, kRed);
    const auto regions = damage(empty, scattered);
    ASSERT_TRUE(regions);
    EXPECT_LE(regions->size(), 8U);
    // Every polygon lies in some region, and no two regions overlap.
    scattered.forEachPolygon([&](const Material&, std::span<const Vertex> corners) {
        const PixelBox box = pixelBounds(corners, kToPixels, kScreen);
        EXPECT_TRUE(
            std::ranges::any_of(*regions, [&](const PixelBox& region) { return region.united(box) == region; }));
    });
    for (std::size_t i = 0; i < regions->size(); ++i) {
        for (std::size_t j = i + 1; j < regions->size(); ++j)
            EXPECT_FALSE((*regions)[i].intersects((*regions)[j]));
    }
}

TEST(Damage, BoundsStayOnTheScreen) {
    const auto boundsOf = [](Vec2 a, Vec2 b, Vec2 c) {
        const std::array<Vertex, 3> corners{{{a, kWhite, {}}, {b, kWhite, {}}, {c, kWhite, {}}}};
        return pixelBounds(corners, kToPixels, kScreen);
    };
    EXPECT_EQ(boundsOf({10.5f, 10.5f}, {20.2f, 10.5f}, {10.5f, 30}), (PixelBox{9, 69, 22, 91}));
    EXPECT_EQ(boundsOf({-1e30f, 50}, {1e30f, 50}, {0, 1e30f}), (PixelBox{0, 0, 100, 51}));
    EXPECT_EQ(boundsOf({200, 200}, {300, 200}, {200, 300}), PixelBox());
    EXPECT_EQ(boundsOf({NAN, 0}, {1, 0}, {0, 1}), kScreen);
}

class RegionDrawing : public EngineTest {
protected:
    static constexpr int kSide = 16;

    /// A picture of squares two pixels wide, in which any texel that lands elsewhere shows.
    static void chequer(const std::string& name, std::uint8_t alpha = kOpaque) {
        Bitmap bitmap{kSide, kSide, {}};
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                bitmap.pixels.push_back(
                    ((x / 2 + y / 2) % 2 ? Color{230, 40, 90} : Color{20, 200, 120}).withAlpha(alpha));
        ASSERT_TRUE(backend::savePng(bitmap, files::writableFolder() + name));
    }

    void expectSamePixels(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            step();
            ASSERT_EQ(check.drawAndCompare(), "") << "frame " << frame;
        }
    }

    RegionCheck check{visibleSize()};
};

TEST_F(RegionDrawing, KeepsEveryPixelOfAWholeDrawing) {
    // Upright and turned pictures, shrunk and stretched, with translucent and added colour over them.
    scene->add(ColorLayer::create(Color{40, 60, 80}, visibleSize()));
    const std::string file = picture("stripes.png", 64, 64, Color{200, 120, 40, 180});
    for (int i = 0; i < 6; ++i) {
        Sprite* sprite = scene->add(Sprite::create(file), {.at = Vec2(100 + i * 80, 300 + i * 90)});
        sprite->setScale(0.3f + static_cast<float>(i) * 0.6f);
        sprite->run(forever(sequence(moveBy(0.7f, {37, 23}), rotateBy(0.5f, 15 * i), moveBy(0.4f, {-37, -23}))));
    }
    Node* veil = scene->add(ColorLayer::create(kWhite.withAlpha(90), {300, 200}), {.at = Vec2(150, 500)});
    veil->run(forever(sequence(moveBy(0.5f, {3.3f, 7.1f}), fadeOut(0.3f), fadeIn(0.3f))));
    scene->add(Sprite::create(file), {.at = Vec2(400, 800)})->setBlend(Blend::Additive);
    expectSamePixels(90);
}

TEST_F(RegionDrawing, DrawsOpaquePicturesAsItDrawsTranslucentOnes) {
    // A chequered picture shows any texel that lands elsewhere: over the whole screen, plain, tinted, fading and
    // upright.
    chequer("chequer.png");
    Sprite* background = scene->add(Sprite::create("chequer.png"), {.at = Vec2(visibleSize().width / 2, 500)});
    background->setScale(visibleSize().width / kSide);
    for (int i = 0; i < 3; ++i) {
        Sprite* sprite = scene->add(Sprite::create("chequer.png"), {.at = Vec2(120 + i * 150, 250 + i * 200)});
        sprite->setScale(1.5f + static_cast<float>(i) * 2.2f);
        sprite->run(forever(sequence(moveBy(0.6f, {29, 17}), rotateBy(0.4f, 20 + 35 * i), moveBy(0.5f, {-29, -17}))));
    }
    scene->add(Sprite::create("chequer.png"), {.at = Vec2(300, 900)})->setColor(Color{120, 220, 255});
    // Upright and a texel to a pixel, and then half a pixel off.
    Node* upright = scene->add(Sprite::create("chequer.png"), {.at = Vec2(200, 800)});
    upright->run(forever(sequence(moveBy(0.3f, {24, -8}), moveBy(0.2f, {0.5f, 0}), moveBy(0.3f, {-24.5f, 8}))));
    Sprite* fading = scene->add(Sprite::create("chequer.png"), {.at = Vec2(450, 700)});
    fading->setScale(4);
    fading->run(forever(sequence(fadeOut(0.4f), fadeIn(0.4f))));
    expectSamePixels(60);
}

TEST_F(RegionDrawing, FollowsWhatMovesByLessThanAPixelAFrame) {
    // Creeping, turning and shrinking slowly: across whole pixels, across the size at which a halved copy of the
    // picture is taken, and large enough to be filled in pieces.
    scene->add(ColorLayer::create(Color{40, 60, 80}, visibleSize()));
    chequer("creeping.png", 180);
    Sprite* creeping = scene->add(Sprite::create("creeping.png"), {.at = Vec2(150, 300)});
    creeping->setScale(4);
    creeping->run(forever(sequence(moveBy(1, {3.3f, 1.7f}), rotateBy(1, 4), moveBy(1, {-3.3f, -1.7f}))));
    Sprite* shrinking = scene->add(Sprite::create("creeping.png"), {.at = Vec2(400, 300)});
    shrinking->setScale(1.5f);
    shrinking->run(forever(sequence(scaleTo(1, 0.3f), scaleTo(1, 0.37f))));
    Sprite* large = scene->add(Sprite::create("creeping.png"), {.at = Vec2(320, 800)});
    large->setScale(36);
    large->run(forever(sequence(moveBy(1, {2.1f, 0.6f}), rotateBy(1, 1), moveBy(1, {-2.1f, -0.6f}))));
    expectSamePixels(120);
}

TEST_F(RegionDrawing, KeepsWhatLiesUnderTheChangesAsItChanges) {
    // The ground under a bobbing picture stays the same long enough to be kept aside; then it changes colour, gains a
    // picture below the one it had and loses it, each time for a frame, and at last moves for good.
    const std::string file = picture("square.png", 64, 64, Color{200, 120, 40, 180});
    Node* ground = scene->add(Node::create());
    ground->add(ColorLayer::create(Color{40, 60, 80}, visibleSize()));
    Sprite* under = ground->add(Sprite::create(file), {.at = Vec2(200, 400)});
    under->setScale(3);
    Sprite* bobbing = scene->add(Sprite::create(file), {.at = Vec2(220, 420)});
    bobbing->run(forever(sequence(moveBy(0.3f, {5.3f, 3.1f}), moveBy(0.3f, {-5.3f, -3.1f}))));
    expectSamePixels(45);

    under->setColor(Color{120, 220, 255});
    expectSamePixels(40);
    Sprite* below = ground->add(Sprite::create(file), -1);
    below->setPosition({180, 380});
    expectSamePixels(40);
    below->removeFromParent();
    expectSamePixels(40);
    under->run(forever(sequence(moveBy(0.4f, {-7.7f, 2.9f}), moveBy(0.4f, {7.7f, -2.9f}))));
    expectSamePixels(40);
}

} // namespace
} // namespace testing
} // namespace engine
