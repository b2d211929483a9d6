/*
 * Reads one page of the bucket's XML listing in a single pass, collecting its objects and working
 * out where the next page starts. The caller passes `nextMarker` back to the bucket until it comes
 * out empty.
 */
#include "legacy/catalogue/Listing.h"

#include <QHash>
#include <QXmlStreamReader>

namespace Zintu::Legacy {

namespace {

// Reads up to the parent's end tag, so the caller's loop goes on behind it. The children may come
// in any order.
QHash<QString, QString> ReadChildren(QXmlStreamReader& xml)
{
    QHash<QString, QString> children;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        children.insert(name, xml.readElementText(QXmlStreamReader::SkipChildElements));
    }
    return children;
}

} // namespace

std::optional<ListingPage> ParseListing(const QByteArray& text)
{
    ListingPage page;
    QString lastKey;
    QString marker;
    bool isTruncated = false;
    QXmlStreamReader xml(text);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"Contents") {
            const QHash<QString, QString> object = ReadChildren(xml);
            // Kept even when the generation is unreadable, since this key may still have to serve
            // as the marker.
            lastKey = object["Key"];
            bool isNumber = false;
            if (const qint64 generation = object["Generation"].toLongLong(&isNumber); isNumber)
                page.objects.append({lastKey, generation, object["ETag"]});
        } else if (xml.name() == u"IsTruncated") {
            isTruncated = xml.readElementText() == "true";
        } else if (xml.name() == u"NextMarker") {
            marker = xml.readElementText();
        }
    }
    if (isTruncated)
        page.nextMarker = marker.isEmpty() ? lastKey : marker;
    // A page that promises more but gives neither marker nor key counts as unreadable; otherwise
    // it would pass for the last one.
    if (xml.hasError() || (isTruncated && page.nextMarker.isEmpty()))
        return std::nullopt;
    return page;
}

} // namespace Zintu::Legacy
