/*
 * Draws its children into one list and its stencil into another, then adds to the target the parts
 * of the children that the stencil covers or leaves free. A stencil without a parent enters and
 * leaves the stage with this node.
 */
#include "engine/graphics/ClipNode.h"

#include "engine/graphics/Clipping.h"

namespace engine {

bool ClipNode::init(Node* stencil, Keep keep) {
    mStencil = retain(stencil);
    mKeep = keep;
    return true;
}

void ClipNode::setStencil(Node* stencil) {
    // This has to come before the exchange, while mStencil is still the old one.
    setStencilOnStage(false);
    addToReleasePool(std::exchange(mStencil, retain(stencil)));
    setStencilOnStage(isOnStage());
}

void ClipNode::onEnter() {
    setStencilOnStage(true);
}

void ClipNode::onExit() {
    setStencilOnStage(false);
}

void ClipNode::setStencilOnStage(bool onStage) {
    // A stencil that is somebody's child comes and goes with its parent.
    if (mStencil && !mStencil->parent())
        onStage ? mStencil->enter() : mStencil->leave();
}

void ClipNode::renderContent(DrawList& list, const Pen& pen) const {
    DrawList content(list.use()), shapes(DrawList::Use::Stencil);
    Node::renderContent(content, pen);
    if (mStencil)
        mStencil->render(shapes, pen);
    (mKeep == Keep::Inside ? addInside : addOutside)(list, content, shapes);
}

} // namespace engine
