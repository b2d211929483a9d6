#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <stdexcept>

namespace Zintu {

/// A statement failed, or the file could not be opened.
struct DatabaseError : std::runtime_error {
    explicit DatabaseError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// A connection to one SQLite file in WAL mode, which other processes may have open too.
/// It belongs to the thread that made it, and throws `DatabaseError`.
class Database {
public:
    explicit Database(const QString& file);
    Q_DISABLE_COPY_MOVE(Database)

    /// Runs one statement with `values` for its question marks, and returns all its rows.
    QList<QVariantList> Execute(const QString& sql, const QVariantList& values = {});

    /// Runs `body` with the write lock held: all that it writes is kept, or nothing when it throws.
    void Transaction(const std::function<void()>& body);

private:
    /// Removes the named connection after everything that uses it.
    struct Registration {
        QString name;
        ~Registration() { QSqlDatabase::removeDatabase(name); }
    };

    void SwitchToWal();

    Registration m_registration;
    QSqlDatabase m_connection;
    std::map<QString, QSqlQuery> m_prepared;
};

} // namespace Zintu
