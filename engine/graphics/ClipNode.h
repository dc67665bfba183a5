#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside, or only outside, the shapes of a stencil. The stencil is any tree of nodes, placed
/// as if it were a child; it clips by its polygons, whatever their colour, and may also be a child of some other node.
class ClipNode : public Node {
public:
    enum class Keep { Inside, Outside };

    static ClipNode* create(Node* stencil, Keep keep = Keep::Inside) { return make<ClipNode>(stencil, keep); }
    bool init(Node* stencil, Keep keep);

    [[nodiscard]] Node* stencil() const { return mStencil.get(); }
    void setStencil(Node* stencil);

protected:
    void onEnter() override;
    void onExit() override;
    void renderContent(DrawList& list, const Pen& pen) const override;

private:
    void setStencilOnStage(bool onStage);

    Ref<Node> mStencil;
    Keep mKeep = Keep::Inside;
};

} // namespace engine
