/*
 * The flight is a chain of actions on the prize's own sprite, while the credit hangs on that
 * sprite's leaving, which the end of the chain and an early teardown both bring about.
 */
#include "game/modes/common/PrizeFlight.h"

#include "game/pages/PayScene.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

void flyPrize(Node* manager, const PrizeFlight& flight, std::function<void()> credit, std::function<void()> shown) {
    constexpr float kFlight = 0.7f, kSettling = 0.3f;
    Sprite* prize = manager->add(Sprite::create(flight.picture), {.at = flight.from, .z = flight.z});
    prize->setScale(flight.startScale);
    prize->whenLeaving([credit = std::move(credit)] {
        credit();
        gameData().dataSave();
    });
    // Holds a copy of `flight`, as it runs a second after this function has returned.
    const auto sparkle = [manager, flight] {
        payScene().parShow(manager, 10, flight.to);
        if (flight.sounds)
            kzMusic::playEffect("video/coinsin.mp3");
    };
    // The sprite leaves before the two calls, so `shown` reads data that already includes the
    // prize.
    prize->run(sequence(together(moveTo(kFlight, flight.to), scaleTo(kFlight, flight.arrivalScale)),
                        scaleTo(kSettling, flight.endScale), removeSelf(), call(sparkle), call(std::move(shown))));
}

std::string propIcon(int number) {
    return kzTTFLabel::getNameByInt("animation/Start/%d.png", number);
}
