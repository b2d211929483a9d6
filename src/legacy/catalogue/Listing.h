#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace Zintu::Legacy {

/// One object as the bucket's listing describes it.
struct ListedObject {
    QString key;
    qint64 generation = 0;
    QString tag;
};

/// One response to a request for the listing.
struct ListingPage {
    QList<ListedObject> objects; ///< Without those that have no readable generation.
    QString nextMarker;          ///< Where the listing goes on; empty on its last page.
};

/// Nothing for a text that is not well-formed XML.
std::optional<ListingPage> ParseListing(const QByteArray& text);

} // namespace Zintu::Legacy
