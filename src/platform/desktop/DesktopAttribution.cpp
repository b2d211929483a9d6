/*
 * Plays the part of an attribution SDK: it turns the link the app was opened with into signals,
 * and records calls in the journal. Start keeps the invite template and leads to ReportLaunch,
 * which may be reached several times but reports once. The install data is kept in a file, so
 * later launches repeat the answer of the first.
 */
#include "platform/desktop/DesktopAttribution.h"

#include "platform/services/Device.h"
#include "platform/services/Support.h"

namespace Zintu {

namespace {

const QString service = "appsflyer";

QVariantMap InstallData(const std::optional<IncomingLink>& link)
{
    const bool isInvited = link && link->isInvite;
    QVariantMap data = isInvited ? link->data : QVariantMap();
    data.insert("af_status", isInvited ? "Non-organic" : "Organic");
    return data;
}

} // namespace

DesktopAttribution::DesktopAttribution(const Device& device, std::optional<IncomingLink> link)
    : m_device(device), m_journal(device.DataFolder()), m_link(std::move(link))
{
    if (m_link && m_link->isInvite)
        m_link->data.insert("media_source", "af_app_invites");
}

void DesktopAttribution::Start(const AttributionSetup& setup)
{
    m_journal.Record(service, "Start", setup.additionalData);
    m_inviteTemplateId = setup.inviteTemplateId;
    connect(&m_device, &Device::onlineChanged, this, &DesktopAttribution::ReportLaunch, Qt::UniqueConnection);
    // Covers a device that is already online, where no change signal would come.
    Later(m_tether.Tie([this] { ReportLaunch(); }));
}

void DesktopAttribution::SetCustomerUserId(const QString& id)
{
    m_journal.Record(service, "SetCustomerUserId", {{"id", id}});
}

void DesktopAttribution::SendEvent(const QString& name, const QVariantMap& values)
{
    m_journal.Record(service, name, values);
}

void DesktopAttribution::GenerateInviteLink(const LinkParameters& parameters, Answer<QString> answer)
{
    if (!m_device.IsOnline())
        return AnswerLater(std::move(answer), OfflineError());
    const QString link = MakeInviteLink(m_inviteTemplateId, parameters);
    m_journal.Record(service, "GenerateInviteLink", {{"link", link}});
    AnswerLater(std::move(answer), link);
}

void DesktopAttribution::ReportLaunch()
{
    if (m_hasReported || !m_device.IsOnline())
        return;
    // Set before the signals below, so a slot that leads back here cannot cause a second report.
    m_hasReported = true;

    // Every launch hears again how the install came about.
    const QString installFile = m_device.DataFolder() + "/install.json";
    QVariantMap install = LoadState(installFile).toVariantMap();
    // Saved install data has at least "af_status", so an empty map means nothing was saved yet.
    const bool isFirstLaunch = install.isEmpty();
    if (isFirstLaunch) {
        install = InstallData(m_link);
        SaveState(installFile, QJsonObject::fromVariantMap(install));
    }
    // Added after saving, so the file never holds a stale flag.
    install.insert("is_first_launch", isFirstLaunch ? "true" : "false");

    // An invite on the first launch gives conversion data alone. The same invite on the second
    // launch gives an app open, then the saved install data with "is_first_launch" as "false".
    if (m_link && !(m_link->isInvite && isFirstLaunch))
        emit appOpenAttributed(m_link->data);
    emit conversionDataReceived(install);
}

} // namespace Zintu
