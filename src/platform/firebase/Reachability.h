#pragma once

#include "platform/firebase/Backoff.h"

#include <QElapsedTimer>
#include <QObject>

namespace Zintu {

class Http;

/// Whether the backend can be reached, by what the system says of the network and by how the requests end.
/// While it cannot, it is asked again from time to time.
class Reachability : public QObject {
    Q_OBJECT

public:
    /// It ends with `http`. Any answer from `probeUrl` counts, whatever its status.
    Reachability(Http& http, QString probeUrl);

    /// Probes now, and calls `then` once the probe has ended, within a few seconds; at once where the connection
    /// has just kept silent.
    void Recheck(const std::function<void()>& then);

signals:
    void changed(bool isReachable);

private:
    void Set(bool isReachable);
    void Probe();

    Http& m_http;
    QString m_probeUrl;
    bool m_isReachable = true;
    QElapsedTimer m_lastSilence;
    Backoff m_probes;
};

} // namespace Zintu
