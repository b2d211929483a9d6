/*
 * Appends each call as one line of JSON, and reads the lines back as entries. Record makes room
 * first when the new line would take the file past its limit. A failed append is only logged, so
 * callers carry on without knowing.
 */
#include "platform/desktop/Journal.h"

#include "platform/runtime/Clock.h"
#include "platform/services/Support.h"

#include <QDebug>
#include <QFileInfo>

namespace Zintu {

void Journal::Record(const QString& service, const QString& name, const QVariantMap& values) const
{
    const QJsonObject entry{{"time", Clock::Current().Now().toString(Qt::ISODateWithMs)},
                            {"service", service},
                            {"name", name},
                            {"values", QJsonObject::fromVariantMap(values)}};
    // Compact JSON escapes line breaks inside strings, so an entry never spans two lines.
    const QByteArray line = QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n';
    if (QFileInfo(m_file).size() + line.size() > sizeLimit)
        DropOlderHalf();

    QFile file(m_file);
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered) || file.write(line) != line.size())
        qWarning().noquote() << m_file + ':' << file.errorString();
}

QList<JournalEntry> Journal::Entries() const
{
    QList<JournalEntry> entries;
    // The piece after the last line break is empty, and like a damaged line it parses to an empty
    // object and is skipped.
    for (const QByteArray& line : Content().split('\n')) {
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        if (!entry.isEmpty()) {
            entries.append({QDateTime::fromString(entry["time"].toString(), Qt::ISODateWithMs),
                            entry["service"].toString(), entry["name"].toString(),
                            entry["values"].toObject().toVariantMap()});
        }
    }
    return entries;
}

QByteArray Journal::Content() const
{
    const Result<QByteArray> content = ReadWholeFile(m_file);
    return content.Ok() ? content.Value() : QByteArray();
}

void Journal::DropOlderHalf() const
{
    // Keeps the last 524,288 bytes, then cuts through the first line break, since the cut may fall
    // inside an entry. Without a line break, indexOf gives -1 and all of them stay.
    const QByteArray newer = Content().right(sizeLimit / 2);
    WriteWholeFile(m_file, newer.mid(newer.indexOf('\n') + 1));
}

} // namespace Zintu
