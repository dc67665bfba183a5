#pragma once

#include "engine/base/Value.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

/// An emitter of short-lived sprites, as a property list describes it (docs/layouts.md). It starts on entering the
/// stage, and removes itself once it has stopped throwing and its last particle has died.
class Particles : public Node {
public:
    /// What a particle moves with once it has been thrown.
    enum class Follow { Nothing, Parent, Emitter };

    static Particles* create(const std::string& file) { return make<Particles>(file); }
    /// The definition's "textureFileName" counts from the package's root.
    static Particles* create(const Value& definition) { return make<Particles>(definition); }
    bool init(const std::string& file);
    bool init(const Value& definition);

    /// Every particle gets this one colour, in place of the definition's.
    void setParticleColor(Color color);
    void setFollow(Follow follow) { mFollow = follow; }
    void setTexture(Ref<Texture> texture) { mFrame = SpriteFrame::of(std::move(texture)); }
    /// An emitter in a layout stays when it has finished.
    void setRemovesItself(bool removes) { mRemovesItself = removes; }

    void stopEmitting() { mEmitting = false; }
    /// Throws again from the beginning.
    void restart();
    [[nodiscard]] std::size_t particleCount() const { return mParticles.size(); }

protected:
    void update(float seconds) override;
    void draw(DrawList& list, const Pen& pen) const override;

private:
    /// A value and how far it may stray either way.
    struct Range {
        float middle = 0, variance = 0;

        [[nodiscard]] float draw() const;
    };
    struct Recipe {
        int count = 0;
        float duration = 0, drag = 0, fade = 0;
        Range life, x, y, angle, speed, startSize, rotation, spin;
        std::optional<float> endSize;
        Vec2 gravity;
        Color startColor, endColor;
        std::vector<Color> palette;
        Blend blend = Blend::Normal;
    };
    struct Particle {
        /// Where the emitter stood when it was thrown, in the space that it follows.
        Vec2 birthplace;
        Vec2 position, velocity;
        float age = 0, life = 0, startSize = 0, endSize = 0, rotation = 0, spin = 0;
        Color startColor, endColor;
    };

    static Recipe readRecipe(const Value& definition);
    void emit(float seconds);
    [[nodiscard]] Particle newParticle() const;
    [[nodiscard]] Transform followedSpace() const;

    Recipe mRecipe;
    SpriteFrame mFrame;
    std::vector<Particle> mParticles;
    Follow mFollow = Follow::Nothing;
    float mElapsed = 0, mOwed = 0;
    bool mEmitting = true, mRemovesItself = true;
};

} // namespace engine
