#pragma once

#include "legacy/catalogue/BookRecords.h"
#include "platform/runtime/Tether.h"

#include <QHash>
#include <QImage>

#include <functional>
#include <optional>

namespace Zintu::Legacy {

/// The local copy of an object, read as far as its kind needs: players open sounds and videos themselves.
struct LoadedFile {
    QString Text() const { return QString::fromUtf8(bytes); }

    QString path;
    QByteArray bytes;
    QImage picture;
};
using MaybeLoaded = std::optional<LoadedFile>;

/// Keeps this device's copies of the bucket's objects as new as the listing says.
class LocalCopies {
public:
    using CallBack = std::function<void(const MaybeLoaded&)>;

    /// Answers once, and later. Requests for one object share its download.
    void Load(const Media& media, CallBack callback);

    /// The generation of each key in this run's listing. Without one, a copy is used as it is.
    QHash<QString, qint64> filestime;

private:
    void DropIfStale(const QString& key, const QString& path);
    void Download(const Media& media, const QString& path);
    /// Reads the copy, after replacing it with what was `downloaded`.
    void ReadBack(const QString& key, const QString& path, const std::optional<QByteArray>& downloaded = {});
    void Finish(const QString& key, const MaybeLoaded& file);

    QHash<QString, QList<CallBack>> m_waiting;
    Tether m_tether;
};

} // namespace Zintu::Legacy
