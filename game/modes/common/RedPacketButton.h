#pragma once

#include "engine/graphics/Label.h"
#include "engine/widgets/Menu.h"

/// The red packet "hongbaomenu" beside a board, with its clock and the tip for a player who comes too early.
/// Its nodes are children of the manager, and it lives as one of the manager's members.
class RedPacketButton {
public:
    static constexpr int kZ = 1;

    /// How the modes' packets differ.
    struct Style {
        engine::Vec2 place;
        std::string clockName = "hongbaofnt";
        engine::Color clockColor = engine::kWhite;
        /// A packet that is ready shakes once and gets a hand, this far from its clock; without one it sways for ever.
        std::optional<engine::Vec2> handOffset;
        int handZ = kZ;
        engine::Vec2 tipPlace;
        float tipSize = 30;
    };

    /// `seconds` is the mode's saved clock.
    RedPacketButton(engine::Node* manager, Style style, int& seconds, std::function<void()> pressed);

    [[nodiscard]] engine::Menu* menu() const { return mMenu; }
    [[nodiscard]] bool isReady() const { return mSeconds == 0 && !mClock->isVisible(); }

    /// One second of the clock.
    void tick();
    void shake() const;
    /// Says for two seconds that it is too early.
    void showTip() const;
    /// Takes the hand away, or ends the swaying.
    void stopBeckoning() const;
    /// Sets the wait that follows the packets claimed so far, and saves.
    void rewind();
    void showClock(bool shown) const { mClock->setVisible(shown); }

private:
    void beckon() const;

    engine::Node* mManager;
    Style mStyle;
    int& mSeconds;
    engine::Menu* mMenu;
    engine::Label* mClock;
    engine::Label* mTip;
};
