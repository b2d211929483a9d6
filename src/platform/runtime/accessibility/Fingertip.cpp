#include "platform/runtime/accessibility/Fingertip.h"

#include "platform/runtime/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickWindow>
#include <QStyleHints>

namespace Zintu::Accessibility {

namespace {

void Send(QQuickWindow* window, QEvent::Type type, QPointF point)
{
    // Each press is a press of its own, never the second half of a double click, however soon it follows another.
    static quint64 last = 0;
    static QElapsedTimer sinceStart;
    if (!sinceStart.isValid())
        sinceStart.start();
    const auto apart = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval()) + 1;
    last = std::max(quint64(sinceStart.elapsed()), type == QEvent::MouseButtonPress ? last + apart : last);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, point, point, window->mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier);
    event.setTimestamp(last);
    QCoreApplication::sendEvent(window, &event);
}

/// A hold that has yet to let go.
struct Held {
    QPointer<QQuickWindow> window;
    QPointF point;
    Clock::Ticket release;
};

std::optional<Held> held;

/// Lets go of what is held, so that a press never starts while another is down.
void LetGo()
{
    if (const std::optional<Held> was = std::exchange(held, std::nullopt); was && was->window)
        Send(was->window, QEvent::MouseButtonRelease, was->point);
}

} // namespace

void Fingertip::Tap(QQuickWindow* window, QPointF point)
{
    LetGo();
    Send(window, QEvent::MouseButtonPress, point);
    Send(window, QEvent::MouseButtonRelease, point);
}

void Fingertip::Hold(QQuickWindow* window, QPointF point, double seconds)
{
    LetGo();
    Send(window, QEvent::MouseButtonPress, point);
    held = Held{window, point, Clock::Current().After(seconds, LetGo)};
}

} // namespace Zintu::Accessibility
