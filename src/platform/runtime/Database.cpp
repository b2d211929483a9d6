#include "platform/runtime/Database.h"

#include <QDeadlineTimer>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>
#include <QUuid>

namespace Zintu {

namespace {
constexpr int lockWaitMilliseconds = 20'000;
}

Database::Database(const QString& file)
    : m_registration{QUuid::createUuid().toString()},
      m_connection(QSqlDatabase::addDatabase("QSQLITE", m_registration.name))
{
    m_connection.setDatabaseName(file);
    // The driver reads its options while opening, so they must be set before `open`.
    m_connection.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWaitMilliseconds));
    if (!m_connection.open())
        throw DatabaseError(file + ": " + m_connection.lastError().text());
    SwitchToWal();
    Execute("PRAGMA synchronous = NORMAL");
}

void Database::SwitchToWal()
{
    // When two processes make the switch at once, SQLite fails one of them without waiting.
    const QDeadlineTimer deadline(lockWaitMilliseconds);
    QSqlQuery query(m_connection);
    while (!query.exec("PRAGMA journal_mode = WAL")) {
        // 5 is SQLITE_BUSY. Another error throws at once, while this one is retried until the
        // deadline.
        const bool busy = query.lastError().nativeErrorCode() == "5";
        if (!busy || deadline.hasExpired())
            throw DatabaseError(m_connection.databaseName() + ": " + query.lastError().text());
        QThread::msleep(5);
    }
}

QList<QVariantList> Database::Execute(const QString& sql, const QVariantList& values)
{
    // A query is built only for a new text. References into a `std::map` survive later insertions,
    // so `query` stays valid.
    const auto [entry, isNew] = m_prepared.try_emplace(sql, m_connection);
    QSqlQuery& query = entry->second;
    const auto fail = [&] {
        // The message is copied first, because erasing the entry destroys the query that holds it.
        const DatabaseError error(m_connection.databaseName() + ": " + query.lastError().text());
        m_prepared.erase(sql);
        throw error;
    };

    if (isNew) {
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            fail();
    }
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    if (!query.exec())
        fail();

    QList<QVariantList> rows;
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList& row = rows.emplace_back();
        for (int i = 0; i < columns; ++i)
            row.append(query.value(i));
    }
    if (query.lastError().isValid())
        fail();
    // Resets the statement, so that it keeps no read lock while it waits in the cache.
    query.finish();
    return rows;
}

void Database::Transaction(const std::function<void()>& body)
{
    // IMMEDIATE takes the write lock here, so waiting for another writer happens before `body`
    // runs. A failure here has nothing to roll back and stays outside the `try`.
    Execute("BEGIN IMMEDIATE");
    try {
        body();
        Execute("COMMIT");
    } catch (...) {
        // A COMMIT that fails also ends up here.
        m_connection.rollback();
        throw;
    }
}

} // namespace Zintu
