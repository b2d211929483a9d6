#pragma once

#include "support/Program.h"

namespace Zintu::Test {

/// A program to start, and how many pixels that pass the test show that it is up.
struct Launch {
    QString name;
    QStringList arguments;
    qsizetype pixels = 0;
    std::function<bool(QRgb)> test;
};

/// What an empty Qt Quick window with one button costs here. It is measured once in a run.
struct Floor {
    static const Floor& Get();
    static Launch Started();

    double startMilliseconds = 0;
    double megabytes = 0;
};

/// The middle one of several starts, until the display shows those pixels. The last one keeps running.
double StartMilliseconds(Program& program, const Launch& launch);
/// The middle ones of several starts of each, taken in turn, so that the machine's other work in the meantime weighs
/// on both alike. The last start is the second program's, which keeps running.
std::pair<double, double> StartMillisecondsInTurn(Program& program, const Launch& first, const Launch& second);

double ResidentMegabytes(qint64 processId);
double ProcessorSeconds(qint64 processId);

} // namespace Zintu::Test
