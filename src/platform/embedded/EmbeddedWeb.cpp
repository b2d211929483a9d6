/*
 * Serves the bucket's files over a made-up local address, and passes other requests on. `Get`
 * picks the side, and `Serve` then returns either one file or a page of the XML listing.
 */
#include "platform/embedded/EmbeddedWeb.h"

#include "platform/services/Device.h"
#include "platform/services/Support.h"

#include <QUrlQuery>
#include <QXmlStreamWriter>

namespace Zintu {

namespace {

void WriteContents(QXmlStreamWriter& xml, const QString& path, const ObjectMetadata& metadata)
{
    // Milliseconds times 1000. A file changed 1500 ms after the epoch has generation 1500000,
    // which is 16e360 in hexadecimal; with a size of 255 its ETag is "16e360ff", quotes included.
    const qint64 generation = metadata.updated.toMSecsSinceEpoch() * 1000;
    xml.writeStartElement("Contents");
    xml.writeTextElement("Key", path);
    xml.writeTextElement("Generation", QString::number(generation));
    xml.writeTextElement("LastModified", metadata.updated.toString(Qt::ISODateWithMs));
    xml.writeTextElement("ETag", QString("\"%1%2\"").arg(generation, 0, 16).arg(metadata.size, 0, 16));
    xml.writeTextElement("Size", QString::number(metadata.size));
    xml.writeEndElement();
}

// Needs `Paths()` in ascending order and a `pageSize` of at least 1, since the last path of a page
// becomes the next marker. With files a, b, c and pages of 2, the first page holds a and b and
// names b; marker b then gives c, not truncated.
QByteArray Listing(const BucketFolder& files, const QString& marker, int pageSize)
{
    QStringList paths = files.Paths();
    paths.removeIf([&](const QString& path) { return path <= marker; });
    const bool isTruncated = paths.size() > pageSize;
    paths = paths.mid(0, pageSize);

    QByteArray listing;
    QXmlStreamWriter xml(&listing);
    xml.writeStartDocument();
    xml.writeStartElement("ListBucketResult");
    xml.writeTextElement("Marker", marker);
    if (isTruncated)
        xml.writeTextElement("NextMarker", paths.last());
    xml.writeTextElement("IsTruncated", isTruncated ? "true" : "false");
    for (const QString& path : paths) {
        // A file that vanished since the paths were read is left out. The next marker is taken
        // from the paths, so paging goes on regardless.
        if (const Result<ObjectMetadata> metadata = files.Metadata(path); metadata.Ok())
            WriteContents(xml, path, metadata.Value());
    }
    xml.writeEndDocument();
    return listing;
}

Result<QByteArray> Serve(const BucketFolder& files, const QUrl& url, int pageSize)
{
    // Drops the leading slash: "/a/b.png" asks for "a/b.png".
    const QString path = url.path().mid(1);
    if (path.isEmpty())
        return Listing(files, QUrlQuery(url).queryItemValue("marker", QUrl::FullyDecoded), pageSize);
    return files.Read(path);
}

} // namespace

EmbeddedWeb::EmbeddedWeb(BucketFolder files, int pageSize, const Device& device, std::shared_ptr<Web> elsewhere)
    : m_files(std::move(files)), m_pageSize(pageSize), m_device(device), m_elsewhere(std::move(elsewhere))
{
}

void EmbeddedWeb::Get(const QUrl& url, Answer<QByteArray> answer)
{
    // Only this scheme and host together mean the bucket. The check comes before the one for the
    // connection, so the other `Web` deals with being offline itself.
    if (url.scheme() != "http" || url.host() != "bucket.localhost")
        return m_elsewhere->Get(url, std::move(answer));
    if (!m_device.IsOnline())
        return AnswerLater(std::move(answer), OfflineError());
    RunInBackground([files = m_files, url, pageSize = m_pageSize] { return Serve(files, url, pageSize); },
                    std::move(answer));
}

} // namespace Zintu
