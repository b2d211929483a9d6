#pragma once

#include "data/Callbacks.h"

#include <QList>
#include <QString>

#include <optional>

namespace Zintu {

/// The id of a comment that may still be on its way to the store. It is "" for one that never got there.
class PendingId {
public:
    /// Calls at once when the id is known, and else as soon as it is.
    void Then(Reply<QString> callback)
    {
        if (m_id)
            callback(*m_id);
        else
            m_waiting.append(std::move(callback));
    }

    /// The first id known holds.
    void Resolve(const QString& id)
    {
        if (m_id)
            return;
        m_id = id;
        for (const Reply<QString>& callback : std::exchange(m_waiting, {}))
            callback(id);
    }

private:
    std::optional<QString> m_id;
    QList<Reply<QString>> m_waiting;
};

} // namespace Zintu
