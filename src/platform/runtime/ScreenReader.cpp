#include "platform/runtime/ScreenReader.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Items.h"
#include "platform/runtime/Stage.h"

#include <QAccessible>
#include <QEventPoint>
#include <QPointerEvent>
#include <QQuickWindow>
#include <QRegion>
#include <QtMath>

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

/// The node that holds `item`, below the canvas, if any.
QQuickItem* NodeAround(QQuickItem* item)
{
    for (; item && !qobject_cast<Stage*>(item); item = item->parentItem()) {
        if (IsNode(item))
            return item;
    }
    return nullptr;
}

QRectF SceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

/// How much of an item shows through its own opacity and that of the items around it.
qreal Presence(const QQuickItem* item)
{
    qreal presence = 1;
    for (; item; item = item->parentItem())
        presence *= item->opacity();
    return presence;
}

/// The whole pixels that lie well inside `rect`, so that a node of which only a rounding is left in sight is not.
QRegion Inside(const QRectF& rect)
{
    const QPoint first(qCeil(rect.left()) + 1, qCeil(rect.top()) + 1);
    const QPoint end(qFloor(rect.right()) - 1, qFloor(rect.bottom()) - 1);
    if (end.x() <= first.x() || end.y() <= first.y())
        return {};
    return QRegion(QRect(first, QSize(end.x() - first.x(), end.y() - first.y())));
}

QList<QQuickItem*> InDrawingOrder(const QQuickItem* item)
{
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

/// Whether `item` is `area` or lies in it.
bool IsWithin(const QQuickItem* item, const QQuickItem* area)
{
    return area == item || area->isAncestorOf(item);
}

/// The nodes of the canvas that are in sight, as a screen reader is to hear them: in drawing order, except that what a
/// header holds comes before the rest of the header's parent. Of each it keeps the part that no clipping item around it
/// cuts off and nothing drawn after it hides.
class Listing {
public:
    explicit Listing(QQuickItem* canvas)
    {
        Visit(canvas, SceneRect(canvas));
        // From the last drawn back, each hiding what comes before it.
        QRegion hidden;
        for (auto index = qsizetype(m_drawn.size()) - 1; index >= 0; --index) {
            const Drawn& drawn = m_drawn[index];
            if (!drawn.isNode) {
                hidden += drawn.rect.toAlignedRect();
            } else if (QRegion seen = Inside(drawn.rect) - hidden; !seen.isEmpty()) {
                inDrawingOrder.append(drawn.item);
                inSight.append(seen);
            }
        }
        std::ranges::reverse(inDrawingOrder);
        std::ranges::reverse(inSight);
        nodes = inDrawingOrder;
        for (qsizetype index = 0; index < nodes.size(); ++index)
            drawingRank.append(index);
        for (const QQuickItem* header : std::as_const(m_headers))
            HeadFirst(header);
    }

    QList<QQuickItem*> nodes;     // As they are heard.
    QList<QRegion> inSight;       // Of each of `nodes`, in the scene's coordinates.
    QList<qsizetype> drawingRank; // Of each of `nodes`: the later drawn, the higher.
    QList<QQuickItem*> inDrawingOrder;

    /// The nodes of `area`, in drawing order.
    QList<QQuickItem*> Within(const QQuickItem* area) const
    {
        QList<QQuickItem*> within;
        std::ranges::copy_if(inDrawingOrder, std::back_inserter(within),
                             [area](const QQuickItem* node) { return IsWithin(node, area); });
        return within;
    }

private:
    /// A node, or an item that hides what was drawn before it; either with what its clip leaves of it.
    struct Drawn {
        QQuickItem* item;
        QRectF rect;
        bool isNode;
    };

    void Visit(QQuickItem* item, QRectF clip)
    {
        // A scrolling view shows its content only in its own bounds, also where it does not clip what it draws.
        if (item->clip() || item->inherits("QQuickFlickable"))
            clip &= SceneRect(item);
        if (clip.isEmpty())
            return;
        for (QQuickItem* child : InDrawingOrder(item)) {
            if (!IsShown(child))
                continue;
            if (ScreenReader::HidesBeneath(child))
                m_drawn.push_back({child, SceneRect(child) & clip, false});
            if (ScreenReader::IsHeader(child))
                m_headers.append(child);
            if (IsNode(child))
                m_drawn.push_back({child, SceneRect(child) & clip, true});
            else
                Visit(child, clip);
        }
    }

    bool InAHeader(const QQuickItem* node) const
    {
        return std::ranges::any_of(m_headers, [node](const QQuickItem* header) { return IsWithin(node, header); });
    }

    /// Moves what `header` holds before the first node of its parent that no header holds. Headers of one parent keep
    /// their drawing order, as each comes after those drawn before it.
    void HeadFirst(const QQuickItem* header)
    {
        const QQuickItem* parent = header->parentItem();
        const auto firstOfRest = std::ranges::find_if(
            nodes, [this, parent](const QQuickItem* node) { return IsWithin(node, parent) && !InAHeader(node); });
        if (!parent || firstOfRest == nodes.end())
            return;
        QList<QQuickItem*> headed;
        QList<QRegion> headedInSight;
        QList<qsizetype> headedRank;
        QList<QQuickItem*> rest;
        QList<QRegion> restInSight;
        QList<qsizetype> restRank;
        qsizetype at = -1;
        for (qsizetype index = 0; index < nodes.size(); ++index) {
            const bool isHeaded = IsWithin(nodes[index], header);
            if (!isHeaded && nodes[index] == *firstOfRest)
                at = rest.size();
            (isHeaded ? headed : rest).append(nodes[index]);
            (isHeaded ? headedInSight : restInSight).append(inSight[index]);
            (isHeaded ? headedRank : restRank).append(drawingRank[index]);
        }
        if (headed.isEmpty())
            return;
        nodes = rest.mid(0, at) + headed + rest.mid(at);
        inSight = restInSight.mid(0, at) + headedInSight + restInSight.mid(at);
        drawingRank = restRank.mid(0, at) + headedRank + restRank.mid(at);
    }

    std::vector<Drawn> m_drawn;
    QList<QQuickItem*> m_headers; // Those shown, in drawing order.
};

bool isOn = false;
QPointer<QQuickItem> focused;
/// Counts the frames and covers that may have changed what is listed.
quint64 changes = 0;

/// When, in a count of them, the screen reader was last moved, a node was last pressed and the keys last moved: what
/// came last of these is what a cover that shows now was opened from.
struct Moves {
    quint64 count = 0;
    quint64 focus = 0;
    quint64 press = 0;
    quint64 keys = 0;
} moves;

/// Moves a screen reader to the node, and the keys too where it takes them.
void Focus(QQuickItem* node)
{
    focused = node;
    moves.focus = ++moves.count;
    // Not a field, whose keys would bring up the keyboard unasked.
    if (node->activeFocusOnTab() && !node->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        node->forceActiveFocus(Qt::OtherFocusReason);
    QAccessibleEvent event(node, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

/// A node that is listed, with the part of it in sight and when it was drawn.
struct Listed {
    QPointer<QQuickItem> node;
    QRegion inSight;
    qsizetype drawingRank;
};

/// The node drawn last under a point of the scene, if any.
QQuickItem* NodeAt(const QList<Listed>& listed, QPointF point)
{
    const Listed* hit = nullptr;
    for (const Listed& one : listed) {
        if (one.inSight.contains(point.toPoint()) && (!hit || one.drawingRank > hit->drawingRank))
            hit = &one;
    }
    return hit ? hit->node.data() : nullptr;
}

/// What a screen reader needs of the canvas between its questions: the nodes, listed again only after a frame or a
/// cover has changed them, the node that the latest press landed on, and when the keys moved.
class CanvasWatch : public QObject {
public:
    explicit CanvasWatch(QQuickItem* canvas) : QObject(canvas), m_canvas(canvas)
    {
        const auto watchWindow = [this](QQuickWindow* window) {
            disconnect(m_frames);
            disconnect(m_keys);
            if (m_window)
                m_window->removeEventFilter(this);
            m_window = window;
            if (window) {
                window->installEventFilter(this);
                m_frames = connect(window, &QQuickWindow::afterAnimating, this, [] { ++changes; });
                m_keys =
                    connect(window, &QQuickWindow::activeFocusItemChanged, this, [] { moves.keys = ++moves.count; });
            }
        };
        watchWindow(canvas->window());
        connect(canvas, &QQuickItem::windowChanged, this, watchWindow);
    }

    static QQuickItem* LatestPressed() { return latestPressed; }

    QList<Listed> Nodes()
    {
        if (m_listed != changes || !m_nodes) {
            const Listing listing(m_canvas);
            m_nodes.emplace();
            for (qsizetype index = 0; index < listing.nodes.size(); ++index)
                m_nodes->append({listing.nodes[index], listing.inSight[index], listing.drawingRank[index]});
            m_listed = changes;
        }
        QList<Listed> nodes;
        std::ranges::copy_if(*m_nodes, std::back_inserter(nodes), [](const Listed& one) { return one.node; });
        return nodes;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (isOn && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)) {
            latestPressed = NodeAt(Nodes(), static_cast<QPointerEvent*>(event)->points().value(0).scenePosition());
            moves.press = ++moves.count;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static inline QPointer<QQuickItem> latestPressed;

    QQuickItem* m_canvas;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frames;
    QMetaObject::Connection m_keys;
    std::optional<QList<Listed>> m_nodes;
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
        if (!window() || !m_watch)
            return nullptr;
        QAccessibleInterface* found =
            QAccessible::queryAccessibleInterface(NodeAt(m_watch->Nodes(), window()->mapFromGlobal(QPointF(x, y))));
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
    QList<QQuickItem*> Nodes() const
    {
        QList<QQuickItem*> nodes;
        if (m_watch) {
            for (const Listed& one : m_watch->Nodes())
                nodes.append(one.node);
        }
        return nodes;
    }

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

/// Where a screen reader is to go next, once the frames show that what it waits for is there: into an area that comes
/// in, once it rests, or back from a cover that went. Only the latest wish counts, except that a way back gives way to
/// what comes in.
struct Wish {
    QPointer<QQuickItem> canvas;
    QPointer<ScreenReader> cover; // That comes in or goes.
    QPointer<QQuickItem> area;    // What comes in, or nothing for a way back.
    QPointer<QQuickItem> wayBack; // What opened the cover, which becomes its way back once it has come in.
    QRectF region;                // Where the cover that went lay.
    QList<std::pair<QQuickItem*, QRectF>> lastLook;
    qreal lastPresence = 0;
    int framesLeft = 0;
};

std::optional<Wish> wish;
Clock::Ticket nextFrame;

// Long enough for the slowest entrance, with time to spare for a busy machine.
constexpr int framesToComeIn = 90;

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
    if (isOn && m_covers && m_shows)
        Leave(this);
}

void ScreenReader::SetCovers(bool covers)
{
    if (m_covers == covers || !m_item)
        return;
    m_covers = covers;
    // A cover made to show, as a dialog is, once it is in its place.
    if (covers && isOn && m_item->isVisible())
        QMetaObject::invokeMethod(this, &ScreenReader::OnShownChange, Qt::QueuedConnection);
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

bool ScreenReader::IsHeader(QQuickItem* item)
{
    const auto* attached = qobject_cast<ScreenReader*>(qmlAttachedPropertiesObject<ScreenReader>(item, false));
    return attached && attached->m_header;
}

bool ScreenReader::HidesBeneath(QQuickItem* item)
{
    const auto* attached = qobject_cast<ScreenReader*>(qmlAttachedPropertiesObject<ScreenReader>(item, false));
    return attached && (attached->m_covers || attached->m_opaque);
}

void ScreenReader::MoveInto(QQuickItem* area)
{
    if (!isOn || !area)
        return;
    if (QQuickItem* canvas = FindAbove<Stage>(area))
        Arrive(canvas, area, nullptr, nullptr);
}

void ScreenReader::OnShownChange()
{
    if (!isOn || !m_covers)
        return;
    if (m_item->isVisible())
        m_canvas = FindAbove<Stage>(m_item);
    const bool shows = m_item->isVisible() && m_canvas;
    if (shows == m_shows)
        return;
    m_shows = shows;
    ++changes;
    // A cover that hides as its canvas goes, with the window, has nothing left to tell or to give focus back to.
    if (!m_canvas)
        return;
    QAccessibleEvent event(m_canvas, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
    if (!shows)
        return Leave(this);

    // What opened it is what came last of where the screen reader was, what was pressed and what had the keys; never
    // what the cover brings.
    QQuickItem* area = m_item->parentItem();
    QQuickItem* keys = m_item->window() ? NodeAround(m_item->window()->activeFocusItem()) : nullptr;
    std::array<std::pair<quint64, QQuickItem*>, 3> latest{
        {{moves.focus, focused}, {moves.press, CanvasWatch::LatestPressed()}, {moves.keys, keys}}};
    std::ranges::sort(latest, std::ranges::greater{});
    const auto opener = std::ranges::find_if(
        latest, [area](const auto& move) { return move.second && !area->isAncestorOf(move.second); });
    Arrive(m_canvas, area, this, opener != latest.end() ? opener->second : nullptr);
}

void ScreenReader::Arrive(QQuickItem* canvas, QQuickItem* area, ScreenReader* cover, QQuickItem* opener)
{
    // A cover that comes in inside the area already takes the screen reader there.
    if (!cover && wish && wish->cover && wish->area && wish->cover->m_item &&
        (area == wish->cover->m_item || area->isAncestorOf(wish->cover->m_item))) {
        return;
    }
    wish = Wish{canvas, cover, area, opener, {}, {}, 0, framesToComeIn};
    nextFrame = Clock::Current().OnNextFrame([](double) { OnFrame(); });
}

void ScreenReader::Leave(ScreenReader* cover)
{
    if (wish && wish->area && wish->cover != cover)
        return;
    wish = Wish{cover->m_canvas, nullptr, nullptr, cover->m_opener, cover->m_region};
    nextFrame = Clock::Current().OnNextFrame([](double) { OnFrame(); });
}

void ScreenReader::OnFrame()
{
    if (!wish || !wish->canvas)
        return wish.reset();
    const Listing listing(wish->canvas);

    if (!wish->area) {
        // Back from a cover, unless the screen reader is on something still in sight.
        const Wish went = *std::exchange(wish, std::nullopt);
        if (focused && listing.nodes.contains(focused))
            return;
        QQuickItem* back = WayBack(went.wayBack, listing.nodes);
        for (qsizetype index = 0; !back && index < listing.nodes.size(); ++index) {
            if (listing.inSight[index].intersects(went.region.toAlignedRect()))
                back = listing.nodes[index];
        }
        if (!back)
            back = listing.nodes.value(0);
        if (back)
            Focus(back);
        return;
    }

    // Into what comes in, once it has stopped moving and fading in.
    if (!wish->area->isVisible())
        return wish.reset();
    const QList<QQuickItem*> brought = listing.Within(wish->area);
    QList<std::pair<QQuickItem*, QRectF>> look;
    for (QQuickItem* node : brought)
        look.append({node, SceneRect(node)});
    const qreal presence = brought.isEmpty() ? 0 : Presence(brought.first());
    const bool rests = !brought.isEmpty() && look == wish->lastLook && presence == wish->lastPresence;
    if (!rests && --wish->framesLeft > 0) {
        wish->lastLook = look;
        wish->lastPresence = presence;
        nextFrame = Clock::Current().OnNextFrame([](double) { OnFrame(); });
        return;
    }
    const Wish came = *std::exchange(wish, std::nullopt);
    if (brought.isEmpty())
        return;
    // A cover that went again before it had come in, as one does that shows for a moment as another closes, keeps
    // the way back it had.
    if (came.cover) {
        came.cover->m_opener = came.wayBack;
        came.cover->m_region = SceneRect(came.area);
    }
    // A field that the cover gave the keys to as it opened keeps them, and is where the screen reader goes.
    QQuickItem* keys = came.area->window() ? NodeAround(came.area->window()->activeFocusItem()) : nullptr;
    Focus(brought.contains(keys) ? keys : brought.first());
}

QQuickItem* ScreenReader::WayBack(QQuickItem* opener, const QList<QQuickItem*>& listed)
{
    // A cover opened from another that has gone since gives the screen reader back to what opened that one.
    constexpr int deepest = 8;
    for (int depth = 0; opener && depth < deepest; ++depth) {
        if (listed.contains(opener))
            return opener;
        const ScreenReader* around = nullptr;
        for (QQuickItem* above = opener->parentItem(); above && !around; above = above->parentItem()) {
            for (QQuickItem* child : above->childItems()) {
                if (IsCover(child))
                    around = qobject_cast<ScreenReader*>(qmlAttachedPropertiesObject<ScreenReader>(child, false));
            }
        }
        opener = around ? around->m_opener.data() : nullptr;
    }
    return nullptr;
}

} // namespace Zintu
