#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace Zintu {

/// A pattern such as "2,100,h,250,l": a repeat count, then delays in milliseconds, each followed by a haptic's code.
struct HapticPattern {
    struct Step {
        double seconds = 0;
        std::optional<QString> code; ///< A last delay may have none.

        bool operator==(const Step&) const = default;
    };

    /// A text that cannot be read gives no steps.
    static HapticPattern Parse(const QString& text);

    int count = 0; ///< 0 repeats until stopped.
    QList<Step> steps;
};

} // namespace Zintu
