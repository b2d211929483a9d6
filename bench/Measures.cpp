/*
 * Starts programs and measures their cost: the time until enough pixels pass a test, and the
 * memory and processor time that Linux reports under /proc. Floor measures a minimal window on
 * first use and keeps the result, from which benchmarks can derive their limits.
 */
#include "Measures.h"

#include "Figures.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>
#include <unistd.h>

namespace Zintu::Test {

namespace {

QList<QByteArray> FieldsOf(qint64 processId, const QString& name)
{
    QFile file(QString("/proc/%1/%2").arg(processId).arg(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().split(' ');
}

} // namespace

const Floor& Floor::Get()
{
    static const Floor floor = [] {
        Program program;
        const double start = StartMilliseconds(program, Started());
        QTest::qWait(1000);
        const Floor measured{start, ResidentMegabytes(program.process.processId())};
        Report("The floor: launch to first picture", measured.startMilliseconds, "ms");
        Report("The floor: resident memory", measured.megabytes, "MB");
        return measured;
    }();
    return floor;
}

Launch Floor::Started()
{
    return {"zintu_floor", {}, Program::pixelCount / 2, Program::IsDrawn};
}

double StartMilliseconds(Program& program, const Launch& launch)
{
    // Giving the same launch twice starts the program 14 times in all. The result is the middle of
    // every second start.
    return StartMillisecondsInTurn(program, launch, launch).second;
}

std::pair<double, double> StartMillisecondsInTurn(Program& program, const Launch& first, const Launch& second)
{
    constexpr int startsOfEach = 7;
    const auto start = [&program](const Launch& launch) {
        program.Start(launch.name, launch.arguments);
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(program.WaitFor(launch.pixels, launch.test));
        return double(timer.nsecsElapsed()) / 1e6;
    };
    std::array<double, startsOfEach> firsts{};
    std::array<double, startsOfEach> seconds{};
    for (int index = 0; index < startsOfEach; ++index) {
        firsts.at(index) = start(first);
        seconds.at(index) = start(second);
    }
    const auto middle = [](std::array<double, startsOfEach>& starts) {
        std::ranges::sort(starts);
        return starts[startsOfEach / 2];
    };
    return {middle(firsts), middle(seconds)};
}

double ResidentMegabytes(qint64 processId)
{
    // The second field of statm is the resident size in pages: 25600 pages of 4096 bytes make 100
    // MB. If the file cannot be read, the test fails and the result is 0.
    return FieldsOf(processId, "statm").value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double ProcessorSeconds(qint64 processId)
{
    constexpr int userTicks = 13;
    constexpr int systemTicks = 14;
    // The indexes count from zero. The ticks add up from the start of the process, so a share of a
    // core needs the difference of two readings: 150 user and 50 system ticks at 100 a second are
    // 2 seconds.
    const QList<QByteArray> fields = FieldsOf(processId, "stat");
    return (fields.value(userTicks).toDouble() + fields.value(systemTicks).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

} // namespace Zintu::Test
