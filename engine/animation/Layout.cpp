/*
 * Builds a tree of nodes from a document and plays the document's clips on it as actions of the
 * tree's root. The tree has to stand before the Poser is made, since the Poser looks up its
 * targets there and takes their values as the setup pose. To play a clip, its first frame is posed
 * at once, then a tween hands the Poser a moment of the clip at each step.
 */
#include "engine/animation/Layout.h"

#include "engine/actions/Actions.h"
#include "engine/animation/NodeReader.h"
#include "engine/animation/Poser.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"

namespace engine {

Layout::Layout() = default;
Layout::~Layout() = default;

Layout* Layout::createFullScreen(const std::string& file) {
    Layout* layout = create(file);
    layout->setSize(visibleSize());
    // Building laid the children out against the size from the file, so their shares are worked
    // out again for the new one.
    layOut(layout);
    return layout;
}

bool Layout::init(const std::string& file) {
    init(Document::load(file));
    // `find` rather than `require`, since a file without this clip is no fault to report.
    if (const std::string idle = "idle"; mPoser->document().find(idle))
        loop(idle);
    return true;
}

bool Layout::init(std::shared_ptr<const Document> document) {
    buildTree(*this, *document);
    mPoser = std::make_unique<Poser>(std::move(document), *this);
    return true;
}

void Layout::reportMissingPart(std::string_view path) const {
    reportBadResource(mPoser->document().file, "has no node \"" + std::string(path) + '"');
}

void Layout::play(const std::string& timeline, std::function<void()> done) {
    showFirstFrame(timeline);
    run(sequence(this->timeline(timeline), call(std::move(done))));
}

void Layout::playAndRemove(const std::string& timeline) {
    play(timeline, [this] { removeFromParent(); });
}

void Layout::loop(const std::string& timeline) {
    showFirstFrame(timeline);
    run(forever(this->timeline(timeline)));
}

Action Layout::timeline(const std::string& name) {
    const Clip* clip = mPoser->document().require(name);
    if (!clip)
        return {};
    // Half of a clip of 2 seconds is posed at 1 second. The clip pointer holds as long as the
    // layout, whose Poser shares the document.
    return tween(clip->duration, [this, clip](float share) { mPoser->pose(*clip, share * clip->duration); });
}

/// The action only starts in the next frame, and this one may be drawn before.
void Layout::showFirstFrame(const std::string& timeline) {
    // A missing clip is passed over here, as `timeline` reports it.
    if (const Clip* clip = mPoser->document().find(timeline))
        mPoser->pose(*clip, 0);
}

} // namespace engine
