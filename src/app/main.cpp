#include "app/Application.h"
#include "app/Environment.h"
#include "app/Options.h"
#include "app/QuitOnSignals.h"
#include "platform/runtime/Allocator.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/SystemClock.h"

#include <QGuiApplication>
#include <QTextStream>

#include <optional>

using namespace Zintu;

namespace {

int Refuse(const QString& reason)
{
    QTextStream(stderr) << "zintu: " << reason.simplified() << '\n';
    return EXIT_FAILURE;
}

/// Holds back Qt's messages while it looks for a display, and on finding none says so in one line and exits.
class DisplayGuard {
public:
    DisplayGuard() { m_previous = qInstallMessageHandler(&DisplayGuard::Hold); }
    ~DisplayGuard()
    {
        qInstallMessageHandler(m_previous);
        for (const QString& line : std::as_const(m_held))
            QTextStream(stderr) << line << '\n';
        m_held.clear();
    }
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

private:
    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtFatalMsg) {
            // Before anything is written: the data folder and the backend wait for a window.
            std::_Exit(Refuse("there is no display to draw on; run it in a desktop session, under xvfb-run, or with "
                              "QT_QPA_PLATFORM=offscreen to run it unseen"));
        }
        m_held += qFormatLogMessage(type, context, message);
    }

    static inline QtMessageHandler m_previous = nullptr;
    static inline QStringList m_held;
};

int Run(const Options& options, char** argv)
{
    // The GStreamer backend hangs when sources are switched quickly.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");

    int programNameOnly = 1; // Qt would take --platform for an option of its own.
    std::optional<DisplayGuard> guard(std::in_place);
    const QGuiApplication qt(programNameOnly, argv);
    guard.reset();
    const QuitOnSignals quitOnSignals;
    SystemClock clock;

    Environment environment;
    if (const Result<> opened = environment.Open(options); !opened.Ok())
        return Refuse(opened.Failure().message);

    Application application;
    if (!Stage::Current().HasScene(options.scene))
        return Refuse("--scene: there is no scene " + options.scene);
    Stage::Current().LoadScene(options.scene);
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    ReturnLargeBlocksAtOnce();
    QCoreApplication::setApplicationName("zintu");
    // No QCoreApplication before the display's: its end would take Qt Quick's support for screen readers with it.
    const Result<Options> options = ParseOptions(QStringList(argv + 1, argv + argc));
    if (!options.Ok())
        return Refuse(options.Failure().message);
    if (options.Value().help.isEmpty())
        return Run(options.Value(), argv);
    QTextStream(stdout) << options.Value().help;
}
