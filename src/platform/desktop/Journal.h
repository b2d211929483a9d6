#pragma once

#include <QDateTime>
#include <QVariant>

namespace Zintu {

/// One call to a service that exists only on a phone.
struct JournalEntry {
    QDateTime time;
    QString service;
    QString name;
    QVariantMap values;
};

/// The file in which the desktop records those calls, a line of JSON each. When it is full, its older half goes.
class Journal {
public:
    static constexpr qint64 sizeLimit = qint64{1024} * 1024;

    explicit Journal(const QString& dataFolder) : m_file(dataFolder + "/journal.jsonl") {}

    void Record(const QString& service, const QString& name, const QVariantMap& values = {}) const;
    QList<JournalEntry> Entries() const;

private:
    QByteArray Content() const;
    void DropOlderHalf() const;

    QString m_file;
};

} // namespace Zintu
