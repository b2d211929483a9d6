/*
 * Listens for push notifications from the engagement service and logs each one twice, first as it
 * came and then in parsed form.
 */
#include "accounts/messaging/AppboyCallback.h"

#include "config/Config.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"

#include <QJsonDocument>

namespace Zintu {

namespace {

QString Parsed(const QString& message)
{
    // Text that is not a JSON object becomes an empty map, so the raw log line is then the one to
    // read.
    return Config::DictionaryToString(QJsonDocument::fromJson(message.toUtf8()).toVariant().toMap());
}

} // namespace

void AppboyCallback::OnStart()
{
    const Engagement* engagement = Services::Current().engagement.get();
    // `this` is the context object, so Qt drops the connection when this component is destroyed.
    connect(engagement, &Engagement::pushReceived, this, &PushNotificationReceivedCallback);
    connect(engagement, &Engagement::pushOpened, this, &PushNotificationOpenedCallback);
}

void AppboyCallback::PushNotificationReceivedCallback(const QString& message)
{
    qInfo().noquote() << "PushNotificationReceivedCallback message:" << message;
    qInfo().noquote() << "Push Notification received:" << Parsed(message);
}

void AppboyCallback::PushNotificationOpenedCallback(const QString& message)
{
    qInfo().noquote() << "PushNotificationOpenedCallback message:" << message;
    qInfo().noquote() << "Push Notification opened:" << Parsed(message);
}

} // namespace Zintu
