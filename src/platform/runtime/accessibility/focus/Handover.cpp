#include "platform/runtime/accessibility/focus/Handover.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Items.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/accessibility/base/Nodes.h"
#include "platform/runtime/accessibility/focus/Focus.h"
#include "platform/runtime/accessibility/listing/CanvasListing.h"
#include "platform/runtime/accessibility/scrolling/Scrolling.h"

#include <QQuickWindow>

#include <deque>

namespace Zintu::Accessibility {

namespace {

// Long enough for the slowest entrance, with time to spare for a busy machine.
constexpr int framesToComeIn = 90;

/// Where a screen reader is to go, once the frames show that what it waits for is there: into an area that comes in,
/// once it rests, or back from a cover that went.
struct Wish {
    QPointer<QQuickItem> canvas;
    QPointer<QQuickItem> cover;        // That comes in, if a cover brings it.
    const Marks* coverMarks = nullptr; // Of that cover, to know it by, also as it goes.
    QPointer<QQuickItem> area;         // What comes in, or nothing for a way back.
    QPointer<QQuickItem> wayBack;      // What opened the cover, which becomes its way back once it has come in.
    QRectF region;                     // Where the cover that went lay.
    bool intoCurrent = false;          // Into the current item of the view `area`, once the view has stopped.
    QPointer<QQuickItem> seen;         // The node that it last brought into sight, if any.
    bool byFinger = false;             // For a way back: the cover was opened by a real finger.
    QList<std::pair<QQuickItem*, QRectF>> lastLook;
    qreal lastPresence = 0;
    int framesLeft = framesToComeIn;
};

/// The wishes in the order made. Each area that a step brings is told in its turn, so that a quick step after another
/// tells both lines: one that another waits behind is told as soon as any of it is in sight, without waiting for it
/// to rest. A cover that has yet to come in gives way to what is wished after it, and a way back to what comes in.
std::deque<Wish> wishes;
Clock::Ticket nextFrame;

/// A node that a screen reader pressed, until the screen has come to rest after it.
struct Press {
    QPointer<QQuickItem> canvas;
    QPointer<QQuickItem> node;
    QRectF rect;         // Where it was, in the scene.
    quint64 movedAt = 0; // Of the moves, when it was pressed.
    quint64 wishedAt = 0;
    QList<QQuickItem*> lastNodes;
    int framesLeft = framesToComeIn;
};

std::optional<Press> press;
Clock::Ticket pressFrame;

/// Counts the wishes made, so that a press that one follows leaves the screen reader to it.
quint64 wished = 0;

void Wished(Wish wish, void (*onFrame)())
{
    wishes.push_back(std::move(wish));
    ++wished;
    nextFrame = Clock::Current().OnNextFrame([onFrame](double) { onFrame(); });
}

QList<QQuickItem*> NodesOf(const QList<Listed>& entries)
{
    QList<QQuickItem*> nodes;
    for (const Listed& entry : entries)
        nodes.append(entry.node);
    return nodes;
}

/// The listed nodes of `area`, in the order drawn.
QList<QQuickItem*> DrawnWithin(QList<Listed> entries, const QQuickItem* area)
{
    entries.removeIf([area](const Listed& entry) { return !IsWithin(entry.node, area); });
    std::ranges::sort(entries, {}, &Listed::drawingRank);
    return NodesOf(entries);
}

/// The first node of `area`, or `area` itself, in the order drawn, whether in sight or not.
QQuickItem* FirstNodeIn(QQuickItem* area)
{
    if (IsNode(area))
        return area;
    for (QQuickItem* child : InDrawingOrder(area)) {
        if (QQuickItem* node = child->isVisible() ? FirstNodeIn(child) : nullptr)
            return node;
    }
    return nullptr;
}

QQuickItem* CurrentOf(const QQuickItem* view)
{
    return view->property("currentItem").value<QQuickItem*>();
}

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

/// The first of `opener` and the openers of the covers it lay on that is still listed.
QQuickItem* WayBack(QQuickItem* opener, const QList<QQuickItem*>& listed)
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

void GoBack(const Wish& went, const QList<Listed>& entries)
{
    // Back from a cover, unless the screen reader is on something still in sight.
    const QList<QQuickItem*> nodes = NodesOf(entries);
    if (Focus::Focused() && nodes.contains(Focus::Focused()))
        return;
    QQuickItem* back = WayBack(went.wayBack, nodes);
    for (const Listed& entry : entries) {
        if (!back && entry.inSight.intersects(went.region.toAlignedRect()))
            back = entry.node;
    }
    if (!back)
        back = nodes.value(0);
    // A screen reader's way back brings what it goes to into sight; a finger's leaves the screen as the finger left it.
    if (back)
        Focus::MoveTo(back, !went.byFinger);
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
    Wish wish{canvas, cover, cover ? Marks::Of(cover) : nullptr, area, opener};
    // What was still to be heard when a cover came over it, as a screen's title is when an alert opens on it, is where
    // the screen reader goes back to once the cover has gone.
    if (cover) {
        std::erase_if(wishes, [&wish, cover](const Wish& one) {
            const bool hidden =
                one.area && !one.cover && !one.intoCurrent && one.area->isVisible() && !Brings(cover, one.area);
            if (QQuickItem* first = hidden ? FirstNodeIn(one.area) : nullptr)
                wish.wayBack = first;
            return hidden;
        });
    }
    // A cover that comes in inside the area already takes the screen reader there.
    if (!cover && std::ranges::any_of(wishes, [area](const Wish& one) {
            return one.cover && one.area && (area == one.cover || area->isAncestorOf(one.cover));
        }))
        return;
    std::erase_if(wishes, [area](const Wish& one) { return !one.area || one.cover || one.area == area; });
    if (area->isVisible())
        wish.seen = FirstNodeIn(area);
    Wished(std::move(wish), OnFrame);
}

void Handover::ArriveAtCurrent(QQuickItem* view)
{
    CanvasListing* canvas = CanvasListing::Of(view);
    if (!canvas)
        return;
    std::erase_if(wishes, [view](const Wish& one) { return !one.area || one.cover || one.area == view; });
    Wish wish{canvas->Canvas(), nullptr, nullptr, view};
    wish.intoCurrent = true;
    Wished(std::move(wish), OnFrame);
}

void Handover::Leave(Marks* cover)
{
    std::erase_if(wishes, [cover](const Wish& one) { return one.coverMarks == cover; });
    if (!wishes.empty())
        return;
    Wish back{cover->cover.canvas, nullptr, nullptr, nullptr, cover->cover.opener, cover->cover.region};
    back.byFinger = cover->cover.byFinger;
    Wished(std::move(back), OnFrame);
}

void Handover::OnFrame()
{
    while (!wishes.empty()) {
        Wish& wish = wishes.front();
        CanvasListing* canvas = wish.canvas ? CanvasListing::Of(wish.canvas) : nullptr;
        if (!canvas || (wish.intoCurrent && !wish.area)) {
            wishes.pop_front();
            continue;
        }
        const QList<Listed> entries = canvas->Entries();
        if (!wish.area) {
            GoBack(wish, entries);
            wishes.pop_front();
            continue;
        }

        // Into what comes in, once it has stopped moving and fading in. What it lies in may show a frame later, as a
        // conversation does once the picture that covered it has gone.
        QQuickItem* area = wish.intoCurrent ? CurrentOf(wish.area) : wish.area.data();
        const QList<QQuickItem*> brought = area ? DrawnWithin(entries, area) : QList<QQuickItem*>();
        QList<std::pair<QQuickItem*, QRectF>> look;
        for (QQuickItem* node : brought)
            look.append({node, SceneRect(node)});
        const qreal presence = brought.isEmpty() ? 0 : Presence(brought.first());
        const bool still = !wish.intoCurrent || !wish.area->property("moving").toBool();
        const bool rests = !brought.isEmpty() && still && look == wish.lastLook && presence == wish.lastPresence;
        if (!brought.isEmpty())
            wish.seen = brought.first();
        // One that another waits behind is told at once, even where the step that came after it has taken it away
        // again, as a quick press does with the last line of a screen; one that was hidden as it was wished is not.
        const bool overtaken = wishes.size() > 1;
        if (overtaken && brought.isEmpty() && wish.seen && (!area || !area->isVisible())) {
            QQuickItem* seen = wish.seen;
            wishes.pop_front();
            Focus::MoveTo(seen);
            continue;
        }
        const bool gone = !area || !area->isVisible();
        if (!rests && !(overtaken && (!brought.isEmpty() || gone)) && --wish.framesLeft > 0) {
            wish.lastLook = look;
            wish.lastPresence = presence;
            break;
        }
        const Wish came = std::move(wish);
        wishes.pop_front();
        if (brought.isEmpty() || gone)
            continue;
        // A cover that went again before it had come in, as one does that shows for a moment as another closes, keeps
        // the way back it had.
        if (Marks* cover = came.cover ? Marks::Of(came.cover) : nullptr) {
            cover->cover.opener = came.wayBack;
            cover->cover.region = SceneRect(came.area);
        }
        // A field that the cover gave the keys to as it opened keeps them, and is where the screen reader goes.
        QQuickItem* keys = area->window() ? NodeAround(area->window()->activeFocusItem()) : nullptr;
        Focus::MoveTo(brought.contains(keys) ? keys : brought.first());
    }
    if (!wishes.empty())
        nextFrame = Clock::Current().OnNextFrame([](double) { OnFrame(); });
}

void Handover::Pressed(QQuickItem* node)
{
    QQuickItem* canvas = FindAbove<Stage>(node);
    if (!canvas)
        return;
    press = Press{canvas, node, SceneRect(node), Focus::Seen().focus, wished};
    pressFrame = Clock::Current().OnNextFrame([](double) { AfterPress(); });
}

void Handover::AfterPress()
{
    // A cover or a screen that comes or goes takes the screen reader on by itself.
    CanvasListing* canvas = press && press->canvas ? CanvasListing::Of(press->canvas) : nullptr;
    if (!canvas || !wishes.empty() || wished != press->wishedAt || Focus::Seen().focus != press->movedAt)
        return press.reset();
    const QList<Listed> entries = canvas->Entries();
    const QList<QQuickItem*> nodes = NodesOf(entries);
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
    const auto nearest = std::ranges::min_element(entries, {}, distance);
    Focus::MoveTo(nearest->node);
}

bool Handover::Scroll(QQuickItem* node, Way way, Reach reach)
{
    const Scrolled scrolled = Accessibility::Scroll(node, way, reach);
    CanvasListing* canvas = scrolled.brought ? CanvasListing::Of(scrolled.brought) : nullptr;
    if (canvas && scrolled.intoCurrent)
        ArriveAtCurrent(scrolled.brought);
    else if (canvas && scrolled.comesToRest)
        Arrive(canvas->Canvas(), scrolled.brought, nullptr, nullptr);
    else if (scrolled.brought)
        Focus::MoveTo(scrolled.brought);
    return scrolled.moved;
}

} // namespace Zintu::Accessibility
