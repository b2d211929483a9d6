#include "platform/runtime/accessibility/press/Fingertip.h"

#include "platform/runtime/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickWindow>

namespace Zintu::Accessibility {

namespace {

/// Set while a touch of this one's is sent, which is no real finger.
bool sending = false;
/// Whether a real finger or mouse button is down on a window.
bool fingerDown = false;
/// What waits for the finger to lift, in the order asked.
std::vector<std::function<void()>> waiting;

void Send(QQuickWindow* window, QEvent::Type type, QPointF point)
{
    // Qt Quick makes no double click of events sent to the window, so two presses soon after each other stay two taps.
    static QElapsedTimer sinceStart;
    if (!sinceStart.isValid())
        sinceStart.start();
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, point, point, window->mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier);
    event.setTimestamp(quint64(sinceStart.elapsed()));
    sending = true;
    QCoreApplication::sendEvent(window, &event);
    sending = false;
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

/// Runs what waited for the finger, unless another has come down since.
void RunWaiting()
{
    while (!fingerDown && !waiting.empty()) {
        const std::function<void()> touch = std::move(waiting.front());
        waiting.erase(waiting.begin());
        touch();
    }
}

} // namespace

bool Fingertip::Touching()
{
    return sending;
}

void Fingertip::Watch(const QEvent* event)
{
    if (sending)
        return;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        fingerDown = true;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<const QMouseEvent*>(event)->buttons() != Qt::NoButton)
            break;
        [[fallthrough]];
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        fingerDown = false;
        // Once the window has handled the lift, and so the finger's tap.
        if (!waiting.empty())
            QMetaObject::invokeMethod(QCoreApplication::instance(), RunWaiting, Qt::QueuedConnection);
        break;
    default:
        break;
    }
}

void Fingertip::WhenFree(std::function<void()> touch)
{
    if (fingerDown)
        waiting.push_back(std::move(touch));
    else
        touch();
}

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
