#include "platform/firebase/Reachability.h"

#include "platform/firebase/Http.h"

#include <QNetworkInformation>

namespace Zintu {

Reachability::Reachability(Http& http, QString probeUrl) : QObject(&http), m_http(http), m_probeUrl(std::move(probeUrl))
{
    connect(&http, &Http::requestEnded, this, &Reachability::Set);
    connect(&http, &Http::silent, this, [this] {
        m_lastSilence.start();
        Set(false);
    });

    // The system's word is only a hint: it knows nothing of a dead router, or of an emulator on this machine.
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this, &Reachability::Probe);
}

void Reachability::Set(bool isReachable)
{
    if (isReachable)
        m_probes.Reset();
    else if (!m_probes.IsWaiting())
        m_probes.Retry([this] { Probe(); });

    if (std::exchange(m_isReachable, isReachable) != isReachable)
        emit changed(isReachable);
}

void Reachability::Probe()
{
    m_http.Probe(m_probeUrl);
}

void Reachability::Recheck(const std::function<void()>& then)
{
    // A connection that works answers a probe well within twice the patience. Where one has just kept silent for a
    // patience, a probe would only wait as long again for the same.
    const std::chrono::milliseconds longestWait = 2 * m_http.Patience();
    if (!m_isReachable && m_lastSilence.isValid() && m_lastSilence.elapsed() < longestWait.count())
        return then();
    m_http.Probe(m_probeUrl, then, longestWait);
}

} // namespace Zintu
