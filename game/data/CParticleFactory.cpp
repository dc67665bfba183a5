/*
 * Reads a particle definition and points its picture name at the definition's own directory. The
 * changed definition feeds `createParticle` and the same path feeds `getTexture`, so both use one
 * picture.
 */
#include "game/data/CParticleFactory.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "sdk/core/FileUtils.h"

namespace {

constexpr const char* kTextureKey = "textureFileName";

/// Where the file's own name begins in a path.
std::size_t nameStart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

} // namespace

bool CParticleFactory::initWithFile(const char* file) {
    mFullPath = zuviru::FileUtils::getInstance()->fullPathForFilename(file);
    mDefinition = engine::files::readPropertyList(mFullPath);
    if (mDefinition.isNull())
        engine::reportBadResource(file);
    mTexturePath = genarateTextureName(mDefinition, mFullPath.substr(0, nameStart(mFullPath)));
    mDefinition.set(kTextureKey, engine::Value(mTexturePath));
    return true;
}

std::string CParticleFactory::genarateTextureName(const engine::Value& definition, const std::string& directory) {
    const std::string texture = definition[kTextureKey].text();
    // "art/dot.png" in a definition from "fx/" becomes "fx/dot.png". An empty name stays empty
    // instead of turning into the bare directory.
    return directory.empty() || texture.empty() ? texture : directory + texture.substr(nameStart(texture));
}
