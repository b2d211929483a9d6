#pragma once

#include <QHash>
#include <QString>

#include <functional>

namespace Zintu {

/// Keeps a write and a read of the same document from being at the server together.
/// Otherwise nobody could tell whether the answer to the read holds the write already, and an increment would be
/// counted twice or not at all. There is one write at a time.
class Turns {
public:
    using Start = std::function<void()>;

    /// `scope` is a document or a collection.
    void BeginRead(const QString& scope, Start start);
    void EndRead(const QString& scope);

    void BeginWrite(const QString& path, Start start);
    void EndWrite();

private:
    void StartWriteIfFree();

    QHash<QString, int> m_reads;
    QStringList m_scopesOfWrite;
    Start m_waitingWrite;
    QList<std::pair<QString, Start>> m_waitingReads;
};

} // namespace Zintu
