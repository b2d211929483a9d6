/*
 * Runs the built zintu program as a separate process and judges it from outside, by the pixels it
 * draws, its error output, its exit code and the files it leaves. The fixture starts it on a
 * temporary data folder, waits for a picture and ends it with a signal. The refusal tests instead
 * let it end by itself and check that it wrote one line and created no folders.
 */
#include "support/Program.h"

#include "support/DeviceTest.h"

#include <csignal>

namespace Zintu::Test {

class ProgramTest : public DeviceTest {
protected:
    /// As a desktop session has it, so that Qt has nothing to say of its absence.
    void SetUp() override
    {
        DeviceTest::SetUp();
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
    }

    void Start(const QStringList& arguments)
    {
        // The test's own folder comes first, so a case can append another --data-dir. The refusal
        // test does so with /proc/zintu, and expects that one to be named.
        program.Start("zintu", QStringList{"--data-dir", TempPath("data")} + arguments);
    }

    /// Waits for more colour than any cover has: a picture, or a button.
    bool ShowsAScreen()
    {
        // Asks for a thirtieth of the pixels to be brighter than grey 70.
        return program.WaitFor(Program::pixelCount / 30, [](QRgb pixel) { return qGray(pixel) > 70; });
    }

    void ExpectACleanEndOn(int signal)
    {
        QProcess& process = program.process;
        // Has to come before the kill: a process that has ended has the id 0, and kill(0, ...)
        // would signal the whole process group, this test included.
        ASSERT_EQ(process.state(), QProcess::Running) << process.readAllStandardError().toStdString();
        kill(process.processId(), signal);
        ASSERT_TRUE(process.waitForFinished(Program::patience));

        const std::string log = process.readAllStandardError().toStdString();
        // A process that dies of an unhandled signal counts as crashed, so a normal exit with code
        // 0 shows that the program caught the signal and quit by its own way out.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << log;
        EXPECT_EQ(process.exitCode(), 0) << log;
        EXPECT_THAT(log, testing::Not(testing::ContainsRegex("\\.qml:|Quitting before")));
    }

    Program program;

private:
    QTemporaryDir m_runtime;
};

TEST_F(ProgramTest, DrawsInARealWindowAndQuitsCleanlyOnASignal)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        Start({"--platform", "android"});
        EXPECT_TRUE(ShowsAScreen());
        ExpectACleanEndOn(signal);
    }
    EXPECT_TRUE(QFile::exists(TempPath("data/backend/bucket/badwords.txt"))) << "The sample fills the backend.";
}

TEST_F(ProgramTest, ALinkLeadsToTheReaderAndTheNextStartToTheMenu)
{
    Start({"zintu://open/story/lighthouse"});
    EXPECT_TRUE(ShowsAScreen());
    ExpectACleanEndOn(SIGTERM);

    // Uses the data folder of the first run but passes no link.
    Start({});
    EXPECT_TRUE(ShowsAScreen());
    ExpectACleanEndOn(SIGTERM);
}

TEST_F(ProgramTest, StartsInEveryOtherScene)
{
    for (const char* scene : {"OlderScene", "OlderMenuScene", "ToolsScene"}) {
        SCOPED_TRACE(scene);
        Start({"--scene", scene});
        EXPECT_TRUE(ShowsAScreen());
        ExpectACleanEndOn(SIGTERM);
    }
}

TEST_F(ProgramTest, RefusesWithOneLineAndWritesNothing)
{
    // Written for the --catalogue case below, as the one document of a catalogue whose "stories"
    // is an object.
    TempFile("bad/documents/odd.json", R"({"stories": {}})");
    // The line break inside the platform's value must not reach the log as it is, since each
    // refusal is held to exactly one newline.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--platform", "two\nlines"}, "--platform"},
        {{"--catalogue", TempPath("bad")}, "odd.json"},
        {{"zintu://open/stroy/fox/sesaon/s1/epsiode/e2"}, "stroy"},
        {{"--backend", TempPath("own-backend"), "--data-dir", "/proc/zintu"}, "/proc/zintu: the data folder"},
    };
    for (const auto& [arguments, named] : cases) {
        Start(arguments);
        ASSERT_TRUE(program.process.waitForFinished(Program::patience));

        const QByteArray log = program.process.readAllStandardError();
        EXPECT_THAT(log.toStdString(), testing::HasSubstr(named));
        EXPECT_EQ(log.count('\n'), 1);
        EXPECT_EQ(program.process.exitCode(), EXIT_FAILURE);
        // A refusal has to come before the first folder is made, for the data as well as for a
        // separate backend.
        EXPECT_FALSE(QFile::exists(TempPath("data")));
        EXPECT_FALSE(QFile::exists(TempPath("own-backend")));
    }
}

TEST_F(ProgramTest, WithoutADisplaySaysSoInOneLineAndWritesNothing)
{
    for (const char* display : {"", ":65000"}) {
        SCOPED_TRACE(display);
        // Changes a copy of the environment for the child alone. Without WAYLAND_DISPLAY, and with
        // xcb and an unusable DISPLAY, Qt finds no screen to connect to.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DISPLAY", display);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationDirPath() + "/zintu",
                      {"--data-dir", TempPath("data"), "--backend", TempPath("own-backend")});
        ASSERT_TRUE(process.waitForFinished(Program::patience));

        const QByteArray log = process.readAllStandardError();
        EXPECT_THAT(log.toStdString(), testing::StartsWith("zintu: there is no display to draw on;"));
        EXPECT_THAT(log.toStdString(), testing::HasSubstr("QT_QPA_PLATFORM=offscreen"));
        EXPECT_EQ(log.count('\n'), 1);
        // Failing to find a display must be a refusal with an exit code. An abort inside Qt would
        // show up here as a crash.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), EXIT_FAILURE);
        EXPECT_FALSE(QFile::exists(TempPath("data")));
        EXPECT_FALSE(QFile::exists(TempPath("own-backend")));
    }
}

} // namespace Zintu::Test
