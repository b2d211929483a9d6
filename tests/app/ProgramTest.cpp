#include "platform/services/Support.h"
#include "support/DeviceTest.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QtEndian>

#include <csignal>

namespace Zintu::Test {

/// Runs the built program from outside.
class ProgramTest : public DeviceTest {
protected:
    static constexpr int patience = 60'000;
    static constexpr int pixelCount = 432 * 936;

    void TearDown() override
    {
        for (QProcess* process : {&program, &display}) {
            process->terminate();
            process->waitForFinished();
        }
        DeviceTest::TearDown();
    }

    void StartDisplay()
    {
        display.start("Xvfb", {"-displayfd", "1", "-fbdir", TempPath("."), "-nolisten", "tcp", "-noreset", "-nocursor",
                               "-screen", "0", "432x936x24"});
        while (!display.canReadLine())
            ASSERT_TRUE(display.waitForReadyRead(patience)) << "Xvfb did not start.";
        m_displayName = ':' + display.readLine().trimmed();
    }

    void StartProgram(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QUICK_BACKEND");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DISPLAY", m_displayName);
        environment.insert("ASAN_OPTIONS", "detect_leaks=0"); // Mesa's driver leaks, and is unloaded before the check.
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + "/zintu",
                      QStringList{"--data-dir", TempPath("data")} + arguments);
    }

    /// How many pixels are not the black of an empty display. They end its file, at four bytes each.
    int DrawnPixels() const
    {
        const QByteArray pixels = ValueOf(ReadWholeFile(TempPath("Xvfb_screen0"))).right(4 * pixelCount);
        int drawn = 0;
        for (qsizetype at = 0; at < pixels.size(); at += 4)
            drawn += (qFromLittleEndian<quint32>(pixels.constData() + at) & 0xFFFFFF) != 0;
        return drawn;
    }

    QProcess display;
    QProcess program;

private:
    QString m_displayName;
};

TEST_F(ProgramTest, DrawsInARealWindowAndQuitsCleanlyOnASignal)
{
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    for (const int signal : {SIGTERM, SIGINT}) {
        ASSERT_TRUE(QTest::qWaitFor([this] { return DrawnPixels() == 0; }, patience));
        StartProgram({"--platform", "android"});
        const auto hasDrawn = [this] { return DrawnPixels() > pixelCount / 2; };
        ASSERT_TRUE(QTest::qWaitFor([&] { return hasDrawn() || program.state() == QProcess::NotRunning; }, patience));
        ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();

        kill(program.processId(), signal);
        ASSERT_TRUE(program.waitForFinished(patience));
        const std::string log = program.readAllStandardError().toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << log;
        EXPECT_EQ(program.exitCode(), 0) << log;
        EXPECT_THAT(log, testing::Not(testing::ContainsRegex("\\.qml:|Quitting before")));
    }
    EXPECT_TRUE(QFile::exists(TempPath("data/backend/bucket/badwords.txt"))) << "The sample fills the backend.";
}

TEST_F(ProgramTest, RefusesWithOneLineAndWritesNothing)
{
    TempFile("bad/documents/odd.json", R"({"stories": {}})");
    const std::pair<QStringList, const char*> cases[] = {
        {{"--platform", "two\nlines"}, "--platform"},
        {{"--catalogue", TempPath("bad")}, "odd.json"},
    };
    for (const auto& [arguments, named] : cases) {
        StartProgram(arguments);
        ASSERT_TRUE(program.waitForFinished(patience));

        const QByteArray log = program.readAllStandardError();
        EXPECT_THAT(log.toStdString(), testing::HasSubstr(named));
        EXPECT_EQ(log.count('\n'), 1);
        EXPECT_EQ(program.exitCode(), EXIT_FAILURE);
        EXPECT_FALSE(QFile::exists(TempPath("data")));
    }
}

} // namespace Zintu::Test
