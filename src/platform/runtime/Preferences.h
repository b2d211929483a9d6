#pragma once

#include "platform/runtime/Background.h"

#include <QHash>
#include <QVariant>

namespace Zintu {

class Database;

/// The key-value preference store of this device. While one lives, it is the `Current` one.
/// Reads come from memory and never fail: a missing key, or one of another type, gives the fallback.
class Preferences : public QObject {
    Q_OBJECT

public:
    /// Throws `DatabaseError` when the file cannot be used.
    explicit Preferences(const QString& file);
    ~Preferences() override;

    static Preferences& Current();

    int GetInt(const QString& key, int fallback = 0) const;
    double GetFloat(const QString& key, double fallback = 0) const;
    QString GetString(const QString& key, const QString& fallback = {}) const;
    bool HasKey(const QString& key) const { return m_values.contains(key); }
    QStringList KeysStartingWith(const QString& prefix) const;

    void SetInt(const QString& key, int value) { Set(key, qint64(value)); }
    void SetFloat(const QString& key, double value) { Set(key, value); }
    void SetString(const QString& key, const QString& value) { Set(key, value.isNull() ? QString("") : value); }
    void DeleteKey(const QString& key);
    void DeleteAll();

signals:
    void changed(const QString& key);

private:
    void Set(const QString& key, const QVariant& value);
    void Write(const QString& sql, const QVariantList& values);

    QHash<QString, QVariant> m_values;
    std::unique_ptr<Database> m_database;
    Worker m_worker;
};

} // namespace Zintu
