#pragma once

#include <QObject>
#include <QThread>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace Zintu {

/// Counts, for as long as it or a copy lives, as work whose answer is still to come.
/// Quitting waits for such work, and so do the tests.
class PendingWork {
public:
    PendingWork();

    /// Handles events until no work is pending. Returns false when the time ran out first.
    static bool Finish(std::chrono::milliseconds limit);

private:
    std::shared_ptr<void> m_count;
};

/// Calls on the main thread, in a later turn of the event loop. Any thread may ask.
void Later(std::function<void()> call);

namespace Detail {

/// A job that runs `work` where it is started, and hands the result to `done` on the main thread.
template <typename Work, typename Done>
auto Job(Work work, Done done)
{
    // `done` may hold what only the main thread can destroy, so the job gives up its only reference.
    return [work = std::move(work), done = std::make_shared<Done>(std::move(done)), pending = PendingWork()]() mutable {
        auto result = work();
        Later([done = std::move(done), result = std::move(result)] { Done(std::move(*done))(result); });
    };
}

} // namespace Detail

/// Runs `work` on the thread pool, then `done` with its result on the main thread.
template <typename Work, typename Done>
void RunInBackground(Work work, Done done)
{
    QThreadPool::globalInstance()->start(Detail::Job(std::move(work), std::move(done)));
}

/// One thread that does its jobs in order, for what must stay on one thread, such as a database connection.
class Worker {
public:
    Worker();
    /// Finishes the jobs that are waiting.
    ~Worker();
    Q_DISABLE_COPY_MOVE(Worker)

    /// Runs `work` on the thread, then `done` with its result on the main thread.
    template <typename Work, typename Done>
    void Run(Work work, Done done)
    {
        QMetaObject::invokeMethod(&m_context, Detail::Job(std::move(work), std::move(done)));
    }

    /// Runs `work` on the thread, after the jobs that are waiting, and waits for it. For opening and closing.
    void RunAndWait(const std::function<void()>& work);

private:
    QThread m_thread;
    QObject m_context;
};

} // namespace Zintu
