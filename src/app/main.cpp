#include "app/Application.h"
#include "app/Environment.h"
#include "app/Options.h"
#include "app/QuitOnSignals.h"
#include "platform/runtime/Allocator.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/SystemClock.h"

#include <QGuiApplication>
#include <QTextStream>

using namespace Zintu;

namespace {

int Refuse(const QString& reason)
{
    QTextStream(stderr) << "zintu: " << reason.simplified() << '\n';
    return EXIT_FAILURE;
}

/// All that can be refused without a display.
Result<Options> Prepare(int argc, char** argv)
{
    // No QCoreApplication here: its end would take Qt Quick's support for screen readers with it.
    Result<Options> options = ParseOptions(QStringList(argv + 1, argv + argc));
    if (!options.Ok() || !options.Value().help.isEmpty())
        return options;
    const Result<> prepared = Environment::Prepare(options.Value());
    return prepared.Ok() ? options : prepared.Failure();
}

int Run(const Options& options, char** argv)
{
    // The GStreamer backend hangs when sources are switched quickly.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");

    int programNameOnly = 1; // Qt would take --platform for an option of its own.
    const QGuiApplication qt(programNameOnly, argv);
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
    const Result<Options> options = Prepare(argc, argv);
    if (!options.Ok())
        return Refuse(options.Failure().message);
    if (options.Value().help.isEmpty())
        return Run(options.Value(), argv);
    QTextStream(stdout) << options.Value().help;
}
