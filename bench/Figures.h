#pragma once

#include "support/Printers.h"

#include <QString>

#include <optional>

namespace Zintu::Test {

/// Adds a row to the table that ends the run. A figure above its limit fails the run.
void Report(const QString& what, double figure, const QString& unit, std::optional<double> limit = {});

} // namespace Zintu::Test
