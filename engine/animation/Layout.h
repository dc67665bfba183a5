#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Document;
class Poser;

/// The tree of nodes that a layout file describes (docs/layouts.md), with the file's timelines. A file that cannot be
/// read is reported and gives an empty node: `create` never gives null.
///
/// Timelines are actions of the layout: any number run side by side, and `stopAllActions` ends them.
class Layout : public Node {
public:
    static Layout* create(const std::string& file) { return make<Layout>(file); }
    /// Sized to the visible area and laid out.
    static Layout* createFullScreen(const std::string& file);

    Layout();
    ~Layout() override;
    bool init(const std::string& file);
    bool init(std::shared_ptr<const Document> document);

    /// Plays a timeline once, and calls `done` at its last frame. An empty name means the file's first timeline.
    void play(const std::string& timeline = {}, std::function<void()> done = {});
    void playAndRemove(const std::string& timeline = {});
    void loop(const std::string& timeline = {});

    /// One pass of a timeline as a step for a chain that this layout runs.
    [[nodiscard]] Action timeline(const std::string& name = {});

    [[nodiscard]] Poser& poser() const { return *mPoser; }

    /// The node at `path` (as `find` takes it) that the caller needs. One that is missing or not a `T` is reported as
    /// a fault of the file, and gives null.
    template <typename T = Node>
    [[nodiscard]] T* part(std::string_view path) const {
        T* node = find<T>(path);
        if (!node)
            reportMissingPart(path);
        return node;
    }

private:
    void reportMissingPart(std::string_view path) const;
    void showFirstFrame(const std::string& timeline);

    std::unique_ptr<Poser> mPoser;
};

/// Works out anew the positions and sizes below `root` that a layout file gave as shares of a parent.
void layOut(Node* root);

} // namespace engine
