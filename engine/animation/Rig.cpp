/*
 * Plays clips on numbered tracks, each with a queue whose front entry is the one playing. Every
 * update moves the front entries on and poses the bones track by track in rising order, so a
 * higher track overrides a lower one where both move the same property. Completion callbacks wait
 * until all tracks are done. An armature is built from a registry of documents and uses track 0
 * alone, while a skeleton loads its file and opens all tracks to its callers.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/Poser.h"
#include "engine/base/Log.h"
#include "sdk/core/NeverDestroyed.h"

namespace engine {
namespace {

using Registry = std::map<std::string, std::shared_ptr<const Document>>;

Registry& armaturesByName() {
    static zuviru::NeverDestroyed<Registry> registry;
    return *registry;
}

} // namespace

void Rig::build(std::shared_ptr<const Document> document, float scale) {
    // The scale has a node of its own, since clips may scale the bones' root.
    Node* holder = add(Node::create());
    holder->setScale(scale);
    holder->setCascadesOpacity(true);
    mBones = holder->add(make<Layout>(std::move(document)));
    // The holder's scale does not reach the rig's own size, so it is multiplied in here.
    setSize(mBones->size() * scale);
    setCascadesOpacity(true);
    enableUpdates();
}

const Clip* Rig::clip(const std::string& name) const {
    return mBones->poser().document().require(name);
}

std::string Rig::playing(int track) const {
    // A lookup that adds nothing, as asking must not create a track.
    const auto found = mTracks.find(track);
    return found == mTracks.end() || found->second.empty() ? "" : found->second.front().clip->name;
}

void Rig::setToSetupPose() {
    mBones->poser().poseAsSetUp();
}

void Rig::enqueue(int track, const Clip* clip, Playback playback) {
    if (!clip)
        return;
    std::deque<Entry>& queue = mTracks[track];
    // On an idle track the clip shows at once, since the figure may be drawn before the next
    // update. Otherwise it waits its turn.
    if (queue.empty())
        mBones->poser().pose(*clip, 0);
    queue.push_back({clip, playback});
}

void Rig::update(float seconds) {
    // Callbacks may start or clear animations, which changes `mTracks`, so none is called while
    // the loop walks over it.
    std::vector<const Clip*> completed;
    for (auto& [track, queue] : mTracks) {
        if (const Clip* finished = advance(queue, seconds))
            completed.push_back(finished);
    }
    for (const Clip* finished : completed) {
        // A copy, since the callback may set another.
        if (const auto callback = mOnComplete)
            callback(finished->name);
    }
}

const Clip* Rig::advance(std::deque<Entry>& queue, float seconds) {
    if (queue.empty())
        return nullptr;
    Entry& entry = queue.front();
    const Clip& playing = *entry.clip;
    entry.time += seconds;
    // A loop goes round only while nothing waits behind it; otherwise it ends with its present
    // pass. At a duration of 2, a time of 2.3 wraps to 0.3. A clip without duration stays at 0, as
    // a remainder by zero is not a number.
    if (entry.playback == Playback::Loop && queue.size() == 1)
        entry.time = playing.duration > 0 ? std::fmod(entry.time, playing.duration) : 0;
    else if (entry.time + kTimeTolerance >= playing.duration)
        return finish(queue);
    mBones->poser().pose(playing, entry.time);
    return nullptr;
}

const Clip* Rig::finish(std::deque<Entry>& queue) {
    // A copy, since the entry goes with `pop_front`.
    const Entry last = queue.front();
    queue.pop_front();
    // The frame may have stepped past the end, so the last keys are applied exactly.
    mBones->poser().pose(*last.clip, last.clip->duration);
    // The surplus goes to the next clip: one of 1 second that ended at 1.02 lets it start at 0.02.
    // The tolerance can end a clip slightly early, hence the lower bound.
    if (!queue.empty())
        queue.front().time = std::max(last.time - last.clip->duration, 0.0f);
    return last.playback == Playback::Once ? last.clip : nullptr;
}

void Armature::registerFile(const std::string& file) {
    const auto document = Document::load(file);
    // The key is the name inside the file, and a later file with the same name takes the place of
    // the earlier.
    armaturesByName()[document->root["name"].text()] = document;
}

void Armature::unregisterFile(const std::string& file) {
    std::erase_if(armaturesByName(), [&file](const auto& entry) { return entry.second->file == file; });
}

bool Armature::init(const std::string& name) {
    const auto found = armaturesByName().find(name);
    if (found == armaturesByName().end())
        reportBadResource(name, "is no registered armature");
    build(found == armaturesByName().end() ? std::make_shared<Document>() : found->second, 1);
    return true;
}

void Armature::play(const std::string& animation, std::optional<Playback> playback) {
    // The setup pose clears away what the last animation changed and the next may not touch. With
    // an unknown name, the figure stays in that pose.
    stop();
    setToSetupPose();
    if (const Clip* next = clip(animation))
        enqueue(0, next, playback.value_or(next->loops ? Playback::Loop : Playback::Once));
}

bool Skeleton::init(const std::string& file, float scale) {
    build(Document::load(file), scale);
    return true;
}

void Skeleton::setAnimation(int track, const std::string& animation, Playback playback) {
    // An empty track makes the new clip show at once. The setup pose is not restored, so
    // properties that the new clip leaves alone keep their values.
    clear(track);
    addAnimation(track, animation, playback);
}

void Skeleton::addAnimation(int track, const std::string& animation, Playback playback) {
    enqueue(track, clip(animation), playback);
}

} // namespace engine
