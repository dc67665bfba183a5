/*
 * Turns a set of cells into one sequence of strikes joined by beams, and supplies the flash, beam,
 * rumble and glow that go with it. The route is drawn when `chain` is called, while beam colours
 * are drawn as it plays. Each strike hands its cell to `destroy` shortly after the flash begins.
 */
#include "game/modes/common/Lightning.h"

#include "game/modes/common/PropDisplay.h"
#include "game/pages/PageParts.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr float kStrikeInterval = 0.1f;
constexpr std::array kBeamColours{"red", "yellow", "blue", "green", "purple"};

} // namespace

Action Lightning::chain(std::vector<Cell> cells, Cell first) const {
    std::vector<Action> steps;
    // Erasing the cell keeps it from being struck twice and also guards the start: if `first` is
    // not in the list, only the closing delay is left.
    for (Cell cell = first; std::erase(cells, cell) > 0;) {
        // Copies the whole struct, so the `Lightning` itself may be gone before the steps run.
        steps.push_back(after(kStrikeInterval, [*this, cell] {
            addStrike(parent, centerOf(cell), z, [remove = destroy, cell] { remove(cell); });
        }));
        if (cells.empty())
            break;
        // Puts the next target into `cell` and yields the one just struck. Three cells are struck
        // at 0.1, 0.2 and 0.3 s, each beam leaving right after a strike, and the chain ends at 0.4
        // s.
        const Cell from = std::exchange(cell, cells[kz::randomBelow(static_cast<int>(cells.size()))]);
        steps.push_back(call([*this, from, cell] {
            const char* colour = kBeamColours[kz::randomBelow(kBeamColours.size())];
            addBeam(parent, centerOf(from), centerOf(cell), z, colour, beamThickness);
        }));
    }
    // Gives the last `destroy`, due 1/30 s after its flash, time to happen before the sequence
    // ends.
    steps.push_back(delay(kStrikeInterval));
    return sequence(std::move(steps));
}

void addStrike(Node* parent, Vec2 position, int z, std::function<void()> then, float scale) {
    Layout* flash = parent->add(Layout::create("animation/xiaochu.csb"), {.at = position, .z = z});
    flash->setScale(scale);
    // First, so that it still comes in a frame long enough for the whole flash.
    flash->run(after(1.0f / 30, std::move(then)));
    flash->playAndRemove("red_line");
}

void addBeam(Node* parent, Vec2 from, Vec2 to, int z, const std::string& colour, float thickness) {
    Layout* beam = parent->add(Layout::create("animation/prop_skill_laser.csb"), {.at = from, .z = z});
    auto* ray = beam->child<Sprite>("skill4_red");
    ray->setFrameByName("animation/daoju_images/skill4_" + colour + ".png");
    const Vec2 way = to - from;
    // Dividing by the radians in one degree gives degrees; the sign is turned because node
    // rotation runs against the angle of `atan2`.
    beam->setRotation(-std::atan2(way.y, way.x) / radians(1));
    // Stretches the ray to the distance: 500 to cover with a ray 200 wide gives 2.5.
    beam->setScale(way.length() / ray->size().width, thickness);
    beam->playAndRemove("red");
}

void rumbleWhileShown(Node* manager, Node* cover) {
    kzSchedule::shockBegin(manager);
    // Tied to the cover's leaving, so the shaking ends however the cover goes. The manager must
    // still exist at that moment.
    cover->whenLeaving([manager, sound = kzMusic::playEffect("video/shandian.mp3", true)] {
        kzSchedule::shockEnd(manager);
        // Past the sound setting, which may have been switched off since.
        audio().stopEffect(sound);
    });
}

Node* createLightningGlow() {
    return createFlicker(pages::inLanguage("animation/tupian/prop4_%02d_Z.png", "animation/tupian/prop4_%02d.png"),
                         "prop4-%02d", 2);
}
