/*
 * Drives the global stage from a test, frame by frame. Input methods hand the stage one event and
 * then step a frame, so what it causes can be looked at once they return; the queries walk the
 * visible nodes of the running scene. The constructor takes over the stage's view, the speaker and
 * the handler for bad resources, and the destructor clears them for the whole process, so two
 * drivers must not overlap.
 */
#include "tests/support/engine/Driver.h"

#include "engine/backend/Offscreen.h"
#include "engine/backend/Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine::testing {
namespace {

// Goes depth first, a parent before its children, and an invisible node leaves out everything
// below it. Callers rely on this order: later entries lie nearer the front.
void collectShown(Node* node, std::vector<Node*>& nodes) {
    if (!node || !node->isVisible())
        return;
    nodes.push_back(node);
    for (const Ref<Node>& child : node->children())
        collectShown(child.get(), nodes);
}

} // namespace

// Writes into the driver's own record. A looping effect goes both into the list of played effects
// and under its id, where it stays until it is stopped; a one-shot effect goes into the list
// alone.
class Driver::Ear final : public Speaker {
public:
    explicit Ear(Heard& heard) : mHeard(heard) {}

    void loadEffect(const std::string& /*file*/) override {}
    void playEffect(unsigned id, const std::string& file, bool loop) override {
        mHeard.effects.push_back(file);
        if (loop)
            mHeard.looping[id] = file;
    }
    void stopEffect(unsigned id) override { mHeard.looping.erase(id); }
    void stopAllEffects() override { mHeard.looping.clear(); }

    void playMusic(const std::string& file, bool /*loop*/) override { mHeard.music = file; }
    void setMusicPaused(bool /*paused*/) override {}
    void stopMusic() override { mHeard.music.clear(); }
    [[nodiscard]] bool hasMusicEnded() const override { return false; }

private:
    Heard& mHeard;
};

Driver::Driver(Size frame) {
    stage().setView(View("test", frame));
    audio().setSpeaker(std::make_unique<Ear>(mHeard));
    failOnBadResources();
}

Driver::~Driver() {
    // The scene goes first, while the ear and the failing handler are still there for whatever its
    // nodes do on the way out.
    stage().clear();
    audio().setSpeaker(nullptr);
    observeBadResources(nullptr);
}

void Driver::failOnBadResources() {
    observeBadResources([](const std::string& report) { ADD_FAILURE() << report; });
}

std::vector<std::string> Driver::collectBadResources(const std::function<void()>& function) {
    std::vector<std::string> reports;
    observeBadResources([&reports](const std::string& report) { reports.push_back(report); });
    function();
    // The collecting handler refers to a local list, so it has to be replaced before this returns.
    failOnBadResources();
    return reports;
}

Scene* Driver::openScene() {
    stage().replaceScene(Scene::create());
    step(0);
    return runningScene();
}

void Driver::step(float seconds) {
    if (!stage().isFrameLoopRunning())
        return;
    stage().advance(seconds);
    if (mAfterEachFrame)
        mAfterEachFrame();
}

void Driver::advance(float seconds) {
    // Rounds to the nearest whole frame: 0.1 s makes 6 frames, while 0.005 s is 0.3 of a frame and
    // makes none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames)
        step();
}

bool Driver::advanceUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is asked before the first frame, so one that already holds costs no time. When
    // it ends the loop it is asked once more for the result, so it must bear being called twice in
    // a row.
    for (long frames = std::lround(limitSeconds / kFrame); frames > 0 && !condition(); --frames)
        step();
    return condition();
}

bool Driver::waitFor(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // Gives the other thread a chance to run, then lets the stage take in its result with a
        // frame of no length.
        std::this_thread::yield();
        step(0);
    }
    return true;
}

void Driver::press(Vec2 point) {
    // The point is remembered because a release has none of its own: the touch ends where the
    // finger was last put.
    stage().touch(TouchPhase::Began, mFinger = point);
    step();
}

void Driver::moveTo(Vec2 point) {
    stage().touch(TouchPhase::Moved, mFinger = point);
    step();
}

void Driver::release() {
    stage().touch(TouchPhase::Ended, mFinger);
    step();
}

void Driver::tap(Vec2 point) {
    press(point);
    release();
}

void Driver::tap(const Node* node) {
    ASSERT_NE(node, nullptr) << "there is nothing to tap";
    ASSERT_TRUE(node->isShown()) << '"' << node->name() << "\" is not shown";
    const bool isMenu = dynamic_cast<const Menu*>(node) && !node->children().empty();
    tap(middleOf(isMenu ? node->children().front().get() : node));
}

void Driver::tap(std::string_view path) {
    // A failure inside the tap then names the path that was looked for.
    SCOPED_TRACE(std::string(path));
    tap(find(path));
}

void Driver::drag(Vec2 from, Vec2 to, int steps) {
    press(from);
    // With 6 steps the fractions run from 1/6 to 1, so the last move is at the end point itself
    // before the finger lifts. With no steps it lifts where it was pressed.
    for (int i = 1; i <= steps; ++i)
        moveTo(mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    release();
}

void Driver::pressBack() {
    stage().releaseKey(Key::Back);
    step();
}

std::vector<Node*> Driver::shownNodes() {
    std::vector<Node*> nodes;
    collectShown(runningScene(), nodes);
    return nodes;
}

bool Driver::showsText(std::string_view text) const {
    return std::ranges::any_of(shown<TextNode>(),
                               [text](const TextNode* label) { return label->text().find(text) != std::string::npos; });
}

Sprite* Driver::findPicture(std::string_view file) const {
    const std::vector<Sprite*> sprites = shown<Sprite>();
    // The nodes come from back to front, so the search runs backwards to meet the front-most
    // first.
    const auto found = std::ranges::find(sprites.rbegin(), sprites.rend(), file, &Sprite::picture);
    return found == sprites.rend() ? nullptr : *found;
}

Vec2 Driver::middleOf(const Node* node) {
    return node->toWorld(node->size().center());
}

Bitmap Driver::screenshot() const {
    constexpr int kDensity = 2;
    DrawList list;
    stage().render(list);
    // The screen is kept between calls, and made anew only when the visible size has changed.
    if (!mScreen || mScreen->design() != visibleSize())
        mScreen = std::make_unique<backend::Offscreen>(visibleSize(), kDensity);
    mScreen->draw(list);
    return backend::halved(mScreen->picture());
}

void Driver::saveScreenshot(const std::string& path) const {
    EXPECT_TRUE(backend::savePng(screenshot(), path)) << path;
}

Color Driver::colorAt(Vec2 point) const {
    const Bitmap screen = screenshot();
    // Points count upwards from the bottom and rows downwards from the top: on a screen 100 high,
    // a y of 0.5 is row 99. This needs the one pixel per unit that halving the double-density
    // picture gives.
    const int row = screen.height - 1 - static_cast<int>(point.y);
    return screen.pixels.at(row * screen.width + static_cast<int>(point.x));
}

bool Driver::played(std::string_view file) const {
    return std::ranges::count(sounds(), file) > 0;
}

std::vector<std::string> Driver::loopingSounds() const {
    std::vector<std::string> files;
    for (const auto& [id, file] : mHeard.looping)
        files.push_back(file);
    return files;
}

} // namespace engine::testing
