#include "app/QuitOnSignals.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace Zintu {

namespace {

// A handler may do next to nothing, so it only writes a byte for the event loop to find.
int wakePipe[2] = {-1, -1};

void Handle(void (*handler)(int))
{
    std::signal(SIGTERM, handler);
    std::signal(SIGINT, handler);
}

void OnSignal(int)
{
    Handle(SIG_DFL);
    [[maybe_unused]] const auto written = write(wakePipe[1], "!", 1);
}

} // namespace

QuitOnSignals::QuitOnSignals()
{
    if (pipe2(wakePipe, O_CLOEXEC) != 0)
        return;
    m_notifier.setSocket(wakePipe[0]);
    m_notifier.setEnabled(true);
    QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] {
        m_notifier.setEnabled(false);
        QCoreApplication::exit();
    });
    Handle(OnSignal);
}

QuitOnSignals::~QuitOnSignals()
{
    Handle(SIG_DFL);
    m_notifier.setEnabled(false);
    for (const int end : wakePipe)
        close(end);
}

} // namespace Zintu
