/*
 * Reads and writes documents through one database. Reads check the path first and the connection
 * second, so a bad path is reported as such even offline. Writes arrive through the private
 * `Write` and go to the table whatever the connection.
 */
#include "platform/embedded/EmbeddedDocuments.h"

#include "platform/embedded/DocumentQueries.h"
#include "platform/embedded/DocumentTable.h"
#include "platform/services/Device.h"
#include "platform/services/Paths.h"
#include "platform/services/Support.h"

namespace Zintu {

EmbeddedDocuments::EmbeddedDocuments(const BackendFolder& backend, const Device& device)
    : m_device(device), m_database(backend.Documents(), DocumentTable::Create)
{
}

void EmbeddedDocuments::Get(const QString& path, Source source, Answer<MaybeDocument> answer)
{
    if (!IsDocumentPath(path))
        return AnswerLater(std::move(answer), InvalidPathError(path));
    if (!CanRead(source))
        return AnswerLater(std::move(answer), OfflineError());
    m_database.Run([path](Database& database) { return DocumentTable::Read(database, path); }, std::move(answer));
}

void EmbeddedDocuments::Run(const Query& query, Source source, Answer<QList<Document>> answer)
{
    if (!IsCollectionPath(query.collection))
        return AnswerLater(std::move(answer), InvalidPathError(query.collection));
    if (!CanRead(source))
        return AnswerLater(std::move(answer), OfflineError());
    // The table is asked only for the collection; the rest of the query is applied to that list in
    // memory, so the cost grows with the collection and not with the result.
    m_database.Run(
        [query](Database& database) { return RunQuery(query, DocumentTable::List(database, query.collection)); },
        std::move(answer));
}

bool EmbeddedDocuments::CanRead(Source source) const
{
    // Offline, `ServerOrCache` may still read, and any other source is refused.
    return source == Source::ServerOrCache || m_device.IsOnline();
}

void EmbeddedDocuments::Write(const DocumentWrite& write, Answer<> answer)
{
    m_database.Run([write](Database& database) { return DocumentTable::Apply(database, write); }, std::move(answer));
}

} // namespace Zintu
