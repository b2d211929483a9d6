/*
 * Reads a comma-separated text into a repeat count and timed steps, with negative delays raised to
 * 0.
 */
#include "reader/haptics/HapticPattern.h"

#include <QStringList>

#include <cmath>

namespace Zintu {

HapticPattern HapticPattern::Parse(const QString& text)
{
    const QStringList elements = text.split(',');
    bool isNumber = false;
    HapticPattern pattern{.count = elements.first().toInt(&isNumber)};
    if (elements.size() < 3 || !isNumber || pattern.count < 0)
        return {};

    for (qsizetype cursor = 1; cursor < elements.size(); ++cursor) {
        const double milliseconds = elements[cursor].toDouble(&isNumber);
        // Just this element is skipped, so its code is tried as a delay next: "2,x,h,250,l" keeps
        // 250 with l.
        if (!isNumber || !std::isfinite(milliseconds))
            continue;
        Step& step = pattern.steps.emplaceBack(Step{.seconds = std::max(0.0, milliseconds / 1000)});
        if (++cursor < elements.size())
            step.code = elements[cursor];
    }
    return pattern;
}

} // namespace Zintu
