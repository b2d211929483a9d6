#pragma once

#include "support/Phone.h"

#include <QRandomGenerator>

namespace Zintu::Test {

/// Uses the app at random, and the same way for the same seed.
class Monkey {
public:
    explicit Monkey(quint32 seed) : m_random(seed) {}

    /// Taps, holds, drags, types or waits. Returns what it did.
    QString Act(Phone& phone);
    bool Chance(double chance) { return m_random.generateDouble() < chance; }

    /// The wanted items that are on screen and not covered, in drawing order.
    static QList<QQuickItem*> Uncovered(const std::function<bool(const QQuickItem*)>& isWanted);
    static bool IsA(const QQuickItem* item, QLatin1String qmlType);

private:
    QString UseAControl(Phone& phone);
    QString TextFor(const QString& field);
    QPointF AnyPoint();

    QRandomGenerator m_random;
};

} // namespace Zintu::Test
