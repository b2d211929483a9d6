#pragma once

#include <QMap>
#include <QObject>

namespace Zintu {

/// A push message that opened the app.
struct PushMessage {
    QString from;
    QMap<QString, QString> data;
};

/// Push messages to this device.
class Messaging : public QObject {
    Q_OBJECT

public:
    /// Has the token and the waiting messages delivered, soon after. Each message is delivered once.
    virtual void Start() = 0;

signals:
    void tokenReceived(const QString& token);
    void messageReceived(const Zintu::PushMessage& message);
};

} // namespace Zintu
