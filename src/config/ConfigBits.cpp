/*
 * Small helpers for powers of two and binary digits.
 */
#include "config/Config.h"

#include <limits>

namespace Zintu {

int Config::GetTotalBinaryNumbers(int n)
{
    if (n <= 0)
        return 1;
    return n < std::numeric_limits<quint32>::digits ? int(quint32(1) << n) : 0;
}

QString Config::ToBinary(int n)
{
    return QString::number(n, n < 0 ? 10 : 2);
}

int Config::GetIndexOfFirstBitFromRight(const QString& digits)
{
    // Counts from the right, starting at 0: "1100" gives 2. Digits without a '1' give 0, just as
    // "1" does.
    const qsizetype position = digits.lastIndexOf('1');
    return position < 0 ? 0 : int(digits.size() - 1 - position);
}

} // namespace Zintu
