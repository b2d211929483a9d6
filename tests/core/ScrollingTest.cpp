/*
 * Checks which of two nested views a drag or a wheel turn moves. NestedListTest has a page with a
 * list inside it and reads the scroll position of both after each gesture; the other tests build a
 * sideways view around a list, and a stack of cards on a page. Gestures are sent to the window at
 * fixed points, so the outcome depends on the sizes given in the QML.
 */
#include "core/scrolling/ScrollRectLatestStory.h"
#include "core/scrolling/StackLayout.h"
#include "support/AppTest.h"

#include <QWheelEvent>

namespace Zintu::Test {

namespace {

qreal ScrollOf(const QObject* view)
{
    return view->property("contentY").toReal();
}

// The page is 2480 high in a window of 2000, so it scrolls by 480 at most. The list starts at 480
// and is as high as the window, which means it fills the screen exactly when the page is at its
// end.
class NestedListTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        page = phone->Show(R"(Scroller { id: page; width: 1080; height: 2000; contentHeight: 2480
            ScrollRectLatestStory { y: 480; width: 1080; height: 2000; page: page; contentHeight: 6000 } })");
        list = phone->Find<ScrollRectLatestStory>()->property("view").value<QQuickItem*>();
    }

    // A negative distance moves the finger up and the content forward. The wait lets the flick run
    // out, so that positions are final.
    void Drag(qreal distance)
    {
        phone->Drag({540, 1000}, {540, 1000 + distance});
        phone->Wait(1);
    }

    // Negative notches scroll forward, 120 being one notch in Qt. The pause lets one notch take
    // effect before the next is sent.
    void Wheel(int notches)
    {
        for (int notch = 0; notch < std::abs(notches); ++notch) {
            QWheelEvent event({200, 500}, {}, {}, {0, notches < 0 ? -120 : 120}, {}, {}, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&phone->Window(), &event);
            phone->Wait(0.25);
        }
    }

    QQuickItem* page = nullptr;
    QQuickItem* list = nullptr;
};

} // namespace

TEST_F(NestedListTest, DragsMoveThePageToItsEndThenTheListAndBackTheSameWay)
{
    // The page needs only 480 of the 800. What is left over does not go to the list; it takes a
    // new drag to move that.
    Drag(-800);
    EXPECT_EQ(std::pair(ScrollOf(page), ScrollOf(list)), std::pair(480.0, 0.0));
    Drag(-400);
    EXPECT_EQ(ScrollOf(page), 480);
    EXPECT_GT(ScrollOf(list), 200);
    // On the way back the list goes first, and the page stays at its end until a drag begins with
    // the list at its top.
    Drag(800);
    EXPECT_EQ(std::pair(ScrollOf(page), ScrollOf(list)), std::pair(480.0, 0.0));
    Drag(900);
    EXPECT_EQ(ScrollOf(page), 0);
}

TEST_F(NestedListTest, TheWheelPassesFromThePageToTheListAndBack)
{
    // One notch is worth 240: two bring the page to its end and two move the list to 480. Of the
    // three back, two empty the list and one returns the page to 240.
    Wheel(-4);
    EXPECT_EQ(std::pair(ScrollOf(page), ScrollOf(list)), std::pair(480.0, 480.0));
    Wheel(3);
    EXPECT_EQ(std::pair(ScrollOf(page), ScrollOf(list)), std::pair(240.0, 0.0));
}

using ScrollingTest = AppTest;

TEST_F(ScrollingTest, ADragGoesToTheViewThatScrollsItsWay)
{
    const QQuickItem* pages = phone->Show(R"(Flickable { id: pages; width: 1080; height: 2000; contentWidth: 3000
        property alias listY: list.contentY
        ScrollViewLayers { id: list; width: 3000; height: 2000; contentHeight: 6000; parentScrollRect: pages } })");

    // Mostly sideways, 600 against 100, so the outer view takes it and the list must not move. The
    // second drag is mostly upright, 50 against 600, and goes to the list.
    phone->Drag({900, 1000}, {300, 900});
    EXPECT_GT(pages->property("contentX").toReal(), 300);
    EXPECT_EQ(pages->property("listY").toReal(), 0);
    phone->Wait(1);
    phone->Drag({500, 1500}, {450, 900});
    EXPECT_GT(pages->property("listY").toReal(), 300);
}

TEST_F(ScrollingTest, SwipesStepThroughAStackAndOtherDragsScrollThePage)
{
    const QQuickItem* page = phone->Show(R"(Scroller { id: page; anchors.fill: parent; contentHeight: 5000
        property int taps
        ScrollRectStack { width: 1080; height: 1500; stackLayout: stack
            StackLayout { id: stack; spacing: 50; scaleMultiplyer: 0.1
                Repeater { model: 5; StackItem { width: 1080; height: 1500
                    Pressable { anchors.fill: parent; onClicked: ++page.taps } } } } } })");
    auto* stack = phone->Find<StackLayout>();
    const auto cards = [&](auto read) {
        phone->Wait(1);
        QList<int> values;
        for (const StackItem* card : FindAll<StackItem>(stack))
            values.prepend(qRound(read(card)));
        return values;
    };
    const auto place = [](const StackItem* card) { return card->x(); };

    EXPECT_EQ(cards([](const StackItem* card) { return card->fade * 100; }), QList({0, 40, 60, 80, 95}));
    // Swiping right on the first card has nowhere to go, so the focus stays. The swipe left then
    // moves the focus on by one: the first card leaves to the side, and the others each take the
    // place of the card before, 50 further left or more.
    phone->Drag({300, 700}, {800, 700});
    EXPECT_EQ(cards(place), QList({-43, 7, 57, 107, 157}));
    phone->Drag({800, 700}, {300, 800});
    EXPECT_EQ(cards(place), QList({-1043, -43, 7, 57, 107}));
    phone->Drag({300, 700}, {800, 700});
    EXPECT_EQ(stack->focusedIndex, 0);
    // The swipe left also drifted down by 100, and the page must not have followed it.
    EXPECT_EQ(ScrollOf(page), 0);

    phone->TapAt({500, 700});
    // Just the tap counts; the swipes that began on a card must not click it.
    EXPECT_EQ(page->property("taps"), 1);
    phone->Drag({500, 1200}, {490, 700});
    EXPECT_GT(ScrollOf(page), 300);
    EXPECT_EQ(stack->focusedIndex, 0);

    // An index past the end is taken as the last of the five cards.
    stack->ResetLayout(9);
    EXPECT_EQ(stack->focusedIndex, 4);
}

} // namespace Zintu::Test
