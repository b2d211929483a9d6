/*
 * Finds what is on screen by accessible name and sends the window mouse and key events for it.
 * `Labels` and `Labelled` walk the stage's visible items in drawing order; `Tap` and `Hold` go
 * through `Reach`, which looks up the label, scrolls it into view and gives its centre in the
 * window. Time moves only by way of `Wait`, on the test's clock. Actions end in `Draw`, so the
 * next look sees a settled and laid out screen.
 */
#include "support/Phone.h"

#include <QTest>

#include <gtest/gtest.h>

namespace Zintu::Test {

namespace {

// The accessible properties sit on an attached object among the item's children. An item without
// one, or whose one is ignored, has an empty name and so is no label.
QString NameOf(QQuickItem* item)
{
    for (const QObject* attached : item->children()) {
        if (attached->inherits("QQuickAccessibleAttached") && !attached->property("ignored").toBool())
            return attached->property("name").toString();
    }
    return {};
}

void CollectNamed(QQuickItem* item, QList<QQuickItem*>& named)
{
    // Skips everything below a hidden item as well.
    if (!item->isVisible())
        return;
    if (!NameOf(item).isEmpty())
        named.append(item);
    QList<QQuickItem*> children = item->childItems();
    // Siblings with equal `z` must keep their order, as they do when drawn, because `Labelled`
    // takes the last match for the topmost.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : std::as_const(children))
        CollectNamed(child, named);
}

QList<QQuickItem*> NamedItems()
{
    QList<QQuickItem*> named;
    CollectNamed(&Stage::Current(), named);
    return named;
}

QPoint InWindow(QPointF point)
{
    return Stage::Current().mapToScene(point).toPoint();
}

/// Not of its `boundingRect`, which for a text input is only the text.
QPointF CentreOf(const QQuickItem* item)
{
    return {item->width() / 2, item->height() / 2};
}

// Goes from the innermost flickable outwards, measuring the item again in each, since scrolling an
// inner one has moved it.
void ScrollIntoView(QQuickItem* item)
{
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QPointF centre = item->mapToItem(view, CentreOf(item));
        const auto scroll = [view](const char* offset, qreal position, qreal extent) {
            // A centre at 700 in a view 600 high adds 700 - 300 = 400 to the offset, which brings
            // it to the middle. One already inside the view is left where it is.
            if (position < 0 || position >= extent)
                view->setProperty(offset, view->property(offset).toReal() + position - extent / 2);
        };
        scroll("contentX", centre.x(), view->width());
        scroll("contentY", centre.y(), view->height());
    }
}

} // namespace

Phone::Phone(TestClock& clock) : m_clock(clock)
{
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
}

void Phone::Open(const QString& scene)
{
    Stage::Current().LoadScene(scene);
    Wait(0);
}

QQuickItem* Phone::Show(const QByteArray& qml)
{
    QByteArray imports = "import QtQuick;";
    // A new module is imported without a change here, as each folder of the resources becomes one
    // import.
    for (const QString& module : QDir(":/qml/Zintu").entryList(QDir::Dirs))
        imports += "import Zintu." + module.toUtf8() + ';';

    QQmlComponent scene(&m_app.Engine());
    scene.setData(imports + qml, QUrl("qrc:/Test.qml"));
    Stage::Current().ShowScene(scene);
    Draw();
    const auto items = Stage::Current().SceneLayer()->childItems();
    // Other children of the layer may have been made in C++, and those have no QML context.
    return *std::ranges::find_if(items, [](QQuickItem* item) { return qmlContext(item) != nullptr; });
}

void Phone::Wait(double seconds)
{
    // Layouts follow only when a frame is drawn, but drawing every one would be slow.
    constexpr double betweenDrawings = 0.25;
    do {
        // `Wait(0.3)` advances 0.25 and then 0.05, with a drawing after each. `Wait(0)` still goes
        // round once, which is how `Open` gets its first frame.
        m_clock.Advance(std::min(seconds, betweenDrawings));
        Draw();
    } while ((seconds -= betweenDrawings) > 0);
}

QStringList Phone::Labels()
{
    Draw();
    QStringList labels;
    for (QQuickItem* item : NamedItems())
        labels.append(NameOf(item));
    return labels;
}

QQuickItem* Phone::Labelled(const QString& text)
{
    Draw();
    QQuickItem* exact = nullptr;
    QQuickItem* partial = nullptr;
    for (QQuickItem* item : NamedItems()) {
        // Later items overwrite earlier ones, so the last drawn wins within each kind of match.
        if (const QString name = NameOf(item); name.contains(text))
            (name == text ? exact : partial) = item;
    }
    return exact ? exact : partial;
}

QString Phone::DescriptionOf(const QString& label)
{
    QQuickItem* item = Labelled(label);
    for (const QObject* attached : item ? item->children() : QObjectList()) {
        if (attached->inherits("QQuickAccessibleAttached"))
            return attached->property("description").toString();
    }
    return {};
}

void Phone::Tap(const QString& label)
{
    if (const auto point = Reach(label))
        QTest::mouseClick(&Window(), Qt::LeftButton, {}, *point);
    Draw();
}

void Phone::Hold(const QString& label, double seconds)
{
    // `Reach` answers in window coordinates, while `HoldAt` takes those of the canvas.
    if (const auto point = Reach(label))
        HoldAt(Stage::Current().mapFromScene(*point), seconds);
}

void Phone::HoldAt(QPointF point, double seconds)
{
    QTest::mousePress(&Window(), Qt::LeftButton, {}, InWindow(point));
    Wait(seconds);
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, InWindow(point));
    Draw();
}

void Phone::TapAt(QPointF point)
{
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, InWindow(point));
    Draw();
}

void Phone::Drag(QPointF from, QPointF to)
{
    constexpr int steps = 12;
    QTest::mousePress(&Window(), Qt::LeftButton, {}, InWindow(from));
    for (int step = 1; step <= steps; ++step) {
        // The last step lands exactly on `to`. Each move waits 20 ms of real time, which the
        // test's clock does not see.
        QTest::mouseMove(&Window(), InWindow(from + (to - from) * step / steps), 20);
        Draw();
    }
    // The pause before letting go keeps the drag from becoming a flick.
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, InWindow(to), 200);
    Draw();
}

void Phone::Type(const QString& text)
{
    // Only the text of these events means anything; keys such as Return go through `Press`.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &Window(), Qt::Key_unknown, QString(character), {});
    Draw();
}

void Phone::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&Window(), key, modifiers);
    Draw();
}

// Settles first so that the frame shows the answers, and again for whatever the frame set going.
// The update request is delivered directly, so the window draws now and not when the platform next
// asks.
void Phone::Draw()
{
    Settle();
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&Window(), &frame);
    Settle();
}

std::optional<QPoint> Phone::Reach(const QString& label)
{
    QQuickItem* item = Labelled(label);
    if (!item) {
        ADD_FAILURE() << "No \"" << label.toStdString() << "\" among: " << Labels().join(" | ").toStdString();
        return std::nullopt;
    }
    ScrollIntoView(item);
    // Scrolling may change the layout, so the point is taken only after a drawing.
    Draw();
    return item->mapToScene(CentreOf(item)).toPoint();
}

} // namespace Zintu::Test
