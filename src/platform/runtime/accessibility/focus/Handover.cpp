#include "platform/runtime/accessibility/focus/Handover.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Items.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/accessibility/base/Nodes.h"
#include "platform/runtime/accessibility/focus/Focus.h"
#include "platform/runtime/accessibility/listing/CanvasListing.h"
#include "platform/runtime/accessibility/listing/Listing.h"
#include "platform/runtime/accessibility/scrolling/Scrolling.h"

#include <QQuickWindow>

namespace Zintu::Accessibility {

namespace {

/// Where a screen reader is to go next, once the frames show that what it waits for is there: into an area that comes
/// in, once it rests, or back from a cover that went. Only the latest wish counts, except that a way back gives way to
/// what comes in.
struct Wish {
    QPointer<QQuickItem> canvas;
    QPointer<QQuickItem> cover;   // That comes in, if a cover brings it.
    const Marks* coverMarks;      // Of that cover, to know it by, also as it goes.
    QPointer<QQuickItem> area;    // What comes in, or nothing for a way back.
    QPointer<QQuickItem> wayBack; // What opened the cover, which becomes its way back once it has come in.
    QRectF region;                // Where the cover that went lay.
    QList<std::pair<QQuickItem*, QRectF>> lastLook;
    qreal lastPresence = 0;
    int framesLeft = 0;
};

std::optional<Wish> wish;
Clock::Ticket nextFrame;

/// A node that a screen reader pressed, until the screen has come to rest after it.
struct Press {
    QPointer<QQuickItem> canvas;
    QPointer<QQuickItem> node;
    QRectF rect;         // Where it was, in the scene.
    quint64 movedAt = 0; // Of the moves, when it was pressed.
    quint64 wishedAt = 0;
    QList<QQuickItem*> lastNodes;
    int framesLeft = 0;
};

std::optional<Press> press;
Clock::Ticket pressFrame;

/// Counts the wishes made, so that a press that one follows leaves the screen reader to it.
quint64 wishes = 0;

// Long enough for the slowest entrance, with time to spare for a busy machine.
constexpr int framesToComeIn = 90;

} // namespace

namespace {

/// Whether `node` comes with `cover`: it lies in it, or in what is drawn after it in the same parent, as a page's
/// content is drawn after its ground. A sheet drawn over a panel brings only what it holds.
bool Brings(const QQuickItem* cover, const QQuickItem* node)
{
    const QQuickItem* parent = cover->parentItem();
    if (!parent || IsWithin(node, cover))
        return true;
    const QQuickItem* beside = node;
    while (beside && beside->parentItem() != parent)
        beside = beside->parentItem();
    if (!beside)
        return false;
    const QList<QQuickItem*> drawn = InDrawingOrder(parent);
    return drawn.indexOf(beside) > drawn.indexOf(cover);
}

} // namespace

QQuickItem* Handover::LatestBefore(const QQuickItem* cover, QQuickItem* keys)
{
    const Focus::Moves& moves = Focus::Seen();
    std::array<std::pair<quint64, QQuickItem*>, 3> latest{
        {{moves.focus, Focus::Focused()}, {moves.press, Focus::LatestPressed()}, {moves.keys, keys}}};
    std::ranges::sort(latest, std::ranges::greater{});
    const auto opener =
        std::ranges::find_if(latest, [cover](const auto& move) { return move.second && !Brings(cover, move.second); });
    return opener != latest.end() ? opener->second : nullptr;
}

void Handover::Arrive(QQuickItem* canvas, QQuickItem* area, QQuickItem* cover, QQuickItem* opener)
{
    // A cover that comes in inside the area already takes the screen reader there.
    if (!cover && wish && wish->cover && wish->area && (area == wish->cover || area->isAncestorOf(wish->cover)))
        return;
    wish = Wish{canvas, cover, cover ? Marks::Of(cover) : nullptr, area, opener, {}, {}, 0, framesToComeIn};
    ++wishes;
    nextFrame = Clock::Current().OnNextFrame([](double) { OnFrame(); });
}

void Handover::Leave(Marks* cover)
{
    if (wish && wish->area && wish->coverMarks != cover)
        return;
    wish = Wish{cover->cover.canvas, nullptr, nullptr, nullptr, cover->cover.opener, cover->cover.region};
    ++wishes;
    nextFrame = Clock::Current().OnNextFrame([](double) { OnFrame(); });
}

void Handover::OnFrame()
{
    if (!wish || !wish->canvas)
        return wish.reset();
    const Listing listing(wish->canvas);

    if (!wish->area) {
        // Back from a cover, unless the screen reader is on something still in sight.
        const Wish went = *std::exchange(wish, std::nullopt);
        const QList<QQuickItem*> nodes = listing.NodesHeard();
        if (Focus::Focused() && nodes.contains(Focus::Focused()))
            return;
        QQuickItem* back = WayBack(went.wayBack, nodes);
        for (const Listed& entry : listing.entries) {
            if (!back && entry.inSight.intersects(went.region.toAlignedRect()))
                back = entry.node;
        }
        if (!back)
            back = nodes.value(0);
        if (back)
            Focus::MoveTo(back);
        return;
    }

    // Into what comes in, once it has stopped moving and fading in. What it lies in may show a frame later, as a
    // conversation does once the picture that covered it has gone.
    const QList<QQuickItem*> brought = listing.DrawnWithin(wish->area);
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
    if (brought.isEmpty() || !came.area->isVisible())
        return;
    // A cover that went again before it had come in, as one does that shows for a moment as another closes, keeps
    // the way back it had.
    if (Marks* cover = came.cover ? Marks::Of(came.cover) : nullptr) {
        cover->cover.opener = came.wayBack;
        cover->cover.region = SceneRect(came.area);
    }
    // A field that the cover gave the keys to as it opened keeps them, and is where the screen reader goes.
    QQuickItem* keys = came.area->window() ? NodeAround(came.area->window()->activeFocusItem()) : nullptr;
    Focus::MoveTo(brought.contains(keys) ? keys : brought.first());
}

void Handover::Pressed(QQuickItem* node)
{
    QQuickItem* canvas = FindAbove<Stage>(node);
    if (!canvas)
        return;
    press = Press{canvas, node, SceneRect(node), Focus::Seen().focus, wishes, {}, framesToComeIn};
    pressFrame = Clock::Current().OnNextFrame([](double) { AfterPress(); });
}

void Handover::AfterPress()
{
    // A cover or a screen that comes or goes takes the screen reader on by itself.
    if (!press || !press->canvas || wish || wishes != press->wishedAt || Focus::Seen().focus != press->movedAt)
        return press.reset();
    const Listing listing(press->canvas);
    const QList<QQuickItem*> nodes = listing.NodesHeard();
    const bool rests = nodes == press->lastNodes;
    if (!rests && --press->framesLeft > 0) {
        press->lastNodes = nodes;
        pressFrame = Clock::Current().OnNextFrame([](double) { AfterPress(); });
        return;
    }
    const Press was = *std::exchange(press, std::nullopt);
    // The screen reader is where it pressed, whatever it was last moved to.
    if (nodes.isEmpty() || (was.node && nodes.contains(was.node)))
        return;
    const QPointF middle = was.rect.center();
    const auto distance = [&](const Listed& entry) {
        const QRect near = entry.inSight.boundingRect();
        return entry.inSight.contains(middle.toPoint()) ? 0.0 : QLineF(middle, QRectF(near).center()).length();
    };
    const auto nearest = std::ranges::min_element(listing.entries, {}, distance);
    Focus::MoveTo(nearest->node);
}

bool Handover::Scroll(QQuickItem* node, Way way)
{
    const Scrolled scrolled = Accessibility::Scroll(node, way);
    CanvasListing* canvas = scrolled.brought ? CanvasListing::Of(scrolled.brought) : nullptr;
    if (canvas && scrolled.comesToRest)
        Arrive(canvas->Canvas(), scrolled.brought, nullptr, nullptr);
    else if (scrolled.brought)
        Focus::MoveTo(scrolled.brought);
    return scrolled.moved;
}

QQuickItem* Handover::WayBack(QQuickItem* opener, const QList<QQuickItem*>& listed)
{
    // A cover opened from another that has gone since gives the screen reader back to what opened that one.
    constexpr int deepest = 8;
    for (int depth = 0; opener && depth < deepest; ++depth) {
        if (listed.contains(opener))
            return opener;
        const Marks* around = nullptr;
        for (QQuickItem* above = opener->parentItem(); above && !around; above = above->parentItem()) {
            for (QQuickItem* child : above->childItems()) {
                if (Marks::IsCover(child))
                    around = Marks::Of(child);
            }
        }
        opener = around ? around->cover.opener.data() : nullptr;
    }
    return nullptr;
}

} // namespace Zintu::Accessibility
