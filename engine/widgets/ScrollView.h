#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A window onto a taller container, which the finger drags and flings up and down. It stops at the ends.
/// A drag takes the touch away from the button that it began on.
class ScrollView : public Node {
public:
    /// Without a container it makes an empty one.
    static ScrollView* create(Size viewSize, Node* container = nullptr) {
        return make<ScrollView>(viewSize, container);
    }
    bool init(Size viewSize, Node* container = nullptr);

    /// Its size is the size of the content; the view places it.
    [[nodiscard]] Node* container() const { return mContainer; }

    /// The height of the container's lower edge above the view's: 0 when scrolled to the bottom, negative above that.
    /// Content that is shorter than the view hangs from its top.
    [[nodiscard]] float offset() const { return mContainer->position().y; }
    void setOffset(float offset);
    void scrollToTop() { setOffset(size().height - mContainer->size().height); }
    /// Brings a height of the container as near to the middle of the view as it goes.
    void centerOn(float y) { setOffset(size().height / 2 - y); }

protected:
    virtual void onScrolled() {}
    virtual void onTapped(Vec2 /*world*/) {}

    void update(float seconds) override;
    void renderContent(DrawList& list, const Pen& pen) const override;
    [[nodiscard]] bool admitsTouch(Vec2 world) const override { return covers(world); }

private:
    enum class Grip { None, Touching, Dragging };

    bool grab(const Touch& touch);
    void drag(const Touch& touch);

    Node* mContainer = nullptr;
    Grip mGrip = Grip::None;
    float mSpeed = 0, mDraggedThisFrame = 0;
};

/// A scroll view that stacks its items from the top down, each in the middle of its width.
class ListView : public ScrollView {
public:
    static ListView* create(Size viewSize, float gap = 0) { return make<ListView>(viewSize, gap); }
    bool init(Size viewSize, float gap);

    /// Leaves the list scrolled to the top.
    void append(Node* item);
    void setSize(Size size) override;

private:
    void stack();

    float mGap = 0;
};

/// A scroll view of equal cells, of which only those in sight exist. Cell 0 is at the bottom.
class TableView : public ScrollView {
public:
    /// Where a table gets its cells, and whom it tells of taps. It must outlive the table.
    class Source {
    public:
        virtual ~Source() = default;
        virtual int numberOfCellsInTableView(TableView* table) = 0;
        virtual Size tableCellSizeForIndex(TableView* table, int index) = 0;
        virtual Node* tableCellAtIndex(TableView* table, int index) = 0;
        virtual void tableCellTouched(TableView* table, Node* cell) = 0;
    };

    /// It is empty until `reloadData`.
    static TableView* create(Source* source, Size viewSize) { return make<TableView>(source, viewSize); }
    bool init(Source* source, Size viewSize);

    /// Asks for everything anew and scrolls to the top.
    void reloadData();
    /// A cell that has scrolled out of sight, to be filled again; null when there is none.
    [[nodiscard]] Node* takeReusableCell();

protected:
    void onScrolled() override;
    void onTapped(Vec2 world) override;

private:
    void retire(Node* cell);
    /// The cell at a height of the view.
    [[nodiscard]] int indexAt(float y) const;

    Source* mSource = nullptr;
    int mCellCount = 0;
    Size mCellSize;
    std::vector<Ref<Node>> mSpareCells;
};

} // namespace engine
