#pragma once

#include "legacy/catalogue/BookRecords.h"

#include <optional>

namespace Zintu::Legacy {

// The catalogue as the JSON text that is kept for a start without the network.

QString ToJson(const Data& data);
/// Nothing for a text that is no catalogue.
std::optional<Data> FromJson(const QString& text);

} // namespace Zintu::Legacy
