#pragma once

#include "platform/services/Result.h"
#include "platform/services/Settings.h"

namespace Zintu {

/// The default settings, overridden by a JSON file. A name that is no setting is refused, as it is likely a slip.
Result<Settings> ReadSettingsFile(const QString& file);

} // namespace Zintu
