#pragma once

#include "platform/services/DocumentStore.h"

/// What the account screen accepts, and what it makes of a name.
namespace Zintu::AccountRules {

/// An address and nothing else: no blanks around it, and no display name.
bool IsValidEmail(const QString& text);

// The first thing that is wrong with a form, or "".
QString SignUpError(const QString& email, const QString& password, const QString& confirmation);
QString SignInError(const QString& email, const QString& password);

/// The first and the last name as fields of a user document; none for an empty name.
DocumentMap NameFields(const QString& fullName);

} // namespace Zintu::AccountRules
