#pragma once

#include <QObject>
#include <QtQmlIntegration>

namespace Zintu {

/// Lets a press that needs the network go on by what the network says now, as the "Try again" of a screen that could
/// not be read does.
class Reconnect : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// The reader pressed: `ready` follows once the network has been tried where the last probe found none.
    Q_INVOKABLE void Press();

signals:
    void ready();
};

} // namespace Zintu
