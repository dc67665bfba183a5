/*
 * Builds the nodes of the fill-up board: blocks, prop figures, clear effects and score pop-ups.
 * Colours count from 1 and props from 0, and each picks its row from a constant table by that
 * number. The nodes come back without a parent, so the caller places them. The effects already
 * carry the actions that play them and then remove them, which is why nobody has to keep a pointer
 * to them.
 */
#include "game/modes/tapgroup/FillUpArt.h"

#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace fillup {
namespace {

/// What a colour is called in each family of files and animations.
struct ColourNames {
    const char *digits, *clear, *beam, *recolour;
};

// Row n - 1 belongs to colour n. The families disagree on names: colour 3 has purple digits but
// the blue beam, and colour 5 the reverse, so no column can stand in for another.
constexpr std::array<ColourNames, kColours> kColourNames{{
    {"pink", "red", "red", "gq_hong"},
    {"yellow", "yellow", "yellow", "gq_huang"},
    {"purple", "purple", "blue", "gq_lan"},
    {"green", "green", "green", "gq_lv"},
    {"blue", "blue", "purple", "gq_zi"},
}};

struct PropLook {
    const char* file;
    float scaleOnBoard;
};

constexpr std::array<PropLook, 3> kPropLooks{{
    {"animation/spine/FillUpSpine/mofb_export/mofb.json", 0.9f},
    {"animation/spine/FillUpSpine/chongp_export/chongp.json", 0.75f},
    {"animation/spine/FillUpSpine/rans_export/rans.json", 0.8f},
}};

// A colour of 0 or one past the table makes at() throw, so an empty cell's value must not get
// here.
const ColourNames& namesOf(int colour) {
    return kColourNames.at(colour - 1);
}

const PropLook& lookOf(Prop prop) {
    return kPropLooks.at(static_cast<std::size_t>(prop));
}

Skeleton* createProp(Prop prop, float scale) {
    Skeleton* figure = Skeleton::create(lookOf(prop).file, scale);
    figure->setAnimation(0, "cx", Playback::Once);
    figure->addAnimation(0, "stand", Playback::Loop);
    return figure;
}

// The node leaves after `seconds`, whether or not the animation has ended by then.
Node* playFor(float seconds, Skeleton* effect, const std::string& animation, int track = 0) {
    effect->setAnimation(track, animation, Playback::Once);
    effect->run(sequence(delay(seconds), removeSelf()));
    return effect;
}

// The sign and the factor become children of the label, in its own coordinates. The factor is
// added last and lies furthest right; keepOnScreen() measures the pop-up's right end by the last
// child.
void addMultiplier(Node* label, int multiple, const std::string& colourName, const std::string& digits) {
    constexpr float kScale = 0.6f;
    Node* sign = label->add(Sprite::create("ziti/fillup/cha/x_" + colourName + ".png"));
    Node* factor = label->add(kzAtlasLabel::createWithInt(multiple, digits));
    sign->setPosition({label->size().width + sign->size().width * kScale - 3, 0});
    factor->setPosition(sign->position() + Vec2{(sign->size().width + factor->size().width) / 2 * kScale, 2});
    for (Node* part : {sign, factor}) {
        part->setScale(kScale);
        part->setAnchor({0.5f, 0});
    }
}

} // namespace

Vec2 ringCenter() {
    return kz::posChange({99, 1037});
}

Sprite* createBlock(int colour) {
    return Sprite::create(kzTTFLabel::getNameByInt("animation/jixian/box%d-01.png", colour));
}

Skeleton* createPropBlock(Prop prop) {
    return createProp(prop, lookOf(prop).scaleOnBoard);
}

Skeleton* createPropPreview(Prop prop) {
    return createProp(prop, 1);
}

Action bounce() {
    constexpr float kBeat = 0.1f;
    return sequence(scaleTo(kBeat, 1.05f, 0.85f), scaleTo(kBeat, 0.95f, 1.05f), scaleTo(kBeat, 1.02f, 0.9f),
                    scaleTo(kBeat, 1));
}

const char* beamName(int colour) {
    return namesOf(colour).beam;
}

Node* createClearEffect(int colour) {
    const std::string name = namesOf(colour).clear;
    return playFor(0.4f, Skeleton::create("xc/" + name + ".json", 1.5f), name, 1);
}

Node* createRecolourEffect(int colour) {
    return playFor(1, Skeleton::create("FillUpSpine/gq_export/gq.json"), namesOf(colour).recolour);
}

Node* createReshuffleFlash() {
    Sprite* flash = Sprite::create("animation/daoju_images/skill2_bai.png");
    flash->setScale(1.6f);
    flash->run(sequence(delay(0.1f), scaleTo(0.1f, 0), removeSelf()));
    return flash;
}

Node* createCrossBlast() {
    return playFor(1, Skeleton::create("FillUpSpine/shizx_export/shizx.json"), "shizx");
}

// `points` is the total with the multiplier in it, so it is divided again for display: 300 at 2
// reads 150 and x2. `multiple` must not be zero.
Node* createScorePopUp(int points, int colour, int multiple, float rise) {
    const std::string name = namesOf(colour).digits;
    const std::string digits = "ziti/fillup/score_" + name + ".png";
    Node* label = kzAtlasLabel::createWithInt(points / multiple, digits);
    // Lets the sign and the factor fade together with the digits.
    label->setCascadesOpacity(true);
    if (multiple > 1)
        addMultiplier(label, multiple, name, digits);
    label->run(sequence(scaleTo(0.3f, kPopUpSwell), scaleTo(0.2f, 0.9f), scaleTo(0.1f, 1), delay(0.3f),
                        moveBy(0.5f, {0, rise}), removeSelf()));
    // Runs beside the sequence above, whose first four steps take 0.9 seconds. Fade and rise thus
    // start together, and both end at 1.4 seconds.
    label->run(sequence(delay(0.9f), fadeOut(0.5f)));
    return label;
}

} // namespace fillup
