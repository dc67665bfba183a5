/*
 * Checks what nodes paint, mostly by two measures: the colour at a point, and the summed area of
 * the polygons that the stage renders into a draw list. Tests place nodes on the fixture's scene,
 * advance the clock where an action has to run, and compare with areas worked out by hand. The
 * later ones turn to label sizes, particles, the life of cached textures, and resources that are
 * missing or broken.
 */
#include "tests/engine/EngineTest.h"

namespace engine::testing {
namespace {

class Drawing : public EngineTest {
protected:
    /// How much of the scene is painted, counting overlaps twice.
    static float paintedArea() {
        DrawList list;
        stage().render(list);
        float area = 0;
        list.forEachPolygon([&area](const Material&, std::span<const Vertex> corners) {
            // Splits the polygon into a fan of triangles from its first corner, which is right for
            // convex shapes. A square of 100 gives two triangles of 5000 each. The absolute value
            // makes the direction of the corners irrelevant.
            for (std::size_t i = 2; i < corners.size(); ++i) {
                const Vec2 a = corners[i - 1].position - corners[0].position,
                           b = corners[i].position - corners[0].position;
                area += std::abs(a.x * b.y - a.y * b.x) / 2;
            }
        });
        return area;
    }
};

TEST_F(Drawing, OrderIsByZThenArrivalWithNegativeBehindTheParent) {
    Node* parent = scene->add(ColorLayer::create(kRed, {100, 100}));
    // Larger than its parent and behind it, so it shows at (150, 150) but not at (50, 50).
    parent->add(ColorLayer::create(kWhite, {200, 200}), -1);
    parent->add(ColorLayer::create(kWhite, {20, 20}));
    parent->add(ColorLayer::create(kYellow, {20, 20}));
    EXPECT_EQ(colorAt({10, 10}), kYellow);
    EXPECT_EQ(colorAt({50, 50}), kRed);
    EXPECT_EQ(colorAt({150, 150}), kWhite);

    // Opacity stays with the parent until cascading is switched on. After that the children vanish
    // too, and the black behind everything is left.
    parent->setOpacity(0);
    EXPECT_EQ(colorAt({10, 10}), kYellow);
    parent->setCascadesOpacity(true);
    EXPECT_EQ(colorAt({10, 10}), kBlack);
}

TEST_F(Drawing, RotationIsClockwiseAndALayerTurnsAboutItsMiddle) {
    Node* layer = scene->add(ColorLayer::create(kRed, {100, 100}), {.at = Vec2(200, 200)});
    layer->setRotation(90);
    // The point lies 50 above the middle (250, 250), and a clockwise quarter turn takes it 50 to
    // the right of it. A turn about the corner would put it elsewhere.
    EXPECT_LT((layer->toWorld({50, 100}) - Vec2(300, 250)).length(), 0.01f);
    // A scale of zero cannot be inverted, so the hit test has to answer no instead of mapping the
    // point back.
    layer->setScale(0);
    EXPECT_FALSE(layer->covers({250, 250}));
}

TEST_F(Drawing, AStencilClipsByItsShapesEvenWhenTheyAreClearOrOverlap) {
    Node* stencil = Node::create();
    stencil->add(DrawNode::createRect({{50, 50}, {100, 100}}, kClear));
    stencil->add(Sprite::create(picture("hole.png", 100, 100)), {.at = Vec2(150, 150)});
    // The stencil is two squares of 10000 that share 50 by 50, so it covers 20000 - 2500 = 17500,
    // and 90000 - 17500 = 72500 is left outside. As overlaps count twice in the painted area, the
    // sum also shows that no piece is drawn double. The probe at (120, 120) lies in the shared
    // part.
    for (const auto& [keep, area] : {std::pair(ClipNode::Keep::Inside, 17500), {ClipNode::Keep::Outside, 72500}}) {
        scene->removeAllChildren();
        scene->add(ClipNode::create(stencil, keep))->add(ColorLayer::create(kWhite, {300, 300}));
        EXPECT_NEAR(paintedArea(), area, 1);
        EXPECT_EQ(colorAt({120, 120}) == kWhite, keep == ClipNode::Keep::Inside);
    }
}

TEST_F(Drawing, ProgressShowsItsShare) {
    Node* ring =
        scene->add(Progress::create(picture("ring.png", 100, 100), Progress::Shape::Radial), {.at = Vec2(50, 50)});
    ring->run(progressTo(1, 75));
    advance(1);
    EXPECT_NEAR(paintedArea(), 7500, 1);
    // The ring fills clockwise from the top, so at 75 percent the upper left quarter is the one
    // still empty.
    EXPECT_EQ(colorAt({25, 75}), kBlack);

    ring->removeFromParent();
    scene->add(Progress::create("ring.png", Progress::Shape::Bar), {.at = Vec2(50, 50)})->setPercent(30);
    EXPECT_NEAR(paintedArea(), 3000, 1);
    // A bar of 30 percent fills from the left, up to x = 30.
    EXPECT_EQ(colorAt({10, 50}), kRed);
}

TEST_F(Drawing, ARippleBendsWithoutTearingAndAStillSceneGivesTheSameFrame) {
    GridNode* grid = scene->add(GridNode::create());
    grid->add(ColorLayer::create(kRed, {400, 400}));
    DrawList flat, bent, after;
    stage().render(flat);
    // The second ripple, with empty settings, ends at 0.7 seconds. The frame at 0.25 falls within
    // the first, the one at 1.25 after both.
    grid->run(sequence(ripple(0.6f, {35, 25, {200, 200}, 150, 3, 40}), ripple(0.1f, {})));
    advance(0.25f);
    stage().render(bent);
    EXPECT_FALSE(bent == flat);
    // Gaps or folds between the grid's pieces would change the sum of 400 * 400.
    EXPECT_NEAR(paintedArea(), 160000, 200);
    advance(1);
    stage().render(after);
    EXPECT_TRUE(after == flat);
}

TEST_F(Drawing, GlyphLabelsHaveTheirSizeAtOnce) {
    picture("digits.png", 100, 20);
    // The "x" takes no room: three digits of 10 make 30.
    EXPECT_EQ(CharMapLabel::create("12x3", "digits.png", {10, 20})->size(), Size(30, 20));
    EXPECT_EQ(CharMapLabel::create("123", "digits.png", {})->size(), Size());
    file("font.fnt", R"({"picture": "digits.png", "height": 20, "glyphs": "+1", "widths": [12, 7]})");
    // One "+" of 12 and two "1" of 7 make 26.
    EXPECT_EQ(BitmapLabel::create("+11", "font.fnt")->size(), Size(26, 20));
}

TEST_F(Drawing, ParticlesLeaveTheGamesDrawsAloneAndRemoveThemselves) {
    picture("spark.png", 8, 8);
    file("burst.plist", "<plist><dict><key>textureFileName</key><string>spark.png</string>"
                        "<key>count</key><integer>12</integer><key>life</key><real>0.5</real></dict></plist>");
    // The same seed is set twice, so the draw at the end equals the first one only if the
    // particles took nothing from std::rand in between.
    std::srand(1);
    const int firstDraw = std::rand();
    std::srand(1);
    const Weak<Particles> burst = scene->add(Particles::create("burst.plist"), {.at = visibleCenter()});
    advance(0.2f);
    EXPECT_EQ(burst->particleCount(), 12U);
    // Each particle covers 20 by 20, although its picture is 8 by 8.
    EXPECT_NEAR(paintedArea(), 12 * 20 * 20, 1);
    advance(0.5f);
    EXPECT_FALSE(burst);
    EXPECT_EQ(std::rand(), firstDraw);
}

TEST_F(Drawing, APurgeSparesTexturesInUseOrLatelyUsed) {
    // Only a weak pointer is kept, so the cache alone decides how long this texture lives.
    const std::weak_ptr<Texture> idle = loadTexture(picture("idle.png", 4, 4));
    const Ref<Texture> held = loadTexture(picture("held.png", 4, 4));
    dropUnusedTextures();
    EXPECT_FALSE(idle.expired());
    // Repeats far more often than needed for one purge, so the test does not fix how many an idle
    // texture survives.
    for (int purge = 0; purge < 100; ++purge)
        dropUnusedTextures();
    EXPECT_TRUE(idle.expired());
    EXPECT_EQ(loadTexture("held.png"), held);
}

TEST_F(Drawing, BadResourcesAreReportedByNameAndDrawNothing) {
    const std::string whole = files::read(picture("whole.png", 64, 64)).value_or("");
    EXPECT_NE(Texture::fromBytes(whole), nullptr);
    // Tries each cut of the file, from no bytes to one byte short, and none may give a texture.
    for (std::size_t length = 0; length < whole.size(); ++length)
        ASSERT_EQ(Texture::fromBytes(whole.substr(0, length)), nullptr) << length;
    EXPECT_EQ(Texture::fromBytes("<html>"), nullptr);

    const auto reports = collectBadResources([this] {
        scene->add(Sprite::create("missing.png"));
        scene->add(Layout::create(file("broken.csb", "{")));
        scene->add(Particles::create("missing.plist"));
        audio().playEffect("missing.mp3");
        advance(0.1f);
    });
    // One report for each of the four, in the order of the calls, and none added by the frames
    // drawn since.
    ASSERT_EQ(reports.size(), 4U);
    EXPECT_NE(reports[1].find("broken.csb"), std::string::npos);
    EXPECT_EQ(paintedArea(), 0);
}

} // namespace
} // namespace engine::testing
