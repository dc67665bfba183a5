/*
 * Throws sprites at a steady rate or in one burst, then moves, ages and fades them. A property
 * list or a ready value becomes a recipe, from which each new particle draws its own figures. An
 * update moves the living, drops the dead and only then throws new ones, so a drawn particle's age
 * is below its life. Positions are relative to the birthplace, which draw maps through the
 * followed space as it stands at that moment.
 */
#include "engine/graphics/Particles.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/Text.h"

#include <algorithm>
#include <map>
#include <random>

namespace engine {
namespace {

constexpr const char* kTextureKey = "textureFileName";

/// A generator of the particles' own, so that the game's draws never depend on what is on the screen.
std::minstd_rand& generator() {
    // The default seed makes every run start with the same sequence.
    static std::minstd_rand instance; // NOLINT(cert-msc51-cpp)
    return instance;
}

Value readDefinition(const std::string& file) {
    Value definition = files::readPropertyList(file);
    if (!definition.isDictionary()) {
        reportBadResource(file);
        return {};
    }
    // For "fx/stars/burst.plist" the prefix is "fx/stars/". Without a slash, npos + 1 wraps to 0
    // and the prefix is empty.
    const std::string beside = file.substr(0, file.rfind('/') + 1) + definition[kTextureKey].text();
    if (files::exists(beside))
        definition.set(kTextureKey, Value(beside));
    return definition;
}

/// A cleared row starts a dozen emitters from one file, so each is read once.
const Value& definitionOf(const std::string& file) {
    static zuviru::NeverDestroyed<std::map<std::string, Value>> known;
    // Map entries stay in place, so the returned reference survives later insertions. A failed
    // read leaves null and is tried again at the next call.
    Value& definition = (*known)[file];
    if (definition.isNull())
        definition = readDefinition(file);
    return definition;
}

} // namespace

float Particles::Range::draw() const {
    // A middle of 90 with a variance of 180 spans -90 to 270, the full circle.
    return middle + variance * std::uniform_real_distribution(-1.0f, 1.0f)(generator());
}

Particles::Recipe Particles::readRecipe(const Value& definition) {
    const auto range = [&definition](const std::string& key, float middle, float variance = 0) {
        return Range{definition[key].number(middle), definition[key + "Variance"].number(variance)};
    };
    // A null definition, as after a failed read, throws nothing: its count is 0, not the 20 of a
    // missing entry.
    Recipe recipe{
        .count = definition.isNull() ? 0 : definition["count"].integer(20),
        .duration = definition["duration"].number(),
        .drag = definition["drag"].number(),
        .fade = definition["fade"].number(0.4f),
        .life = range("life", 1),
        .x = {0, definition["spreadX"].number()},
        .y = {0, definition["spreadY"].number()},
        .angle = range("angle", 90, 180),
        .speed = range("speed", 100),
        .startSize = range("startSize", 20),
        .rotation = range("rotation", 0),
        .spin = range("spin", 0),
        .gravity = {definition["gravityX"].number(), definition["gravityY"].number()},
        .startColor = Color::parse(definition["startColor"].text()).value_or(kWhite),
        .blend = definition["additive"].flag() ? Blend::Additive : Blend::Normal,
    };
    recipe.endColor = Color::parse(definition["endColor"].text()).value_or(recipe.startColor);
    if (!definition["endSize"].isNull())
        recipe.endSize = definition["endSize"].number();
    for (const std::string& word : zuviru::splitString(definition["palette"].text(), " "))
        recipe.palette.push_back(Color::parse(word).value_or(kWhite));
    return recipe;
}

bool Particles::init(const std::string& file) {
    return init(definitionOf(file));
}

bool Particles::init(const Value& definition) {
    mRecipe = readRecipe(definition);
    if (definition[kTextureKey].isText())
        setTexture(loadTexture(definition[kTextureKey].text()));
    enableUpdates();
    return true;
}

void Particles::setParticleColor(Color color) {
    mRecipe.startColor = mRecipe.endColor = color;
    // A palette would override both colours in newParticle. Particles already thrown keep theirs.
    mRecipe.palette.clear();
}

void Particles::restart() {
    mParticles.clear();
    mElapsed = mOwed = 0;
    mEmitting = true;
}

void Particles::update(float seconds) {
    // The exponential makes the slowing independent of the frame rate: two steps of 0.1 slow as
    // much as one of 0.2.
    const float slowing = std::exp(-mRecipe.drag * seconds);
    for (Particle& particle : mParticles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + mRecipe.gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (mEmitting)
        emit(seconds);
    else if (mParticles.empty() && mRemovesItself)
        removeFromParent();
}

void Particles::emit(float seconds) {
    const bool endless = mRecipe.duration < 0;
    // An endless emitter throws its count once per middle life, which keeps about that many alive.
    // A duration of 0 throws them all in the first update.
    const float period = endless ? mRecipe.life.middle : mRecipe.duration;
    // Time past the end throws nothing: with count 20, duration 1 and 0.9 elapsed, a step of 0.3
    // counts as 0.1 and adds 2.
    const float throwing = std::min(seconds, endless ? period : period - mElapsed);
    mOwed += static_cast<float>(mRecipe.count) * (period > 0 ? throwing / period : 1);
    mElapsed += seconds;
    mEmitting = endless || mElapsed < period;

    const Vec2 birthplace = followedSpace().inverse()(toWorld(Vec2()));
    // The remainder, which may be negative, passes to the next update: owing 0.6 throws 1 and
    // carries -0.4, so short frames lose nothing.
    const long due = std::lround(mOwed);
    mOwed -= static_cast<float>(due);
    for (long i = 0; i < due; ++i)
        mParticles.emplace_back(newParticle()).birthplace = birthplace;
}

Particles::Particle Particles::newParticle() const {
    const float angle = radians(mRecipe.angle.draw());
    // The lower bound on life keeps draw from dividing by zero; emit fills in the birthplace.
    Particle particle{
        .position = {mRecipe.x.draw(), mRecipe.y.draw()},
        .velocity = Vec2(std::cos(angle), std::sin(angle)) * mRecipe.speed.draw(),
        .life = std::max(mRecipe.life.draw(), kTimeTolerance),
        .startSize = mRecipe.startSize.draw(),
        .rotation = mRecipe.rotation.draw(),
        .spin = mRecipe.spin.draw(),
        .startColor = mRecipe.startColor,
        .endColor = mRecipe.endColor,
    };
    particle.endSize = mRecipe.endSize.value_or(particle.startSize);
    if (!mRecipe.palette.empty())
        particle.startColor = particle.endColor = mRecipe.palette[generator()() % mRecipe.palette.size()];
    return particle;
}

Transform Particles::followedSpace() const {
    if (mFollow == Follow::Emitter)
        return toWorld();
    return mFollow == Follow::Parent && parent() ? parent()->toWorld() : Transform();
}

void Particles::draw(DrawList& list, const Pen& pen) const {
    if (!mFrame.texture)
        return;
    const Transform followed = followedSpace();
    // One unit wide in the frame's proportions, so that size below is the width: 64 by 32 becomes
    // 1 by 0.5.
    const Rect unitArea = Rect::around({}, mFrame.rect.size * (1 / mFrame.rect.size.width));
    for (const Particle& particle : mParticles) {
        const float share = particle.age / particle.life;
        const float size = std::max(mix(particle.startSize, particle.endSize, share), 0.0f);
        // Positive rotation turns clockwise: at 90 degrees this points along (0, -1).
        const Vec2 right = Vec2(std::cos(radians(particle.rotation)), -std::sin(radians(particle.rotation))) * size;
        const Transform emitter{pen.transform.xAxis, pen.transform.yAxis, followed(particle.birthplace)};
        const Transform placed = emitter * Transform{right, {-right.y, right.x}, particle.position};

        // With a fade of 0.4 a particle is full until 0.6 of its life and at half by 0.8. A fade
        // of 0 never reaches the division, as share stays below 1.
        const float left = 1 - share < mRecipe.fade ? (1 - share) / mRecipe.fade : 1;
        const Color fade = color().withAlpha(static_cast<int>(static_cast<float>(opacity()) * left));
        const Color ink = mix(particle.startColor, particle.endColor, share) * fade;
        list.addSprite({placed, pen.tint}, mFrame, unitArea, ink, mRecipe.blend);
    }
}

} // namespace engine
