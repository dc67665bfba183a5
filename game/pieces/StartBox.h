#pragma once

#include "engine/scene/Node.h"

/// One block of the tap-group boards, with a normal and a highlighted look. Fading it fades both.
class StartBox : public engine::Node {
public:
    /// Here the colours are numbered from 1.
    static StartBox* createBox(int colour) { return engine::make<StartBox>(colour); }
    bool init(int colour);

    [[nodiscard]] int colour() const { return mColour; }
    [[nodiscard]] bool isHighlighted() const { return mHighlighted; }

    /// Shows the normal look.
    void setBox1() { setHighlighted(false); }
    /// Shows the highlighted look.
    void setBox2() { setHighlighted(true); }

private:
    void setHighlighted(bool highlighted);

    int mColour = 0;
    bool mHighlighted = false;
};
