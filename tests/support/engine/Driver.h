#pragma once

#include "engine/Engine.h"

#include <map>

namespace engine::backend {
class Offscreen;
}

namespace engine::testing {

/// Plays the stage without a window, on a clock that moves only when told to. While it exists, a missing or malformed
/// resource fails the test, and sounds are noted instead of played.
class Driver {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit Driver(Size frame = View::kDefaultFrame);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Puts a new, empty scene on the stage.
    Scene* openScene();

    // Time.

    /// One frame of any length.
    void step(float seconds = kFrame);
    /// Has a function run after each frame that the stage has taken a step in.
    void afterEachFrame(std::function<void()> function) { mAfterEachFrame = std::move(function); }
    /// As many ordinary frames as make up the time.
    void advance(float seconds);
    /// Steps until the condition holds, and says whether it did within the limit.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& condition, float limitSeconds = 10);
    /// The same for what another thread brings about: the limit is real time, and hardly any game time passes.
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition);

    // Input, in the scene's coordinates. Each event is followed by a frame.

    void press(Vec2 point);
    void moveTo(Vec2 point);
    void release();
    void tap(Vec2 point);
    /// Taps the middle of a node, or of a menu's first item, as a finger would: whatever lies in front gets the touch.
    /// Fails the test when the node is null or not shown.
    void tap(const Node* node);
    void tap(std::string_view path);
    void drag(Vec2 from, Vec2 to, int steps = 6);
    void pressBack();

    // Looking.

    /// A node of the running scene by `Node::find`; null when there is none.
    template <typename T = Node>
    [[nodiscard]] T* find(std::string_view path) const {
        return runningScene() ? runningScene()->find<T>(path) : nullptr;
    }
    /// Every shown node of the running scene that is a `T`, from the back to the front.
    template <typename T = Node>
    [[nodiscard]] std::vector<T*> shown() const {
        std::vector<T*> found;
        for (Node* node : shownNodes()) {
            if (auto* typed = dynamic_cast<T*>(node))
                found.push_back(typed);
        }
        return found;
    }
    /// Whether some shown label's text holds this.
    [[nodiscard]] bool showsText(std::string_view text) const;
    /// The front-most shown sprite of that picture file; null when there is none.
    [[nodiscard]] Sprite* findPicture(std::string_view file) const;
    [[nodiscard]] static Vec2 middleOf(const Node* node);

    /// The screen as a window would show it, drawn at twice the size and then halved, since the software renderer does
    /// not filter. It is drawn in the same way as the window's, from what the last screenshot left.
    [[nodiscard]] Bitmap screenshot() const;
    void saveScreenshot(const std::string& path) const;
    /// The colour of the screen at a point.
    [[nodiscard]] Color colorAt(Vec2 point) const;

    // Listening.

    /// The effects played since the last `forgetSounds`, in order.
    [[nodiscard]] const std::vector<std::string>& sounds() const { return mHeard.effects; }
    [[nodiscard]] bool played(std::string_view file) const;
    void forgetSounds() { mHeard.effects.clear(); }
    /// The looping effects that have not been stopped.
    [[nodiscard]] std::vector<std::string> loopingSounds() const;
    /// The music that is playing; empty for none.
    [[nodiscard]] std::string music() const { return audio().isMusicPlaying() ? mHeard.music : ""; }

    /// Runs a function that is meant to meet bad resources, and gives their reports instead of failing.
    std::vector<std::string> collectBadResources(const std::function<void()>& function);

private:
    struct Heard {
        std::vector<std::string> effects;
        std::map<unsigned, std::string> looping;
        std::string music;
    };
    class Ear;

    static std::vector<Node*> shownNodes();
    static void failOnBadResources();

    Heard mHeard;
    Vec2 mFinger;
    std::function<void()> mAfterEachFrame;
    mutable std::unique_ptr<backend::Offscreen> mScreen;
};

} // namespace engine::testing
