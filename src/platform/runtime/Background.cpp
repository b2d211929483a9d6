/*
 * Counts unfinished work across threads, so that Finish can run the event loop until none is left
 * or time is up, and gives Worker a thread whose queued jobs run in order.
 */
#include "platform/runtime/Background.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

#include <atomic>

namespace Zintu {

namespace {
std::atomic<int> pendingCount = 0;
}

PendingWork::PendingWork()
    : m_count(nullptr, [](void*) {
          // A count that reaches zero on another thread is no event, so without this Finish could
          // sleep on until its deadline.
          if (--pendingCount == 0 && QCoreApplication::instance())
              QCoreApplication::eventDispatcher()->wakeUp();
      })
{
    ++pendingCount;
}

bool PendingWork::Finish(std::chrono::milliseconds limit)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(limit);

    QCoreApplication::processEvents();
    while (pendingCount > 0 && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return pendingCount == 0;
}

void Later(std::function<void()> call)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [call = std::move(call), pending = PendingWork()] { call(); },
        Qt::QueuedConnection);
}

Worker::Worker()
{
    m_context.moveToThread(&m_thread);
    m_thread.start();
}

Worker::~Worker()
{
    // The quit is itself a queued job, so earlier jobs run first.
    RunAndWait([this] { m_thread.quit(); });
    m_thread.wait();
}

void Worker::RunAndWait(const std::function<void()>& work)
{
    QMetaObject::invokeMethod(&m_context, work, Qt::BlockingQueuedConnection);
}

} // namespace Zintu
