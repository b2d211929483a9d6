#pragma once

#include <QObject>

namespace Zintu {

/// Makes a field that hides what is typed (a text input whose echo mode is not normal) tell a screen reader its name
/// and the dots that it draws, never the text itself: the accessibility bus is open to every program of the desktop.
/// Runs before the first window is made, since the first accessibility factory to answer for an object wins.
void InstallPasswordAccessible();

/// A field may be asked for its interface while it is made, before its echo mode is set, and Qt Quick's interface,
/// which gives the text, would then stay: so this drops a field's interface whenever its echo mode changes.
class EchoModeWatch : public QObject {
    Q_OBJECT

public:
    explicit EchoModeWatch(QObject* field);

public slots:
    void Forget();
};

} // namespace Zintu
