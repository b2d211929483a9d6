#include "Figures.h"
#include "Measures.h"
#include "config/Config.h"
#include "platform/runtime/Preferences.h"
#include "support/AppTest.h"

#include <QTest>

namespace Zintu::Test {

namespace {

/// The built program in a real window, on a device whose guest has been here before.
class ProgramBench : public SampleTest {
protected:
    void SetUp() override
    {
        SampleTest::SetUp();
        Put("users/" + Config::UserID, {{"categories", "mystery"}});
        Preferences::Current().SetInt("showloading", 1);
        Preferences::Current().SetInt("showhud", 1);
        arguments = {"--data-dir", options.dataDir, "--backend", options.backendDir};
        // The program inherits this, and logs each frame that it draws.
        if (const QByteArray rules = qgetenv("QT_LOGGING_RULES"); !rules.contains(frameRule))
            qputenv("QT_LOGGING_RULES", rules + ';' + frameRule);
        RestartAs("bystander");
    }

    void ReportAtRest(const QString& screen, double mostTimesTheFloor)
    {
        constexpr int restSeconds = 10;
        QTest::qWait(9000); // Past the covers, and the loading of the bad words.
        const qint64 id = program.process.processId();
        program.process.readAllStandardError();
        const double before = ProcessorSeconds(id);
        QTest::qWait(1000 * restSeconds);
        Report(screen + ": share of a core while still", (ProcessorSeconds(id) - before) / restSeconds * 100, "%", 1);
        // Each render loop writes "rendered" in its line.
        Report(screen + ": frames drawn while still", double(program.process.readAllStandardError().count("rendered")),
               "", 0);
        Report(screen + ": resident memory", ResidentMegabytes(id), "MB", mostTimesTheFloor * floor.megabytes);
    }

    static constexpr const char* frameRule = "qt.scenegraph.time.renderloop.debug=true";
    const Floor& floor = Floor::Get();
    Program program;
    QStringList arguments;
};

} // namespace

TEST_F(ProgramBench, StartsAndRestsOnTheHomeScreen)
{
    // The wordmark counts as the first picture, not the empty window.
    const auto [floorStart, start] =
        StartMillisecondsInTurn(program, Floor::Started(), {"zintu", arguments, 200, Program::IsAccent});
    Report("The floor, started in turn with the app: launch to first picture", floorStart, "ms");
    Report("Launch to first picture", start, "ms", 1.5 * floorStart);
    ReportAtRest("Home", 2);
}

TEST_F(ProgramBench, RestsInTheShowcase)
{
    program.Start("zintu", arguments + QStringList{"zintu://open/story/lighthouse/season/s1/episode/e1"});
    ReportAtRest("Showcase episode", 2.5);
}

} // namespace Zintu::Test
