#pragma once

#include "platform/services/Attribution.h"

#include <optional>

namespace Zintu {

/// A link that opened the app.
struct IncomingLink {
    bool isInvite = false;
    QVariantMap data; ///< An invite's parameters; else the "host" and "path" of a link of the app's own scheme.
};

/// A link that carries its parameters in its path, since sharing appends a query of its own.
QString MakeInviteLink(const QString& templateId, const LinkParameters& parameters);

/// Reads an invite link, alone or at the end of the text it was shared in, or a link of the scheme "zintu".
std::optional<IncomingLink> ParseLink(const QString& text);

} // namespace Zintu
