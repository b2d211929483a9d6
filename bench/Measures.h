#pragma once

#include "support/Program.h"

namespace Zintu::Test {

/// What an empty Qt Quick window with one button costs here. It is measured once in a run.
struct Floor {
    static const Floor& Get();

    double startMilliseconds = 0;
    double megabytes = 0;
};

/// The middle one of several starts, until the display shows that many such pixels. The last one keeps running.
double StartMilliseconds(Program& program, const QString& name, const QStringList& arguments, qsizetype pixels,
                         const std::function<bool(QRgb)>& test);

double ResidentMegabytes(qint64 processId);
double ProcessorSeconds(qint64 processId);

} // namespace Zintu::Test
