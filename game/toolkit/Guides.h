#pragma once

// What the tutorials speak and point with.

#include "engine/scene/Node.h"

#include <string>
#include <vector>

/// A hand that keeps tapping on the node's position.
class handNode : public engine::Node {
public:
    static handNode* create() { return engine::make<handNode>(); }
    bool init();
};

namespace kz {

/// The size that the guides usually speak in.
constexpr float kGuideFontSize = 30;

/// The mascot with a speech panel that holds one line for each text key. `showTip` adds the hint to tap.
engine::Node* guidePerson(const std::vector<std::string>& keys, float fontSize, bool showTip);

/// The same with the plainer second panel.
engine::Node* guideHok(const std::vector<std::string>& keys, float fontSize, bool showTip);

} // namespace kz
