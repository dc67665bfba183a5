/*
 * Reads animation files in JSON into clips, tracks and keyframes, and finds clips by name.
 * `Document::load` goes through the animations, `readClip` makes a clip of each, and `readKey`
 * reads the keys of its tracks. Tracks name their targets by index into one list that the
 * document's clips share. Documents whose root is a dictionary are kept by file name and shared
 * between callers. Bad parts are reported, and reading goes on without them.
 */
#include "engine/animation/Document.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "sdk/core/NeverDestroyed.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

const std::map<std::string, Property> kProperties{
    {"position", Property::Position}, {"offset", Property::Offset},   {"scale", Property::Scale},
    {"rotation", Property::Rotation}, {"opacity", Property::Opacity}, {"color", Property::Color},
    {"visible", Property::Visible},   {"picture", Property::Picture},
};

const std::map<std::string, Easing> kEasings{
    {"linear", {}},
    {"in", easeIn()},
    {"out", easeOut()},
    {"inOut", easeInOut()},
    {"backIn", kBackIn},
    {"backOut", kBackOut},
    {"bounceOut", kBounceOut},
    {"elasticOut", kElasticOut},
    {"step", {Easing::Shape::Step}},
};

Keyframe readKey(const Document& document, const Value& key) {
    // A key is a list of time, value and easing, where a missing easing means linear. The property
    // is not known here, so the value is read as a pair, as a colour and as text, and the
    // unfitting readings take their fallbacks.
    const Value& value = key[1];
    const auto easing = kEasings.find(key[2].text("linear"));
    if (easing == kEasings.end())
        reportBadResource(document.file, "has the unknown easing " + key[2].text());
    return {key[0].number(), easing == kEasings.end() ? Easing() : easing->second, readPair(value),
            Color::parse(value.text()).value_or(kWhite), value.text()};
}

std::size_t targetIndex(Document& document, const std::string& path) {
    // An unknown path gets the index one past the end, which is where `push_back` then puts it:
    // with two targets known, a new one becomes 2. Indices stay valid as the list grows.
    const std::size_t index = std::ranges::find(document.targets, path) - document.targets.begin();
    if (index == document.targets.size())
        document.targets.push_back(path);
    return index;
}

Clip readClip(Document& document, const std::string& name, const Value& animation) {
    Clip clip{name, 0, animation["loop"].flag(), {}};
    for (const auto& [path, properties] : animation["tracks"].members()) {
        for (const auto& [property, keys] : properties.members()) {
            // Skips only the bad track. It also ensures that `at` finds the property and that
            // `back` has a key to return.
            if (!kProperties.contains(property) || keys.items().empty()) {
                reportBadResource(document.file, "has a bad track of " + property);
                continue;
            }
            Track& track = clip.tracks.emplace_back(Track{targetIndex(document, path), kProperties.at(property), {}});
            for (const Value& key : keys.items())
                track.keys.push_back(readKey(document, key));
            // Puts the latest key last, which the duration below relies on. Keys with equal times
            // stay in file order.
            std::ranges::stable_sort(track.keys, {}, &Keyframe::time);
            clip.duration = std::max(clip.duration, track.keys.back().time);
        }
    }
    // A duration in the file wins over the one worked out from the keys. Without it, tracks ending
    // at 0.5 and 0.8 give 0.8.
    clip.duration = animation["duration"].number(clip.duration);
    return clip;
}

} // namespace

std::shared_ptr<const Document> Document::load(const std::string& file) {
    static zuviru::NeverDestroyed<std::map<std::string, std::shared_ptr<const Document>>> known;
    if (const auto found = known->find(file); found != known->end())
        return found->second;

    auto document = std::make_shared<Document>(Document{file, files::readJson(file), {}, {}});
    if (!document->root.isDictionary()) {
        reportBadResource(file);
        // The caller gets a document without clips, not null. It is not kept, so the next load
        // reads the file and reports it again.
        return document;
    }
    for (const auto& [name, animation] : document->root["animations"].members())
        document->clips.push_back(readClip(*document, name, animation));
    return (*known)[file] = document;
}

const Clip* Document::find(const std::string& name) const {
    // An empty name stands for the first clip; with no clips at all, `begin` equals `end` and the
    // result is null.
    const auto found = name.empty() ? clips.begin() : std::ranges::find(clips, name, &Clip::name);
    // Points into `clips`, so it is valid only as long as the document is.
    return found == clips.end() ? nullptr : &*found;
}

// Reports a missing clip but still returns null, so callers have to check.
const Clip* Document::require(const std::string& name) const {
    const Clip* clip = find(name);
    if (!clip)
        reportBadResource(file, "has no animation \"" + name + '"');
    return clip;
}

Vec2 readPair(const Value& value, Vec2 fallback) {
    // A list gives its two numbers, while a single number serves for both: 1.5 becomes 1.5 and
    // 1.5. Whatever is missing comes from the fallback.
    return {value[0].number(value.number(fallback.x)), value[1].number(value.number(fallback.y))};
}

} // namespace engine
