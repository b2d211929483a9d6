#include "platform/runtime/accessibility/scrolling/Scrolling.h"

#include "platform/runtime/accessibility/base/Nodes.h"
#include "platform/runtime/accessibility/listing/CanvasListing.h"

#include <QAccessibleActionInterface>

namespace Zintu::Accessibility {

namespace {

/// The names of a Flickable's properties along one axis, and the bit of its `flickableDirection` that moves it so.
struct Axis {
    const char* position;
    const char* origin;
    const char* size;
    const char* extent;
    const char* before;
    const char* after;
    int direction;
};

constexpr Axis vertical{"contentY", "originY", "contentHeight", "height", "topMargin", "bottomMargin", 2};
constexpr Axis horizontal{"contentX", "originX", "contentWidth", "width", "leftMargin", "rightMargin", 1};
constexpr std::array ways{Way::Up, Way::Down, Way::Left, Way::Right};

const Axis& AxisOf(Way way)
{
    return way == Way::Up || way == Way::Down ? vertical : horizontal;
}

/// Whether the way brings what lies after, below or to the right.
bool Onwards(Way way)
{
    return way == Way::Down || way == Way::Right;
}

/// Where a Flickable's content may rest along an axis, and where it is, as its wheel keeps it.
struct Range {
    qreal first;
    qreal last;
    qreal at;
};

Range RangeOf(const QQuickItem* view, const Axis& axis)
{
    const auto get = [view](const char* name) { return view->property(name).toReal(); };
    const qreal first = get(axis.origin) - get(axis.before);
    return {first, std::max(first, get(axis.origin) + get(axis.size) + get(axis.after) - get(axis.extent)),
            get(axis.position)};
}

bool MovesAlong(const QQuickItem* view, const Axis& axis)
{
    // Qt's AutoFlickDirection and AutoFlickIfNeeded move along either axis that the content overflows.
    const int direction = view->property("flickableDirection").toInt();
    const bool automatic = direction == 0 || direction == 0xc;
    return view->property("interactive").toBool() && (automatic || (direction & axis.direction) != 0);
}

bool CanMove(const QQuickItem* view, Way way)
{
    if (const auto* stepper = dynamic_cast<const Stepper*>(view))
        return stepper->CanStep(way);
    const Axis& axis = AxisOf(way);
    if (!MovesAlong(view, axis))
        return false;
    // Less than a pixel from the end is at it.
    constexpr qreal slack = 0.5;
    const Range range = RangeOf(view, axis);
    return Onwards(way) ? range.at < range.last - slack : range.at > range.first + slack;
}

std::optional<QRectF> InSightOf(const QList<Viewed>& views, const QQuickItem* view)
{
    const auto found = std::ranges::find_if(views, [view](const Viewed& one) { return one.view == view; });
    return found != views.end() ? std::optional(QRectF(found->inSight)) : std::nullopt;
}

/// How many of the scene's units one of the item's own is, along an axis.
qreal ScaleOf(const QQuickItem* view, const Axis& axis)
{
    const QRectF scene = SceneRect(view);
    const qreal own = view->property(axis.extent).toReal();
    const qreal drawn = &axis == &vertical ? scene.height() : scene.width();
    return own > 0 && drawn > 0 ? drawn / own : 1;
}

/// Moves the content of `view` along `axis` by `distance` of the scene's units, within where it may rest.
void Shift(QQuickItem* view, const Axis& axis, qreal distance)
{
    const Range range = RangeOf(view, axis);
    QMetaObject::invokeMethod(view, "cancelFlick");
    view->setProperty(axis.position, std::clamp(range.at + distance / ScaleOf(view, axis), range.first, range.last));
    // A list makes the rows that come into sight as it lays itself out.
    view->ensurePolished();
}

/// Lists the canvas anew now, so that the screen reader hears of what the move brought before it is moved there.
void Relist(CanvasListing& canvas)
{
    CanvasListing::Changed();
    canvas.Count();
}

QList<QPointer<QQuickItem>> ListedWithin(CanvasListing& canvas, const QQuickItem* view)
{
    QList<QPointer<QQuickItem>> within;
    for (const Listed& entry : canvas.Entries()) {
        if (IsWithin(entry.node, view))
            within.append(entry.node);
    }
    return within;
}

/// Flicks a view that keeps an item current by whole items, as a finger would, so that it picks the one it rests on.
Scrolled Turn(QQuickItem* view, Way way, Reach reach, const QRectF& shown)
{
    const auto* current = view->property("currentItem").value<QQuickItem*>();
    const int at = view->property("currentIndex").toInt();
    const int count = view->property("count").toInt();
    if (!current || current->height() <= 0 || count == 0)
        return {};
    const qreal rowsShown = shown.height() / ScaleOf(view, vertical) / current->height();
    const int rows = reach == Reach::Row ? 1 : std::max(1, int(rowsShown));
    const int to = std::clamp(Onwards(way) ? at + rows : at - rows, 0, count - 1);
    if (to == at)
        return {false, view, false, true};
    // A flick that slows to a stop over that distance; the view then rests with the item there in its middle.
    const qreal distance = std::abs(to - at) * current->height();
    const qreal speed = std::sqrt(2 * view->property("flickDeceleration").toReal() * distance);
    QMetaObject::invokeMethod(view, "cancelFlick");
    QMetaObject::invokeMethod(view, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, Onwards(way) ? -speed : speed));
    return {true, view, false, true};
}

} // namespace

bool KeepsCurrent(const QQuickItem* view)
{
    // ListView.StrictlyEnforceRange.
    constexpr int strictlyEnforced = 2;
    return view->inherits("QQuickListView") && view->property("highlightRangeMode").toInt() == strictlyEnforced;
}

std::optional<Way> WayOf(const QString& action)
{
    const auto found = std::ranges::find(ways, action, ActionOf);
    return found != ways.end() ? std::optional(*found) : std::nullopt;
}

QString ActionOf(Way way)
{
    switch (way) {
    case Way::Up:
        return QAccessibleActionInterface::scrollUpAction();
    case Way::Down:
        return QAccessibleActionInterface::scrollDownAction();
    case Way::Left:
        return QAccessibleActionInterface::scrollLeftAction();
    case Way::Right:
        return QAccessibleActionInterface::scrollRightAction();
    }
    return {};
}

QStringList ScrollActions(const QQuickItem* node)
{
    const QList<QQuickItem*> views = ViewsAround(node);
    QStringList actions;
    for (const Way way : ways) {
        if (std::ranges::any_of(views, [way](const QQuickItem* view) { return CanMove(view, way); }))
            actions.append(ActionOf(way));
    }
    return actions;
}

Scrolled Scroll(QQuickItem* node, Way way, Reach reach)
{
    CanvasListing* canvas = CanvasListing::Of(node);
    if (!canvas || !canvas->Holding(node))
        return {};
    QList<QQuickItem*> views = ViewsAround(node);
    if (Onwards(way))
        std::ranges::reverse(views);
    const auto view = std::ranges::find_if(views, [way](const QQuickItem* one) { return CanMove(one, way); });
    if (view == views.end()) {
        // At the end already: the screen reader hears what lies there.
        const QList<QPointer<QQuickItem>> there =
            views.isEmpty() ? QList<QPointer<QQuickItem>>() : ListedWithin(*canvas, views.first());
        return {false, there.isEmpty() ? nullptr : Onwards(way) ? there.last() : there.first()};
    }

    if (auto* stepper = dynamic_cast<Stepper*>(*view)) {
        // What it brings forward moves into its place over a few frames, and the screen reader goes there once it
        // rests.
        QQuickItem* brought = stepper->Step(way);
        Relist(*canvas);
        return {true, brought, true};
    }

    const Axis& axis = AxisOf(way);
    const QRectF shown = InSightOf(canvas->Views(), *view).value_or(SceneRect(*view));
    if (&axis == &vertical && KeepsCurrent(*view))
        return Turn(*view, way, reach, shown);
    const QList<QPointer<QQuickItem>> before = ListedWithin(*canvas, *view);
    const qreal page = &axis == &vertical ? shown.height() : shown.width();
    Shift(*view, axis, Onwards(way) ? page : -page);
    Relist(*canvas);
    const QList<QPointer<QQuickItem>> after = ListedWithin(*canvas, *view);
    const auto came =
        std::ranges::find_if(after, [&before](const QPointer<QQuickItem>& one) { return !before.contains(one); });
    QQuickItem* brought = came != after.end() ? *came : nullptr;
    if (!brought && !after.isEmpty() && !CanMove(*view, way))
        brought = Onwards(way) ? after.last() : after.first();
    return {true, brought};
}

void BringIntoSight(QQuickItem* node)
{
    CanvasListing* canvas = CanvasListing::Of(node);
    if (!canvas || !IsShown(node))
        return;
    // Within a few pixels is in sight, as what the canvas lists keeps off a node's rounded edges.
    constexpr qreal slack = 2;
    bool moved = false;
    // An inner view that shows nothing yet, as a list below the screen, moves once the outer has brought it in.
    for (int pass = 0; pass < 2; ++pass) {
        for (QQuickItem* view : ViewsAround(node)) {
            const std::optional<QRectF> shown = InSightOf(canvas->Views(), view);
            if (!shown || dynamic_cast<Stepper*>(view))
                continue;
            const QRectF rect = SceneRect(node);
            bool shifted = false;
            for (const Axis* axis : {&vertical, &horizontal}) {
                const bool isVertical = axis == &vertical;
                const qreal start = isVertical ? rect.top() : rect.left();
                const qreal end = isVertical ? rect.bottom() : rect.right();
                const qreal shownStart = isVertical ? shown->top() : shown->left();
                const qreal shownEnd = isVertical ? shown->bottom() : shown->right();
                qreal distance = 0;
                if (start < shownStart - slack)
                    distance = start - shownStart;
                else if (end > shownEnd + slack)
                    distance = std::min(end - shownEnd, start - shownStart);
                if (distance != 0 && MovesAlong(view, *axis)) {
                    Shift(view, *axis, distance);
                    shifted = true;
                }
            }
            if (shifted) {
                CanvasListing::Changed();
                moved = true;
            }
        }
        if (!moved)
            return;
    }
    Relist(*canvas);
}

} // namespace Zintu::Accessibility
