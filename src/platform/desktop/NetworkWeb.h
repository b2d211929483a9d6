/*
 * Declares a Web whose requests go through a QNetworkAccessManager that it owns. It keeps just a
 * reference to the device, which must outlive it.
 */
#pragma once

#include "platform/services/Web.h"

#include <memory>

class QNetworkAccessManager;

namespace Zintu {

class Device;

/// Web requests over the real network.
class NetworkWeb final : public Web {
public:
    explicit NetworkWeb(const Device& device);
    ~NetworkWeb() override;

    void Get(const QUrl& url, Answer<QByteArray> answer) override;

private:
    const Device& m_device;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace Zintu
