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
        const double start = StartMilliseconds(program, "zintu_floor", {}, Program::pixelCount / 2, Program::IsDrawn);
        QTest::qWait(1000);
        const Floor measured{start, ResidentMegabytes(program.process.processId())};
        Report("The floor: launch to first picture", measured.startMilliseconds, "ms");
        Report("The floor: resident memory", measured.megabytes, "MB");
        return measured;
    }();
    return floor;
}

double StartMilliseconds(Program& program, const QString& name, const QStringList& arguments, qsizetype pixels,
                         const std::function<bool(QRgb)>& test)
{
    std::array<double, 7> starts{};
    for (double& milliseconds : starts) {
        program.Start(name, arguments);
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(program.WaitFor(pixels, test));
        milliseconds = double(timer.nsecsElapsed()) / 1e6;
    }
    std::ranges::sort(starts);
    return starts[starts.size() / 2];
}

double ResidentMegabytes(qint64 processId)
{
    return FieldsOf(processId, "statm").value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double ProcessorSeconds(qint64 processId)
{
    constexpr int userTicks = 13;
    constexpr int systemTicks = 14;
    const QList<QByteArray> fields = FieldsOf(processId, "stat");
    return (fields.value(userTicks).toDouble() + fields.value(systemTicks).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

} // namespace Zintu::Test
