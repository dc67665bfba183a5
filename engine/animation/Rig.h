#pragma once

#include "engine/animation/Layout.h"

#include <deque>
#include <map>

namespace engine {

struct Clip;

enum class Playback { Once, Loop };

/// A figure made of a layout's nodes, its bones, which `find` reaches by name. Its animations play on numbered tracks,
/// a higher one over a lower, and go on whatever happens to the node's actions.
class Rig : public Node {
public:
    /// Told the name of an animation that has played once to its end; never of one that was interrupted or loops.
    /// It may remove the rig or start another animation.
    void onComplete(std::function<void(const std::string& animation)> callback) { mOnComplete = std::move(callback); }

    /// The name of what is playing; empty for nothing.
    [[nodiscard]] std::string playing(int track = 0) const;

    void setToSetupPose();

protected:
    void build(std::shared_ptr<const Document> document, float scale);
    /// Null, and reported, when the file has no such animation.
    [[nodiscard]] const Clip* clip(const std::string& name) const;
    void enqueue(int track, const Clip* clip, Playback playback);
    void clear(int track) { mTracks.erase(track); }

    void update(float seconds) override;

private:
    struct Entry {
        const Clip* clip;
        Playback playback;
        float time = 0;
    };

    /// Gives the clip that has completed, if one has.
    const Clip* advance(std::deque<Entry>& queue, float seconds);
    const Clip* finish(std::deque<Entry>& queue);

    Layout* mBones = nullptr;
    std::map<int, std::deque<Entry>> mTracks;
    std::function<void(const std::string&)> mOnComplete;
};

/// A rig that is made by name from a registered file, and plays one animation at a time.
class Armature : public Rig {
public:
    static void registerFile(const std::string& file);
    /// Armatures that have been made from the file keep what they need.
    static void unregisterFile(const std::string& file);

    /// An unknown name is reported and gives an empty armature.
    static Armature* create(const std::string& name) { return make<Armature>(name); }
    bool init(const std::string& name);

    /// Loops or not as the file says, unless told.
    void play(const std::string& animation, std::optional<Playback> playback = {});
    void stop() { clear(0); }
};

/// A rig whose tracks each have a queue of animations.
class Skeleton : public Rig {
public:
    /// `scale` sizes the figure itself, apart from the node's own scale.
    static Skeleton* create(const std::string& file, float scale = 1) { return make<Skeleton>(file, scale); }
    bool init(const std::string& file, float scale);

    /// Plays at once, in place of whatever the track had.
    void setAnimation(int track, const std::string& animation, Playback playback);
    /// Plays when the track's last animation has come to its end, or at once on an idle track.
    void addAnimation(int track, const std::string& animation, Playback playback);
    void clearTrack(int track) { clear(track); }
};

} // namespace engine
