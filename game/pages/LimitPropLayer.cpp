/*
 * Lays a dimmed offer over its parent and pays out a prop once the video has been watched. The
 * prop is drawn by weight from gameData().limitGift, added to its counter and then shown through
 * PayScene.
 */
#include "game/pages/LimitPropLayer.h"

#include "game/pages/PageParts.h"
#include "game/pages/PayScene.h"
#include "game/pages/WeightedDraw.h"
#include "game/toolkit/Toolkit.h"

#include <numeric>

using namespace engine;
using namespace pages;

bool LimitPropLayer::init() {
    add(ColorLayer::create(kBlack.withAlpha(kz::kPageDimming)), 1);
    Logic::addLayerEventer(this);
    initLayer();
    return true;
}

void LimitPropLayer::initLayer() {
    Layout* layout = addCentered(this, "limithblayer.csb", {.z = 2});
    layout->play("drop");
    layout->run(after(1.5f, [layout] { layout->loop("action"); }));
    layout->find("light")->run(forever(rotateBy(4, 180)));

    const auto reward = [self = Weak(this)] {
        getReward();
        if (self)
            self->removeFromParent();
    };
    const Button* claim = kz::FW(layout, "Button_lq", [reward] { Logic::openVideo("dj_mfzs", reward); });
    chooseVideoCaption(claim, "btn_mfhd", "btn_lqjl");
    kz::FW(layout, "Button_cha", [this] { removeFromParent(); });
}

void LimitPropLayer::getReward() {
    const LimitGift& gift = gameData().limitGift;
    const int total = std::reduce(gift.weights.begin(), gift.weights.end());
    // Weights of 1 and 3 give a total of 4 and a draw from 0 to 3. With no weight at all there is
    // nothing to draw from, so the first prop is taken.
    const std::size_t index = total > 0 ? indexByWeight(gift.weights, kz::randomBelow(total)) : 0;
    // Three numberings meet here: the first prop has the id kFirstPropId, the counter 0 and the
    // reward type 1.
    const int counter = gift.props.at(index) - LimitGift::kFirstPropId;
    gameData().changeLimitPropNum(counter, gift.counts.at(index));
    payScene().getReward(counter + 1, gift.counts.at(index));
}
