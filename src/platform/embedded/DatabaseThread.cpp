/*
 * Opens and closes a database on its worker thread, and carries a DatabaseError from there to the
 * constructor's caller.
 */
#include "platform/embedded/DatabaseThread.h"

namespace Zintu {

DatabaseThread::DatabaseThread(const QString& file, const std::function<void(Database&)>& prepare)
{
    std::exception_ptr failure;
    m_worker.RunAndWait([&] {
        try {
            auto database = std::make_unique<Database>(file);
            prepare(*database);
            // Kept once prepare has succeeded; after a failure the local pointer closes the
            // database.
            m_database = std::move(database);
        } catch (const DatabaseError&) {
            failure = std::current_exception();
        }
    });
    if (failure)
        std::rethrow_exception(failure);
}

DatabaseThread::~DatabaseThread()
{
    // Closed on the thread that opened it, while the worker still exists.
    m_worker.RunAndWait([this] { m_database.reset(); });
}

} // namespace Zintu
