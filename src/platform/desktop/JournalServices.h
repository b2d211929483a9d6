#pragma once

#include "platform/desktop/Journal.h"
#include "platform/services/Analytics.h"
#include "platform/services/Mail.h"

namespace Zintu {

/// Firebase Analytics, as the journal's service "analytics". An event is recorded under its own name.
class JournalAnalytics final : public Analytics {
public:
    explicit JournalAnalytics(Journal journal) : m_journal(std::move(journal)) {}

    void SetCollectionEnabled(bool enabled) override;
    void SetUserId(const QString& id) override;
    void LogEvent(const QString& name, const QVariantMap& parameters) override;

private:
    Journal m_journal;
};

/// Braze, as the journal's service "braze". An event is recorded under its own name.
class JournalEngagement final : public Engagement {
public:
    JournalEngagement(Journal journal, QString installId)
        : m_journal(std::move(journal)), m_installId(std::move(installId))
    {
    }

    QString InstallTrackingId() const override { return m_installId; }
    void ChangeUser(const QString& id) override;
    void LogCustomEvent(const QString& name, const QVariantMap& properties) override;

private:
    Journal m_journal;
    QString m_installId;
};

/// The Facebook SDK, as the journal's service "facebook".
class JournalFacebook final : public Facebook {
public:
    explicit JournalFacebook(Journal journal) : m_journal(std::move(journal)) {}

    bool IsInitialized() const override { return m_isInitialized; }
    void Initialize(std::function<void()> done) override;
    void ActivateApp() override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;

private:
    Journal m_journal;
    bool m_isInitialized = false;
};

/// The accounts' mail, as the journal's service "mail".
class JournalMail final : public Mail {
public:
    explicit JournalMail(Journal journal) : m_journal(std::move(journal)) {}

    void SendVerification(const QString& address) override;
    void SendPasswordReset(const QString& address) override;

private:
    Journal m_journal;
};

} // namespace Zintu
