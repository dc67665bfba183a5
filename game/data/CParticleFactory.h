#pragma once

#include "engine/graphics/Particles.h"

#include <string>

/// Reads a particle definition once, and makes any number of emitters from it.
class CParticleFactory : public engine::Object {
public:
    static CParticleFactory* create(const char* file) { return engine::make<CParticleFactory>(file); }
    bool init(const char* file) { return initWithFile(file); }
    /// Always true: a file that cannot be read is reported and gives emitters that show nothing.
    bool initWithFile(const char* file);

    /// The path of a definition's picture, which lies in the `directory` that the definition came from.
    [[nodiscard]] static std::string genarateTextureName(const engine::Value& definition, const std::string& directory);

    [[nodiscard]] engine::Particles* createParticle() const { return engine::Particles::create(mDefinition); }
    [[nodiscard]] engine::Ref<engine::Texture> getTexture() const { return engine::loadTexture(mTexturePath); }

private:
    engine::Value mDefinition;
    std::string mFullPath;
    std::string mTexturePath;
};
