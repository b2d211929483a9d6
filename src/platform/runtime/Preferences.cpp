/*
 * Holds all preferences in a hash in memory and copies each change to a SQLite table through a
 * worker. The constructor waits while the worker loads the table; from then on getters read the
 * hash alone, while setters and deletions update it, hand the SQL to the worker and emit
 * `changed`. The database is made, used and destroyed in worker tasks, since its connection
 * belongs to one thread.
 */
#include "platform/runtime/Preferences.h"

#include "platform/runtime/Database.h"

#include <QDebug>

namespace Zintu {

namespace {

Preferences* current = nullptr;

// Compares exact types and converts nothing: the text "5" read as an integer gives the fallback.
template <typename T>
T ValueOr(const QVariant& value, const T& fallback)
{
    return value.metaType() == QMetaType::fromType<T>() ? value.value<T>() : fallback;
}

} // namespace

Preferences::Preferences(const QString& file)
{
    // Carries an exception from the worker's task to the caller, where it is thrown again.
    std::exception_ptr failure;
    m_worker.RunAndWait([&] {
        try {
            auto database = std::make_unique<Database>(file);
            // The value column has no type, so that each value keeps its own.
            database->Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
            for (const QVariantList& row : database->Execute("SELECT key, value FROM preferences"))
                m_values.insert(row[0].toString(), row[1]);
            m_database = std::move(database);
        } catch (const DatabaseError&) {
            failure = std::current_exception();
        }
    });
    if (failure)
        std::rethrow_exception(failure);

    // Reached only after a successful load, so a constructor that throws leaves `current`
    // untouched.
    Q_ASSERT(!current);
    current = this;
}

Preferences::~Preferences()
{
    current = nullptr;
    m_worker.RunAndWait([this] { m_database.reset(); });
}

Preferences& Preferences::Current()
{
    Q_ASSERT(current);
    return *current;
}

int Preferences::GetInt(const QString& key, int fallback) const
{
    // Integers are held as `qint64`, the type that SQLite's driver returns, so a value matches
    // both before and after a restart.
    return int(ValueOr<qint64>(m_values.value(key), fallback));
}

double Preferences::GetFloat(const QString& key, double fallback) const
{
    return ValueOr(m_values.value(key), fallback);
}

QString Preferences::GetString(const QString& key, const QString& fallback) const
{
    return ValueOr(m_values.value(key), fallback);
}

QStringList Preferences::KeysStartingWith(const QString& prefix) const
{
    QStringList keys;
    for (const QString& key : m_values.keys()) {
        if (key.startsWith(prefix))
            keys.append(key);
    }
    return keys;
}

void Preferences::DeleteKey(const QString& key)
{
    // A missing key causes no write and no signal.
    if (!m_values.remove(key))
        return;
    Write("DELETE FROM preferences WHERE key = ?", {key});
    emit changed(key);
}

void Preferences::DeleteAll()
{
    Write("DELETE FROM preferences", {});
    // The hash is emptied before the first signal, so a listener already reads fallbacks, and may
    // set new values without disturbing this loop.
    for (const QString& key : std::exchange(m_values, {}).keys())
        emit changed(key);
}

void Preferences::Set(const QString& key, const QVariant& value)
{
    // A new key starts as an invalid variant, whose type differs from that of a real value, so it
    // gets past the check below. Types are compared too because `QVariant` finds the integer 1
    // equal to 1.0.
    QVariant& stored = m_values[key];
    if (stored.metaType() == value.metaType() && stored == value)
        return;
    stored = value;
    Write("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, value});
    emit changed(key);
}

void Preferences::Write(const QString& sql, const QVariantList& values)
{
    // A failed write is only logged; the value in memory stays as set.
    m_worker.Run(
        [this, sql, values] {
            try {
                m_database->Execute(sql, values);
                return QString();
            } catch (const DatabaseError& error) {
                return QString(error.what());
            }
        },
        [](const QString& error) {
            if (!error.isEmpty())
                qWarning().noquote() << "A preference was not saved:" << error;
        });
}

} // namespace Zintu
