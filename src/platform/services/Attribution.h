#pragma once

#include "platform/services/Result.h"

#include <QObject>
#include <QVariant>

namespace Zintu {

/// The parameters of an invite link, in order.
using LinkParameters = QList<std::pair<QString, QString>>;

/// Whether a link of the app's own scheme, by its host and path, has a form that the app opens:
/// "zintu://open/story/ID" or "zintu://open/story/ID/season/ID/episode/ID".
bool IsOwnLink(const QString& host, const QString& path);

/// How the attribution service is started.
struct AttributionSetup {
    QString devKey;
    QString inviteTemplateId;
    bool isDebug = false;
    QVariantMap additionalData;
};

/// AppsFlyer: where an install or an app open came from, invite links, and its own events.
class Attribution : public QObject {
    Q_OBJECT

public:
    /// Soon after, the conversion data arrives, and the attribution of the link if one opened the app.
    virtual void Start(const AttributionSetup& setup) = 0;
    virtual void SetCustomerUserId(const QString& id) = 0;
    virtual void SendEvent(const QString& name, const QVariantMap& values) = 0;
    virtual void GenerateInviteLink(const LinkParameters& parameters, Answer<QString> answer) = 0;

signals:
    void conversionDataReceived(const QVariantMap& data);
    void conversionDataFailed(const QString& error);
    void appOpenAttributed(const QVariantMap& data);
    void appOpenAttributionFailed(const QString& error);
};

} // namespace Zintu
