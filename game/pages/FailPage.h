#pragma once

#include "engine/animation/Layout.h"
#include "engine/scene/Layer.h"
#include "game/toolkit/Screen.h"

#include <functional>

/// The page over a lost game, in its two forms. Both sell another chance for diamonds or for a video.
class FailPage : public engine::ColorLayer {
public:
    static constexpr const char* kName = "faildlayer";
    static constexpr int kRevivePrice = 10;
    static constexpr int kLightDimming = 178;

    /// The ordinary page only reports its two offers. Its screen closes it, and binds "cha" and "Button_1".
    struct Offers {
        int dimming = kz::kPageDimming;
        std::function<void(FailPage*)> diamonds;
        std::function<void(FailPage*)> video;
    };

    /// The alternative page, whose buttons appear one after another, closes itself before it calls any of these.
    struct Outcomes {
        /// The player gives up, and the main menu follows.
        std::function<void()> recordScore;
        std::function<void()> revive;
        std::function<void()> restart;
        bool buttonsRelaxOnMove = false;
    };

    static FailPage* open(const Offers& offers);
    static FailPage* openAlternative(const Outcomes& outcomes);

    /// Takes the price of a revive, if the player has that many diamonds.
    [[nodiscard]] static bool payForRevive();

    bool init(int dimming, const std::string& layoutFile);

    [[nodiscard]] engine::Layout* layout() const { return mLayout; }

    /// Plays the revive video, unless it is playing already. Its success closes the page and calls `revive`.
    /// Once the page is gone, the result does nothing.
    void reviveByVideo(std::function<void()> revive, std::function<void()> failure = {});

private:
    static FailPage* addToScene(int dimming, const std::string& layoutFile);
    void pointAt(engine::Node* button);
    void bindAlternativeButtons(const Outcomes& outcomes);
    void revealAlternativeButtons();

    engine::Layout* mLayout = nullptr;
    bool mVideoPending = false;
};

/// Shows a button with a quick pop.
void menuMotion(engine::Node* node);

/// A picture that turns slowly for ever, behind the figure of a page.
void addTurningPicture(engine::Node* page, const std::string& file, engine::Vec2 position);

/// The dejected mascot above a ribbon at `centre`, which carries the picture `title`.
void addDefeatScene(engine::Node* page, engine::Vec2 centre, const std::string& title = "animation/Fail/yxjs_Z.png");
