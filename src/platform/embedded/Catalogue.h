#pragma once

#include "platform/embedded/AccountTable.h"
#include "platform/services/DocumentStore.h"

namespace Zintu {

/// What fills a new embedded backend.
struct Catalogue {
    QMap<QString, DocumentMap> documents; ///< By path.
    QList<PasswordAccount> accounts;
    QString filesFolder; ///< Empty when there are no files.
};

/// Reads and checks a catalogue folder. An error names the file and what is wrong with it.
Result<Catalogue> ReadCatalogue(const QString& folder);

} // namespace Zintu
