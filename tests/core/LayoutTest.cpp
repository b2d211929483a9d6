/*
 * Checks the layout items: folding text, the shrinking row, the collapsing header, the visibility
 * watcher, small helper effects and tabs. The tests build a scene from QML text, change a size,
 * position or scroll value, and wait for the clock before they read the geometry back. Several
 * also check that nothing keeps moving or signalling once the change is done, since an item at
 * rest should cost no frames.
 */
#include "core/layout/FoldableText.h"
#include "core/layout/InsideRectEvent.h"
#include "core/layout/LerpRectSize.h"
#include "core/tabs/Tabs.h"
#include "support/AppTest.h"

#include <QSignalSpy>

namespace Zintu::Test {

using LayoutTest = AppTest;
using testing::EndsWith;

TEST_F(LayoutTest, ALongDescriptionFoldsAndUnfoldsAndAShortOneIgnoresTaps)
{
    phone->Show("Item { FoldableText { width: 900 } }");
    auto* text = phone->Find<FoldableText>();
    const auto shown = [&] { return phone->Labels().join(' ').toStdString(); };

    // Text that fits stays as it is, markup included, and a tap changes nothing.
    text->SetText("Short <b>and</b> plain");
    phone->Tap("Short");
    EXPECT_EQ(shown(), "Short <b>and</b> plain");

    // Some 400 characters are too long for the folded height of 160, so the text is cut after a
    // whole word and ends in the mark that unfolds it.
    text->SetText(QString("word ").repeated(80) + "last");
    EXPECT_THAT(shown(), EndsWith("word ... more (+)"));
    EXPECT_LE(text->descriptionText->height(), 160);

    phone->Tap("more (+)");
    phone->Wait(1);
    EXPECT_THAT(shown(), EndsWith("last... Less (-)"));
    EXPECT_GE(text->height(), text->descriptionText->height());

    phone->Tap("Less (-)");
    // Checked before any wait: the short text may come back only when the panel has finished
    // shrinking, or the text would jump while the panel still moves.
    EXPECT_TRUE(phone->Shows("Less (-)")) << "The whole text stays while the panel shrinks.";
    phone->Wait(1);
    EXPECT_TRUE(phone->Shows("more (+)"));

    phone->Tap("more (+)");
    phone->Wait(1);
    // Hiding the item folds it at once, so no wait is needed before the height is 160 again.
    text->setVisible(false);
    text->setVisible(true);
    EXPECT_EQ(text->height(), 160);
    EXPECT_TRUE(phone->Shows("more (+)"));
}

TEST_F(LayoutTest, EachChildOfTheShrinkingRowIsNarrowerThanTheOneBefore)
{
    // The hidden cell takes neither width nor spacing, so three cells share the row.
    QQuickItem* row = phone->Show(R"(CustomHorizontalLayoutGroup { width: 620; height: 50; spacing: 10
        component Cell: Item { property real minimumWidth: 100; implicitWidth: 200 }
        Cell {} Cell { visible: false } Cell {} Cell {} })");
    const auto places = [&] {
        // Gives the row a chance to lay itself out after a change of width before the places are
        // read.
        phone->Wait(0);
        QList<QRectF> rects;
        for (QQuickItem* child : row->childItems()) {
            if (child->isVisible())
                rects.append({child->position(), child->size()});
        }
        return rects;
    };

    // The first cell gets an even share and each one after it 30 less. At 620 wide, two gaps of 10
    // leave 600, which gives 200, 170 and 140; at 470 the share is 150, at 920 it is 300.
    EXPECT_EQ(places(), (QList<QRectF>{{0, 0, 200, 50}, {210, 0, 170, 50}, {390, 0, 140, 50}}));
    row->setWidth(470);
    EXPECT_EQ(places(), (QList<QRectF>{{0, 0, 150, 50}, {160, 0, 120, 50}, {290, 0, 90, 50}}));
    row->setWidth(920);
    EXPECT_EQ(places(), (QList<QRectF>{{0, 0, 300, 50}, {310, 0, 270, 50}, {590, 0, 240, 50}}));
}

TEST_F(LayoutTest, AHeaderShrinksWithTheScrollToItsMinimumAndThenRests)
{
    QQuickItem* view = phone->Show(R"(Scroller { id: view; anchors.fill: parent; contentHeight: 5000
        onNormalizedPositionChanged: layout.OnScroll(normalizedPosition)
        LerpRectSize { id: header; width: view.width }
        RespnsiveLayout { id: layout; contentPanel: view.contentItem; targetPanel: header } })");
    // The header loses what is scrolled, 1080 less 200 being 880, but not below its minimum: 1080
    // less 600 would be 480, and it stays at 550.
    for (const auto& [scrolled, height] : {std::pair(0, 1080), {200, 880}, {600, 550}}) {
        view->setProperty("contentY", scrolled);
        phone->Wait(1);
        EXPECT_EQ(phone->Find<LerpRectSize>()->size(), QSizeF(1080, height));
        // Once the header has its size, nothing may keep asking for frames.
        EXPECT_FALSE(clock.IsMoving());
    }
}

TEST_F(LayoutTest, TheVisibilityWatcherReportsOnlyChangesAndAtMostOnceASecond)
{
    // The watched item is 100 high and starts just above the page, so the page's y is also the
    // number of units of it that show.
    QQuickItem* page = phone->Show("Item { InsideRectEvent { y: -100; width: 100; height: 100 } }");
    const QSignalSpy entered(phone->Find<InsideRectEvent>(), &InsideRectEvent::insideAction);
    const QSignalSpy left(phone->Find<InsideRectEvent>(), &InsideRectEvent::outiseAction);
    const auto counts = [&](qreal y, double seconds) {
        page->setY(y);
        phone->Wait(seconds);
        return std::pair<int, int>(entered.size(), left.size());
    };

    EXPECT_EQ(counts(0, 2), std::pair(0, 0)) << "It only touches the edge.";
    EXPECT_EQ(counts(1, 1), std::pair(1, 0));
    EXPECT_EQ(counts(50, 1), std::pair(1, 0));
    // The item has left, but only half a second has passed since the last look, so nothing is
    // reported yet. Half a second later the change is told, and told once.
    EXPECT_EQ(counts(-50, 0.5), std::pair(1, 0));
    EXPECT_EQ(counts(-60, 0.5), std::pair(1, 1));
}

TEST_F(LayoutTest, TheSmallEffectsActOnTheirItemsAndRestWhenHidden)
{
    // The property seen gathers one result from each effect, so a single comparison checks them
    // together.
    const QQuickItem* root = phone->Show(R"(Item { id: root; width: 1000
        property var seen: [column.width, tall.height, list.height, follower.x, label.color.toString(), view.contentY > 0]
        Item { id: column; height: 10 } Item { id: tall } Item { id: list } Item { id: follower }
        ResizeChildWidth { parentRect: root; childRects: [column]; margin: 50; space: 20 }
        VerticalContentSizeFitter { height: 100; targetRect: tall }
        LatestStoriesScrollView { fullScreenRectTransform: tall; targetRect: list; offset: 30 }
        Item { x: column.width; UpdatePositionWithTarget { x: 5; target: follower } }
        Label { id: label; ThemeMode { darkMode: "#112233"; lightMode: "white" } }
        Scroller { id: view; height: 100; contentHeight: 200 }
        AutoDestroy { Rotate {} ScrollRectAutoScroll { view: view; scrollSpeed: 1 } } })");
    phone->Wait(0.4);
    // The rotation and the scrolling inside AutoDestroy still run at 0.4 seconds and have ended by
    // 0.8; otherwise the clock would never rest.
    EXPECT_TRUE(clock.IsMoving());
    phone->Wait(0.4);
    EXPECT_FALSE(clock.IsMoving());
    // Some values build on others: the list is 150 high, the 180 of its full-screen item less the
    // offset 30, and the follower stands at 435, the column's 430 plus 5.
    EXPECT_EQ(root->property("seen").toStringList().join(' '), "430 180 150 435 #112233 true");
}

TEST_F(LayoutTest, ATabShowsOnlyItsContainerAndHiddenTabsKeepTheirIndex)
{
    phone->Show(R"(Item { id: page; width: 1080; height: 1000
        Tabs { id: bar; width: 1080; height: 100; containers: [a, b, c]
               Tab { objectName: "One" } Tab { objectName: "Two"; visible: false } Tab { objectName: "Three" } }
        Label { id: a; y: 200; text: "first" } Label { id: b; y: 200; text: "second" }
        TabContainers { id: c; y: 100; container: page; layoutRects: [bar]; linkedObjects: [linked] }
        Label { id: linked; y: 300; text: "linked" } })");
    auto* tabs = phone->Find<Tabs>();

    phone->Tap("One");
    EXPECT_EQ(phone->Labels(), QStringList({"One", "Three", "first"}));
    // The hidden second tab still counts, so "Three" opens the third container and not the second.
    phone->Tap("Three");
    EXPECT_EQ(phone->Labels(), QStringList({"One", "Three", "linked"}));
    // The container fills what the bar leaves of the page: 1000 less 100.
    EXPECT_EQ(tabs->containers[2]->height(), 900);

    const QSignalSpy flickers(tabs->containers[2], &QQuickItem::visibleChanged);
    // Selecting the tab that is already shown leaves its container alone here, while OnSelected
    // hides it and shows it again, which makes two changes of visibility.
    tabs->SelectWithoutDisable(2);
    EXPECT_EQ(flickers.size(), 0);
    tabs->OnSelected(2);
    EXPECT_EQ(flickers.size(), 2);
}

} // namespace Zintu::Test
