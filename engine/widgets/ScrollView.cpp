/*
 * Scrolls by moving the container: drags and flings both go through `setOffset`, which limits the
 * position and then calls `onScrolled`. `mGrip` tells a tap from a drag, and `update` measures the
 * speed while the finger is down and coasts on it afterwards. `ListView` restacks its items when
 * one is appended or its size changes. `TableView` uses `onScrolled` to retire cells that leave
 * the view and to ask its source for those that enter.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/graphics/Clipping.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace engine {
namespace {

/// A finger that has strayed less than this is still tapping.
constexpr float kDragThreshold = 12;

} // namespace

bool ScrollView::init(Size viewSize, Node* container) {
    // The container must exist before `setSize`, which in a `ListView` goes on to `stack` and uses
    // it.
    mContainer = add(container ? container : Node::create());
    mContainer->setIgnoresAnchor(true);
    setSize(viewSize);
    const auto letGo = [this](const Touch&) { mGrip = Grip::None; };
    listen(TouchListener{
        .began = [this](const Touch& touch) { return grab(touch); },
        .moved = [this](const Touch& touch) { drag(touch); },
        .ended =
            [this](const Touch& touch) {
                // The grip is reset before the tap is reported, and a touch that became a drag
                // reports none.
                if (std::exchange(mGrip, Grip::None) == Grip::Touching)
                    onTapped(touch.location);
            },
        .cancelled = letGo,
        .watchesDescendants = true,
    });
    enableUpdates();
    return true;
}

void ScrollView::setOffset(float offset) {
    const float atTop = size().height - mContainer->size().height;
    // A view 100 high with content of 300 allows -200 to 0. With content of 60 `atTop` is 40, and
    // as `max` comes last it overrules the limit of 0.
    mContainer->setPosition({0, std::max(std::min(offset, 0.0f), atTop)});
    onScrolled();
}

bool ScrollView::grab(const Touch& touch) {
    if (!isHitBy(touch.location))
        return false;
    mGrip = Grip::Touching;
    // Putting a finger down also stops a fling that is still running.
    mSpeed = mDraggedThisFrame = 0;
    return true;
}

void ScrollView::drag(const Touch& touch) {
    // Measured from where the touch began, so slow drifting adds up to a drag as well.
    if (mGrip == Grip::Touching && (touch.location - touch.start).length() >= kDragThreshold) {
        mGrip = Grip::Dragging;
        stage().keepTouchFor(this);
    }
    if (mGrip == Grip::Dragging) {
        // Both points are made local first, so the distance is in the view's own units. It covers
        // just the latest step; the way to the threshold is not made up.
        const float distance = toLocal(touch.location).y - toLocal(touch.previous).y;
        mDraggedThisFrame += distance;
        setOffset(offset() + distance);
    }
}

void ScrollView::update(float seconds) {
    constexpr float kSmoothing = 0.4f, kFriction = 3.5f, kLeastSpeed = 15;
    if (mGrip != Grip::None) {
        // Several moves can fall into one frame, so their sum is used and emptied here. A frame of
        // no length would divide by zero; it leaves the sum for the next.
        if (seconds > 0)
            mSpeed = mix(mSpeed, std::exchange(mDraggedThisFrame, 0) / seconds, kSmoothing);
    } else if (std::abs(mSpeed) > kLeastSpeed) {
        setOffset(offset() + mSpeed * seconds);
        // The decay depends on time and not on the number of frames: a speed of 600 is down to
        // about 18 after one second.
        mSpeed *= std::exp(-kFriction * seconds);
    }
}

void ScrollView::renderContent(DrawList& list, const Pen& pen) const {
    DrawList content(list.use()), window(DrawList::Use::Stencil);
    Node::renderContent(content, pen);
    window.addFill(pen, Rect{{}, size()}, kWhite);
    addInside(list, content, window);
}

bool ListView::init(Size viewSize, float gap) {
    mGap = gap;
    return ScrollView::init(viewSize);
}

void ListView::append(Node* item) {
    container()->add(item);
    stack();
}

void ListView::setSize(Size size) {
    ScrollView::setSize(size);
    stack();
}

void ListView::stack() {
    float y = 0;
    const auto& items = container()->children();
    // Heights grow upwards, so the last item is placed first, at the bottom.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        // Taking off the box's origin places the item by its visible edges, whatever its anchor.
        const Rect box = (*item)->boundingBox();
        (*item)->setPosition((*item)->position() - box.origin + Vec2((size().width - box.size.width) / 2, y));
        y += box.size.height + mGap;
    }
    // The loop adds one gap too many: two items of 40 with a gap of 10 reach 100, and the height
    // is 90. An empty list would go below 0 without the `max`.
    container()->setSize({size().width, std::max(y - mGap, 0.0f)});
    scrollToTop();
}

bool TableView::init(Source* source, Size viewSize) {
    mSource = source;
    return ScrollView::init(viewSize);
}

void TableView::reloadData() {
    // Goes through a copy, because `retire` takes the cell out of the container's own list.
    for (const Ref<Node>& cell : std::vector(container()->children()))
        retire(cell.get());
    mCellCount = mSource->numberOfCellsInTableView(this);
    mCellSize = mSource->tableCellSizeForIndex(this, 0);
    container()->setSize({size().width, mCellSize.height * static_cast<float>(mCellCount)});
    scrollToTop();
}

Node* TableView::takeReusableCell() {
    if (mSpareCells.empty())
        return nullptr;
    Node* cell = mSpareCells.back().get();
    // The pool takes over the reference, so the cell outlives `pop_back` until the caller has put
    // it to use.
    addToReleasePool(std::move(mSpareCells.back()));
    mSpareCells.pop_back();
    return cell;
}

void TableView::retire(Node* cell) {
    mSpareCells.push_back(retain(cell));
    cell->removeFromParent();
}

int TableView::indexAt(float y) const {
    // With cells 100 high and an offset of -250, height 0 lies in cell 2. Rounding down matters
    // below short content: at an offset of 40 it gives -1, where a plain cast would give cell 0.
    return mCellSize.empty() ? kNoTag : static_cast<int>(std::floor((y - offset()) / mCellSize.height));
}

// A cell's tag is its index.
void TableView::onScrolled() {
    const int first = std::max(indexAt(0), 0), last = std::min(indexAt(size().height), mCellCount - 1);
    // Retiring comes before filling, so the source can reuse these cells at once. With no cells
    // `last` is -1: all are retired and none is added.
    for (const Ref<Node>& cell : std::vector(container()->children())) {
        if (cell->tag() < first || cell->tag() > last)
            retire(cell.get());
    }
    for (int index = first; index <= last; ++index) {
        if (!container()->childByTag(index)) {
            const Vec2 place{0, mCellSize.height * static_cast<float>(index)};
            container()->add(mSource->tableCellAtIndex(this, index), {.at = place, .tag = index});
        }
    }
}

void TableView::onTapped(Vec2 world) {
    if (Node* cell = container()->childByTag(indexAt(toLocal(world).y)))
        mSource->tableCellTouched(this, cell);
}

} // namespace engine
