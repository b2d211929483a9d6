/*
 * Counts the reads under way by scope. A write claims its document and that document's parent as
 * soon as it asks, starts once neither is being read, and holds back later reads of both. EndWrite
 * lets those go.
 */
#include "platform/firebase/documents/Turns.h"

#include "platform/services/Paths.h"

#include <algorithm>

namespace Zintu {

void Turns::BeginRead(const QString& scope, Start start)
{
    if (m_scopesOfWrite.contains(scope)) {
        m_waitingReads.emplace_back(scope, std::move(start));
        return;
    }
    ++m_reads[scope];
    start();
}

void Turns::EndRead(const QString& scope)
{
    if (--m_reads[scope] == 0)
        m_reads.remove(scope);
    StartWriteIfFree();
}

void Turns::BeginWrite(const QString& path, Start start)
{
    m_scopesOfWrite = {path, ParentOf(path)};
    m_waitingWrite = std::move(start);
    StartWriteIfFree();
}

void Turns::EndWrite()
{
    m_scopesOfWrite.clear();
    // The list is emptied first, as BeginRead may add to it again.
    for (const auto& [scope, start] : std::exchange(m_waitingReads, {}))
        BeginRead(scope, start);
}

void Turns::StartWriteIfFree()
{
    const auto isBeingRead = [this](const QString& scope) { return m_reads.contains(scope); };
    if (m_waitingWrite && std::ranges::none_of(m_scopesOfWrite, isBeingRead))
        std::exchange(m_waitingWrite, {})();
}

} // namespace Zintu
