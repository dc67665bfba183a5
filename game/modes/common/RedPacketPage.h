#pragma once

#include "engine/animation/Layout.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"

/// What a red packet holds.
struct PacketPrize {
    enum class Kind { Diamonds, MeteorRain, Prop };

    Kind kind = Kind::Diamonds;
    /// The amount of diamonds, or the prop from 1 to 4.
    int number = 0;

    friend bool operator==(const PacketPrize&, const PacketPrize&) = default;
};

/// Five red packets to pick one from. The page shows what it held, hands that over, and removes itself.
class RedPacketPage : public engine::ColorLayer {
public:
    /// Where the prize stands when it is handed over.
    static constexpr engine::Vec2 kPrizePlace{320, 558};

    /// What the mode decides. Neither function is called once the manager is gone.
    struct Rules {
        std::function<PacketPrize()> draw;
        std::function<void(PacketPrize)> grant;
        float propScale = 1;
        bool pickSounds = false;
    };

    /// Lays the page over the running scene.
    static RedPacketPage* open(engine::Node* manager, Rules rules);
    bool init(engine::Node* manager, Rules rules);

private:
    void invitePick();
    void buttonClick(engine::Button* packet);
    void reveal();
    [[nodiscard]] engine::Node* createCard(PacketPrize prize) const;
    void congratulate(PacketPrize prize);

    engine::Weak<engine::Node> mManager;
    Rules mRules;
    engine::Layout* mPackets = nullptr;
    bool mPickable = false;
};

/// One more claim in a count that stops at the last of the waits.
void countPacketClaim(int& claims);
