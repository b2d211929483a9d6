/*
 * Stands in for the analytics, engagement, Facebook and mail services by writing their calls to
 * the journal. Nothing is sent from here, so the entries are the whole effect of a call, except
 * that Initialize also changes state and has a callback to run.
 */
#include "platform/desktop/JournalServices.h"

#include "platform/runtime/Background.h"

namespace Zintu {

void JournalAnalytics::SetCollectionEnabled(bool enabled)
{
    m_journal.Record("analytics", "SetCollectionEnabled", {{"enabled", enabled}});
}

void JournalAnalytics::SetUserId(const QString& id)
{
    m_journal.Record("analytics", "SetUserId", {{"id", id}});
}

void JournalAnalytics::LogEvent(const QString& name, const QVariantMap& parameters)
{
    // The parameters become the entry's values as they are, with no key around them.
    m_journal.Record("analytics", name, parameters);
}

void JournalEngagement::ChangeUser(const QString& id)
{
    m_journal.Record("braze", "ChangeUser", {{"id", id}});
}

void JournalEngagement::LogCustomEvent(const QString& name, const QVariantMap& properties)
{
    m_journal.Record("braze", name, properties);
}

void JournalFacebook::Initialize(std::function<void()> done)
{
    m_journal.Record("facebook", "Initialize");
    // Set before the callback is handed on, so IsInitialized is already true when `done` runs.
    m_isInitialized = true;
    Later(std::move(done));
}

void JournalFacebook::ActivateApp()
{
    m_journal.Record("facebook", "ActivateApp");
}

void JournalFacebook::SetAdvertiserTrackingEnabled(bool enabled)
{
    m_journal.Record("facebook", "SetAdvertiserTrackingEnabled", {{"enabled", enabled}});
}

void JournalMail::SendVerification(const QString& address)
{
    m_journal.Record("mail", "Verification", {{"to", address}});
}

void JournalMail::SendPasswordReset(const QString& address)
{
    m_journal.Record("mail", "PasswordReset", {{"to", address}});
}

} // namespace Zintu
