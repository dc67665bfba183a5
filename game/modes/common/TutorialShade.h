#pragma once

#include "engine/scene/Layer.h"

#include <functional>
#include <string>
#include <vector>

/// A step of a tutorial: the screen is dark but for what the player shall touch. It blocks no touch.
class TutorialShade : public engine::Layer {
public:
    static constexpr const char* kName = "bclayer";

    /// Lays a new shade over the running scene.
    static TutorialShade* open();
    /// The one on the running scene; null when there is none.
    [[nodiscard]] static TutorialShade* current();

    bool init();

    /// Leaves the screen bright where `shape`, placed in the scene's coordinates, would be drawn.
    void cutOut(engine::Node* shape) { mHoles->add(shape); }
    /// A hand that shows a drag again and again.
    void addDraggingHand(engine::Vec2 from, engine::Vec2 to);
    /// The mascot, who says the texts of these keys.
    void addGuide(const std::vector<std::string>& keys, engine::Vec2 position, bool showTip = false);
    /// The button removes the shade and then calls `skip`.
    void addSkipButton(engine::Vec2 position, std::function<void()> skip, int z = 0);

private:
    engine::Node* mHoles = nullptr;
};

/// The two titles of a tutorial.
enum class GuideTip { Opening = 1, Closing = 2 };

/// The opening title's words stand this far left of its picture's middle.
constexpr float kOpeningTipShift = 45;

[[nodiscard]] const char* guideTipPicture(GuideTip tip);

/// How a title comes and goes: the seconds that it takes to rise and to fade, before it swells, and after; how far it
/// rises, and whether it fades in as it does.
struct GuideTipPace {
    float glide = 0.3f;
    float wait = 0.2f;
    float hold = 0.5f;
    float rise = 60;
    bool fadesIn = true;
};

/// Shows a title that rises from `start`, stays a moment and removes itself.
void showGuideTip(engine::Node* parent, GuideTip tip, engine::Vec2 start, const GuideTipPace& pace = {}, int z = 4);
