#pragma once

#include "platform/runtime/Background.h"
#include "platform/runtime/Database.h"
#include "platform/runtime/Tether.h"
#include "platform/services/Result.h"

namespace Zintu {

/// A database on a thread of its own, which serves requests in order.
class DatabaseThread {
public:
    /// Opens `file` and hands it to `prepare`, which makes its tables. Throws `DatabaseError`.
    DatabaseThread(const QString& file, const std::function<void(Database&)>& prepare);
    /// Finishes the requests that are waiting, but answers them no more.
    ~DatabaseThread();

    /// Runs `work(Database&)` on the thread and answers what it returns, or `Internal` when the database fails.
    template <typename T, typename Work>
    void Run(Work work, Answer<T> answer)
    {
        m_worker.Run(
            [this, work = std::move(work)]() -> Result<T> {
                try {
                    return work(*m_database);
                } catch (const DatabaseError& error) {
                    return Error{Error::Code::Internal, error.what()};
                }
            },
            m_tether.Tie(std::move(answer)));
    }

private:
    std::unique_ptr<Database> m_database;
    Worker m_worker;
    Tether m_tether;
};

} // namespace Zintu
