/*
 * Plays the reward effects: particle showers, sparkles, flying diamonds and labels that count up.
 * The three turnAddDiamond calls share flyDiamonds, which reports a running total at each arrival.
 * They differ in what that total does: without a counter it is added to the balance, with one it
 * merely moves the label, as the caller has credited the diamonds already. Choosing the wrong one
 * pays twice or not at all.
 */
#include "game/pages/PayScene.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr int kParticlesZ = 100, kSparkleZ = 10, kDiamondZ = 20, kSourceZ = 21;
constexpr int kMostDiamondsInFlight = 5;

struct Flight {
    const char* sourcePicture;
    float endScale;
    /// Told how many of the diamonds have arrived in all, after each arrival.
    std::function<void(int arrived)> onArrival;
};

/// Returns the source picture, which stays until the last diamond has arrived.
Node* flyDiamonds(Node* layer, int amount, Vec2 target, const Flight& flight) {
    // `amount` must be at least 1, because the arrival of the last diamond is what removes the
    // source.
    const int count = std::min(amount, kMostDiamondsInFlight);
    const Vec2 start = visibleCenter() + Vec2{0, 10};
    Node* source = layer->add(Sprite::create(flight.sourcePicture), {.at = start, .z = kSourceZ});
    for (int i = 0; i < count; ++i) {
        const bool isLast = i == count - 1;
        const auto arrive = [=, onArrival = flight.onArrival] {
            payScene().parShow(layer, kSparkleZ, target);
            kzMusic::playEffect("video/coinsin.mp3");
            // The last arrival reports the full amount and so makes up for the division: 23
            // diamonds in five flights report 4, 8, 12, 16 and 23.
            onArrival(isLast ? amount : amount / count * (i + 1));
            if (isLast)
                source->removeFromParent();
        };
        // Departures are 0.1 seconds apart and a flight takes one second, so five diamonds arrive
        // between 1.0 and 1.4 seconds after the start.
        layer->add(Sprite::create("animation/Start/image9.png"), {.at = start, .z = kDiamondZ})
            ->run(sequence(delay(0.1f * static_cast<float>(i)), moveTo(0.7f, target), scaleTo(0.3f, flight.endScale),
                           call(arrive), removeSelf()));
    }
    return source;
}

void flyToCounter(Node* layer, int amount, Weak<TextNode> counter, Vec2 target, float endScale) {
    const auto count = [amount, counter = std::move(counter)](int arrived) {
        // The balance includes the amount from the start, so the part still in the air is taken
        // off. With 120 in the balance and 20 in flight, the label shows 104, 108 and so on up to
        // 120. The weak reference covers a label that goes before the diamonds land.
        if (counter)
            counter->setNumber(gameData().diamondNum - amount + arrived);
    };
    flyDiamonds(layer, amount, target, {"animation/Shop/2.png", endScale, count});
}

} // namespace

PayScene* PayScene::getInstance() {
    static PayScene pages;
    return &pages;
}

void PayScene::diamondRain(Node* layer) {
    addDiamondPlist(layer, kParticlesZ);
}

void PayScene::addDiamondPlist(Node* layer, int z) {
    layer->add(Particles::create("lizi/zuanshiyu.plist"),
               {.at = Vec2{visibleCenter().x, visibleSize().height}, .z = z});
}

void PayScene::yanhua(Node* layer) {
    layer->add(Particles::create("lizi/yanhua.plist"), {.at = visibleCenter() + Vec2{0, 20}, .z = kParticlesZ});
}

void PayScene::parShow(Node* layer, int z, Vec2 point) {
    Layout* sparkle = layer->add(Layout::create("animation/prop_skill_paint.csb"), {.at = point, .z = z});
    sparkle->setScale(0.5f);
    sparkle->playAndRemove("change");
    if (Node* flash = sparkle->child("skill2_bai"))
        flash->setVisible(false);
}

void PayScene::turnAddDiamond(Node* layer, int amount, Vec2 target) {
    // Adds the difference from what was credited before. The shared count is common to the copies
    // of this function, so arrivals and leaving can't pay the same diamonds twice: if the layer
    // goes after 8 of 23, leaving adds 15.
    const auto creditUpTo = [credited = std::make_shared<int>(0)](int arrived) {
        gameData().diamondNum += arrived - std::exchange(*credited, arrived);
    };
    // The source leaves with the last diamond or with the layer, and either way the whole amount is then the player's.
    flyDiamonds(layer, amount, target, {"animation/Shop/4.png", 1, creditUpTo})->whenLeaving([=] {
        creditUpTo(amount);
        gameData().dataSave();
    });
    gameData().dataSave();
}

void PayScene::turnAddDiamond(Node* layer, int amount, CharMapLabel* counter, Vec2 target) {
    flyToCounter(layer, amount, counter, target, 0.7f);
}

void PayScene::turnAddDiamond(Node* layer, int amount, BitmapLabel* counter, Vec2 target) {
    flyToCounter(layer, amount, counter, target, 1);
}

// Starts from the first step, not from the number on show. With 23 in 10 steps it shows 2, 4 and
// so on to 18, then 23; with 3 in 10 it takes three steps. A value below 1 gives no steps and
// leaves the label as it is.
void PayScene::fontAddMotion(TextNode* label, int value, int steps) {
    const int count = std::min(value, steps);
    std::vector<Action> counting;
    for (int i = 1; i <= count; ++i) {
        const int shown = i == count ? value : value / count * i;
        counting.push_back(sequence(call([=] { label->setNumber(shown); }), delay(0.05f)));
    }
    label->run(sequence(std::move(counting)));
}
