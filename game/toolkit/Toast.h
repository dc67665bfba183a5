#pragma once

#include "engine/scene/Node.h"

#include <string>

/// A short message that rises to the middle of the screen, stays a moment and removes itself.
///
///     Toast::makeText("diamondless")->show();
class Toast : public engine::Node {
public:
    static constexpr int kShort = 0;
    static constexpr int kLong = 1;

    /// Adds a hidden toast with the text of `key` to `scene`, or to the running scene.
    static Toast* makeText(engine::Node* scene, const std::string& key, int duration = kShort);
    static Toast* makeText(const std::string& key, int duration = kShort);

    bool init(const std::string& key, int duration) { return initWithText(key, duration); }
    bool initWithText(const std::string& key, int duration);
    void show();

private:
    float mHoldSeconds = 0;
};
