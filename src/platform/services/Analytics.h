/*
 * Declares abstract interfaces to three outside services that receive events, user ids or app
 * activity. Services holds them as shared pointers, so that callers need to know only these types.
 * Engagement alone is a QObject, because it also reports back, through signals.
 */
#pragma once

#include <QObject>
#include <QVariant>

namespace Zintu {

/// Firebase Analytics.
class Analytics {
public:
    // Lets an implementation be deleted through this interface, which has no QObject base to
    // provide a virtual destructor.
    virtual ~Analytics() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const QString& id) = 0;
    virtual void LogEvent(const QString& name, const QVariantMap& parameters) = 0;
};

/// Braze, the engagement service.
class Engagement : public QObject {
    Q_OBJECT

public:
    virtual QString InstallTrackingId() const = 0;
    virtual void ChangeUser(const QString& id) = 0;
    virtual void LogCustomEvent(const QString& name, const QVariantMap& properties) = 0;

signals:
    void pushReceived(const QString& payload);
    void pushOpened(const QString& payload);
};

/// The Facebook SDK.
class Facebook {
public:
    virtual ~Facebook() = default;

    virtual bool IsInitialized() const = 0;
    /// Calls `done` later, whether or not it worked.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

} // namespace Zintu
