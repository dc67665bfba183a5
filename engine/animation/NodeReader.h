#pragma once

#include "engine/animation/Document.h"
#include "engine/scene/Node.h"

namespace engine {

/// Gives `root` the properties and the children of a document's root.
void buildTree(Node& root, const Document& document);

} // namespace engine
