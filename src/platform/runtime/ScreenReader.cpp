#include "platform/runtime/ScreenReader.h"

#include "platform/runtime/Items.h"
#include "platform/runtime/Stage.h"

#include <QAccessible>
#include <QEventPoint>
#include <QPointerEvent>
#include <QQuickWindow>
#include <QTimer>

namespace Zintu {

namespace {

bool IsShown(const QQuickItem* item)
{
    return item->isVisible() && item->opacity() > 0;
}

/// Whether Qt Quick gives the item a node of its own: it has an accessible role and is not ignored.
bool IsNode(const QQuickItem* item)
{
    for (const QObject* child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return !child->property("ignored").toBool();
    }
    return false;
}

QRectF SceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QList<QQuickItem*> InDrawingOrder(const QQuickItem* item)
{
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

/// The nodes of the canvas, as a screen reader is to hear them.
class Listing {
public:
    /// With a `cover`, lists as if it covered nothing, and notes where what it brings begins.
    explicit Listing(QQuickItem* canvas, const QQuickItem* cover = nullptr) : m_cover(cover) { Visit(canvas); }

    QList<QQuickItem*> nodes;
    /// Where the nodes that `cover` brings begin; -1 while it is not shown.
    qsizetype coverStart = -1;

private:
    void Visit(QQuickItem* item)
    {
        m_path.push_back({item, nodes.size()});
        for (QQuickItem* child : InDrawingOrder(item)) {
            if (!IsShown(child))
                continue;
            if (child != m_cover && ScreenReader::IsCover(child))
                DropCovered(child);
            if (child == m_cover)
                coverStart = nodes.size();
            if (IsNode(child))
                nodes.append(child);
            else
                Visit(child);
        }
        m_path.pop_back();
    }

    // What a cover lies over is all that was listed since entering the largest item around it that it fills.
    void DropCovered(const QQuickItem* cover)
    {
        constexpr qreal rounding = 0.5;
        const QRectF covered = SceneRect(cover).adjusted(-rounding, -rounding, rounding, rounding);
        const auto outside = std::find_if(m_path.rbegin(), m_path.rend(), [&covered](const Entered& entered) {
            return !covered.contains(SceneRect(entered.item));
        });
        if (outside != m_path.rbegin())
            nodes.resize(std::prev(outside)->listedBefore);
    }

    struct Entered {
        QQuickItem* item;
        qsizetype listedBefore;
    };
    std::vector<Entered> m_path;
    const QQuickItem* m_cover;
};

/// The listed node that holds `item`, if any.
QQuickItem* ListedAround(const QList<QQuickItem*>& nodes, QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (nodes.contains(item))
            return item;
    }
    return nullptr;
}

/// The node drawn last under a point of the scene, if any.
QQuickItem* NodeAt(const QList<QQuickItem*>& nodes, QPointF point)
{
    const auto hit = std::find_if(nodes.crbegin(), nodes.crend(),
                                  [point](QQuickItem* node) { return SceneRect(node).contains(point); });
    return hit == nodes.crend() ? nullptr : *hit;
}

bool isOn = false;
QPointer<QQuickItem> focused;
/// Counts the frames and covers that may have changed what is listed.
quint64 changes = 0;

/// Moves a screen reader to the node, and the keys too where it takes them.
void Focus(QQuickItem* node)
{
    focused = node;
    // Not a field, whose keys would bring up the keyboard unasked.
    if (node->activeFocusOnTab() && !node->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        node->forceActiveFocus(Qt::OtherFocusReason);
    QAccessibleEvent event(node, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

/// What a screen reader needs of the canvas between its questions: the nodes, listed again only after a frame or a
/// cover has changed them, and the node that the latest press landed on, which is what opens a cover when no control
/// has the keys.
class CanvasWatch : public QObject {
public:
    explicit CanvasWatch(QQuickItem* canvas) : QObject(canvas), m_canvas(canvas)
    {
        const auto watchWindow = [this](QQuickWindow* window) {
            disconnect(m_frames);
            if (m_window)
                m_window->removeEventFilter(this);
            m_window = window;
            if (window) {
                window->installEventFilter(this);
                m_frames = connect(window, &QQuickWindow::afterAnimating, this, [] { ++changes; });
            }
        };
        watchWindow(canvas->window());
        connect(canvas, &QQuickItem::windowChanged, this, watchWindow);
    }

    static QQuickItem* LatestPressed() { return latestPressed; }

    QList<QQuickItem*> Nodes()
    {
        if (m_listed != changes || !m_nodes) {
            m_nodes.emplace();
            for (QQuickItem* node : Listing(m_canvas).nodes)
                m_nodes->append(node);
            m_listed = changes;
        }
        QList<QQuickItem*> nodes;
        for (const QPointer<QQuickItem>& node : std::as_const(*m_nodes)) {
            if (node)
                nodes.append(node);
        }
        return nodes;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (isOn && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)) {
            latestPressed = NodeAt(Nodes(), static_cast<QPointerEvent*>(event)->points().value(0).scenePosition());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static inline QPointer<QQuickItem> latestPressed;

    QQuickItem* m_canvas;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frames;
    std::optional<QList<QPointer<QQuickItem>>> m_nodes;
    quint64 m_listed = 0;
};

class CanvasAccessible : public QAccessibleInterface {
public:
    // An interface is made only once a screen reader asks, so that presses and frames cost nothing without one.
    explicit CanvasAccessible(QQuickItem* canvas) : m_canvas(canvas), m_watch(new CanvasWatch(canvas)) {}

    bool isValid() const override { return m_canvas; }
    QObject* object() const override { return m_canvas; }
    QWindow* window() const override { return m_canvas ? m_canvas->window() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window()); }
    QAccessibleInterface* child(int index) const override
    {
        return QAccessible::queryAccessibleInterface(Nodes().value(index));
    }
    int childCount() const override { return int(Nodes().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(Nodes().indexOf(qobject_cast<QQuickItem*>(child->object()))) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (!window())
            return nullptr;
        QAccessibleInterface* found =
            QAccessible::queryAccessibleInterface(NodeAt(Nodes(), window()->mapFromGlobal(QPointF(x, y))));
        QAccessibleInterface* deeper = found ? found->childAt(x, y) : nullptr;
        return deeper ? deeper : found;
    }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_canvas || !m_canvas->window())
            return {};
        const QRectF scene = SceneRect(m_canvas);
        return {m_canvas->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize()};
    }
    QAccessible::Role role() const override { return QAccessible::Pane; }
    QAccessibleInterface* focusChild() const override
    {
        QQuickItem* item = ScreenReader::Focused();
        return item && Nodes().contains(item) ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_canvas || !m_canvas->isVisible();
        return state;
    }

private:
    QList<QQuickItem*> Nodes() const { return m_watch ? m_watch->Nodes() : QList<QQuickItem*>(); }

    QPointer<QQuickItem> m_canvas;
    QPointer<CanvasWatch> m_watch;
};

/// Qt says so when a screen reader comes and goes, and so do tests.
class Listener : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override { isOn = active; }
};

QAccessibleInterface* CanvasFactory(const QString&, QObject* object)
{
    auto* canvas = qobject_cast<Stage*>(object);
    return canvas ? new CanvasAccessible(canvas) : nullptr;
}

} // namespace

void InstallCanvasAccessible()
{
    QAccessible::installFactory(CanvasFactory);
    static Listener listener;
    QAccessible::installActivationObserver(&listener);
}

ScreenReader::ScreenReader(QObject* owner) : QObject(owner), m_item(qobject_cast<QQuickItem*>(owner))
{
    if (m_item)
        connect(m_item, &QQuickItem::visibleChanged, this, &ScreenReader::OnShownChange);
}

ScreenReader::~ScreenReader()
{
    GiveFocusBack();
}

void ScreenReader::SetCovers(bool covers)
{
    if (m_covers == covers || !m_item)
        return;
    m_covers = covers;
    if (covers && m_item->isVisible())
        OnShownChange(); // A cover made to show, as a dialog is.
    emit coversChanged();
}

QQuickItem* ScreenReader::Focused()
{
    return focused;
}

bool ScreenReader::IsCover(QQuickItem* item)
{
    const auto* attached = qobject_cast<ScreenReader*>(qmlAttachedPropertiesObject<ScreenReader>(item, false));
    return attached && attached->m_covers;
}

void ScreenReader::OnShownChange()
{
    if (!isOn || !m_covers)
        return;
    ++changes;
    if (QQuickItem* canvas = FindAbove<Stage>(m_item)) {
        QAccessibleEvent event(canvas, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
    // Later, so that a field that the cover focuses as it opens keeps the keys.
    QTimer::singleShot(0, this, m_item->isVisible() ? &ScreenReader::MoveFocusIn : &ScreenReader::GiveFocusBack);
}

void ScreenReader::MoveFocusIn()
{
    QQuickItem* canvas = FindAbove<Stage>(m_item);
    if (!m_covers || !canvas || !m_item->parentItem() || !m_item->isVisible())
        return;
    // Listed as if this cover were not there yet, so as to find what opened it.
    const Listing listing(canvas, m_item);
    if (listing.coverStart < 0)
        return;
    const auto brought = listing.nodes.mid(listing.coverStart);
    QQuickItem* keys = m_item->window() ? m_item->window()->activeFocusItem() : nullptr;
    if (ListedAround(brought, keys))
        return;
    const auto first = std::ranges::find_if(
        brought, [this](QQuickItem* node) { return m_item == node || m_item->parentItem()->isAncestorOf(node); });
    if (first == brought.end())
        return;
    m_canvas = canvas;
    m_opener = ListedAround(listing.nodes, keys);
    if (!m_opener)
        m_opener = CanvasWatch::LatestPressed();
    Focus(*first);
}

void ScreenReader::GiveFocusBack()
{
    if (!m_opener)
        return;
    // Later again, for what the closing brings back to show.
    QTimer::singleShot(0, m_canvas,
                       [canvas = std::exchange(m_canvas, nullptr), opener = std::exchange(m_opener, nullptr)] {
                           if (canvas && opener && Listing(canvas).nodes.contains(opener))
                               Focus(opener);
                       });
}

} // namespace Zintu
