#pragma once

#include "data/Callbacks.h"
#include "platform/services/DocumentStore.h"

/// Brings the app in line with the current user's document, whichever scene is open.
namespace Zintu::UserState {

/// The date of birth as the time stamp that a user's document keeps beside its text; none for no date, or one to come.
std::optional<QDateTime> BirthTime(const QString& dob);

/// Takes over the name, picture, user type, created stories and age. Writes nothing.
void Adopt(const DocumentMap& user);

/// `Adopt`s the document, fills the fields that it lacks, stores the push token and subscribes to the chosen genre.
void Apply(const DocumentMap& user);

/// Reads the current user's document and `Adopt`s it, for a scene that may be reached without the menu.
/// Calls `onDone` in every case; at once for a guest.
void Restore(const Notice& onDone);

} // namespace Zintu::UserState
