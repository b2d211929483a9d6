#pragma once

#include "platform/desktop/Journal.h"
#include "platform/desktop/Links.h"
#include "platform/runtime/Tether.h"
#include "platform/services/Attribution.h"

namespace Zintu {

class Device;

/// Answers as AppsFlyer would: an invite link on a new device is an attributed first launch, any other link is an app
/// open, and an install without a link is organic. Its calls are recorded as the journal's service "appsflyer".
class DesktopAttribution final : public Attribution {
public:
    DesktopAttribution(const Device& device, std::optional<IncomingLink> link);

    /// Reports once in a run, as soon as the device is online. An app open comes before the conversion data.
    void Start(const AttributionSetup& setup) override;
    void SetCustomerUserId(const QString& id) override;
    void SendEvent(const QString& name, const QVariantMap& values) override;
    void GenerateInviteLink(const LinkParameters& parameters, Answer<QString> answer) override;

private:
    void ReportLaunch();

    const Device& m_device;
    Journal m_journal;
    std::optional<IncomingLink> m_link;
    QString m_inviteTemplateId;
    bool m_hasReported = false;
    Tether m_tether;
};

} // namespace Zintu
