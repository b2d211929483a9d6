/*
 * Runs a program on a private Xvfb display and judges it by its pixels. The constructor starts the
 * display and maps its framebuffer file into memory, so `Count` reads the live screen and
 * `WaitFor` simply counts again and again. `Start` replaces the program before it, and both it and
 * `Tap` pass on the display's name through the environment.
 */
#include "support/Program.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

namespace Zintu::Test {

Program::Program()
{
    // With `-displayfd 1` Xvfb picks a free display number itself and writes it to its standard
    // output, where the loop below awaits a whole line.
    m_display.start("Xvfb", {"-displayfd", "1", "-fbdir", m_folder.path(), "-nolisten", "tcp", "-noreset", "-nocursor",
                             "-screen", "0", "432x936x24"});
    while (!m_display.canReadLine()) {
        if (!m_display.waitForReadyRead(patience))
            throw std::runtime_error("Xvfb did not start.");
    }
    m_displayName = ':' + m_display.readLine().trimmed();

    // The pixels end the display's file.
    constexpr qint64 size = pixelCount * sizeof(QRgb);
    m_screen.open(QIODevice::ReadOnly);
    // Maps the last 432 × 936 × 4 = 1,617,408 bytes, whatever the length of the header before
    // them.
    m_pixels = {reinterpret_cast<const QRgb*>(m_screen.map(m_screen.size() - size, size)), pixelCount};
}

Program::~Program()
{
    // The program goes first, as it is still a client of the display.
    Stop();
    m_display.terminate();
    m_display.waitForFinished();
}

void Program::Start(const QString& name, const QStringList& arguments)
{
    Stop();
    // Otherwise `WaitFor` could count pixels that the last program left.
    if (!QTest::qWaitFor([this] { return Count(IsDrawn) == 0; }, patience))
        throw std::runtime_error("The last program's window stays.");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A backend chosen for the tests' own process must not carry over to the program.
    environment.remove("QT_QUICK_BACKEND");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", m_displayName);
    environment.insert("ASAN_OPTIONS", "detect_leaks=0"); // Mesa's driver leaks, and is unloaded before the check.
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
}

void Program::Stop()
{
    process.terminate();
    process.waitForFinished();
}

void Program::Tap(QPoint point) const
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_displayName);
    tool.setProcessEnvironment(environment);
    tool.start("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
    if (!tool.waitForFinished(patience) || tool.exitCode() != 0)
        throw std::runtime_error("xdotool did not tap.");
}

void Program::Kill()
{
    process.kill();
    process.waitForFinished();
}

qsizetype Program::Count(const std::function<bool(QRgb)>& test) const
{
    return std::ranges::count_if(m_pixels, test);
}

bool Program::WaitFor(qsizetype atLeast, const std::function<bool(QRgb)>& test)
{
    const QDeadlineTimer deadline(patience);
    while (Count(test) < atLeast) {
        // `waitForFinished(2)` is also the pause between counts. It returns false for a process
        // that had already ended, hence the separate look at the state.
        if (process.state() == QProcess::NotRunning || process.waitForFinished(2) || deadline.hasExpired())
            return false;
    }
    return true;
}

} // namespace Zintu::Test
