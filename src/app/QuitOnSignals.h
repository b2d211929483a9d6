#pragma once

#include <QSocketNotifier>

namespace Zintu {

/// While it lives, SIGTERM and SIGINT end the event loop as closing the window does. A second one ends the process.
class QuitOnSignals {
public:
    QuitOnSignals();
    ~QuitOnSignals();

private:
    QSocketNotifier m_notifier{QSocketNotifier::Read};
};

} // namespace Zintu
