/*
 * Checks how touches and keys travel through the tree of nodes to listeners, buttons, menus,
 * scrolling lists and tables. Callbacks add letters to the fixture's log, and a test compares the
 * whole string, which shows who was called, in what order, and that nobody else was. Touches are
 * made with tap() and drag() at points of the scene, so the expected letters follow from where the
 * nodes lie.
 */
#include "tests/engine/EngineTest.h"

namespace engine::testing {
namespace {

class Input : public EngineTest {
protected:
    Node* listener(Node* parent, int z, const std::string& word, bool accepts) {
        Node* node = parent->add(Node::create(), z);
        node->listen(TouchListener{.began = [=, this](const Touch&) { return note(word)(), accepts; }});
        return node;
    }

    /// Writes the initial of each phase in the log.
    Button* button(Node* parent, Vec2 at) {
        Button* made = parent->add(Button::create(Size(100, 100)), {.at = at});
        // The phase's number picks the letter, so the string has to follow the order of the enum.
        made->onTouch([this](TouchPhase phase) { log += "bmec"[static_cast<int>(phase)]; });
        return made;
    }
};

TEST_F(Input, TouchesGoFromTheFrontUntilOneIsSwallowed) {
    listener(scene, 0, "never", true);
    Node* page = listener(scene, 1, "3", true);
    listener(page, 0, "2", false);
    listener(page, 0, "1", false);
    // The layer in front has no listener and lets the touch through. Then come the page's
    // children, the later one first, and then the page, which swallows the touch before "never" is
    // reached.
    scene->add(Layer::create(), 2);
    tap({10, 10});
    EXPECT_EQ(log, "123");
}

TEST_F(Input, ATouchKnowsWhereItBegan) {
    Vec2 start;
    scene->listen(TouchListener{.began = [](const Touch&) { return true; },
                                .ended = [&start](const Touch& touch) { start = touch.start; }});
    drag({10, 20}, {300, 400});
    EXPECT_EQ(start, Vec2(10, 20));
}

TEST_F(Input, AButtonReactsWhenTransparentButNotWhenHiddenOrDisabled) {
    Node* page = scene->add(Node::create());
    Button* target = button(page, {200, 200});
    target->setOpacity(0);
    tap({200, 200});
    // The tap gives "be". The drag ends outside the button, so it gives "bmc", with a cancel
    // instead of an end.
    drag({200, 200}, {400, 400}, 1);
    EXPECT_EQ(log, "bebmc");

    log.clear();
    page->setVisible(false);
    tap({200, 200});
    page->setVisible(true);
    target->setEnabled(false);
    tap({200, 200});
    EXPECT_EQ(log, "");
}

TEST_F(Input, TheRestOfATouchReachesNobodyOnceItsButtonIsGone) {
    button(scene, {200, 200});
    // A second button lies underneath and would write its letters if the rest of the touch fell
    // through to it.
    for (const bool removes : {true, false}) {
        Button* front = button(scene, {200, 200});
        front->onTouch([=, this](TouchPhase) {
            // The callback still writes to the log after removing its own button, so it has to
            // stay alive until it returns.
            removes ? front->removeFromParent() : front->setVisible(false);
            log += "x";
        });
        drag({200, 200}, {205, 200});
    }
    EXPECT_EQ(log, "xx");
}

TEST_F(Input, AMenuActsOnTheItemWhereTheFingerIsLifted) {
    const auto item = [this](const std::string& word, float x) {
        MenuItem* made = MenuItem::create(ColorLayer::create(kRed, {80, 80}), nullptr, nullptr,
                                          [=, this](MenuItem*) { log += word; });
        made->setX(x);
        return made;
    };
    scene->add(Menu::create({item("a", 0), item("b", 100)}));
    tap(visibleCenter());
    // Pressed on "a" and lifted on "b", which acts. The next drag is lifted over no item and adds
    // nothing.
    drag(visibleCenter(), visibleCenter() + Vec2(100, 0));
    drag(visibleCenter(), {0, 0});
    EXPECT_EQ(log, "ab");
}

TEST_F(Input, DraggingAListScrollsItAndPressesNothing) {
    ScrollView* view = scene->add(ScrollView::create({300, 300}));
    view->container()->setSize({300, 1000});
    // The view now shows heights 700 to 1000 of its content, so the button at 750 appears at 50.
    view->scrollToTop();
    button(view->container(), {100, 750});

    tap({100, 50});
    EXPECT_EQ(log, "be");
    // The button sees the press and a move, then a cancel once the drag becomes a scroll, and no
    // end.
    drag({100, 50}, {100, 290}, 4);
    EXPECT_EQ(log, "bebmc");
    advance(3);
    EXPECT_EQ(view->offset(), 0) << "flung to its end";
    tap({100, 750});
    EXPECT_EQ(log, "bebmc") << "the button is outside the view";
}

TEST_F(Input, ATableKeepsOnlyTheCellsInSight) {
    struct Cells : TableView::Source {
        int made = 0, touched = -1;
        int numberOfCellsInTableView(TableView*) override { return 47; }
        Size tableCellSizeForIndex(TableView*, int) override { return {300, 100}; }
        void tableCellTouched(TableView*, Node* cell) override { touched = cell->tag(); }
        Node* tableCellAtIndex(TableView* table, int) override {
            Node* cell = table->takeReusableCell();
            // Counts only cells that could not be reused. The index is not stored here, so the tag
            // read in tableCellTouched() comes from the table.
            return cell ? cell : (++made, Node::create());
        }
    } cells;
    TableView* table = scene->add(TableView::create(&cells, {300, 350}));
    table->reloadData();
    // The table opens at its far end, where the last of the 47 cells, index 46, is on top. Offset
    // 0 shows index 0 at the bottom.
    tap({10, 340});
    EXPECT_EQ(cells.touched, 46);
    table->setOffset(0);
    tap({10, 10});
    EXPECT_EQ(cells.touched, 0);
    // A height of 350 needs four cells of 100, and the jump to the other end reuses those four.
    EXPECT_EQ(cells.made, 4);
}

TEST_F(Input, TheOverlayGetsKeysFirstAndMayKeepThem) {
    scene->listen(KeyListener{[this](Key) { log += "s"; }});
    pressBack();
    // The second argument makes the listener keep the key, so the scene adds no second "s".
    stage().overlay()->add(Node::create())->listen(KeyListener{[this](Key) { log += "o"; }, true});
    pressBack();
    EXPECT_EQ(log, "so");
}

} // namespace
} // namespace engine::testing
