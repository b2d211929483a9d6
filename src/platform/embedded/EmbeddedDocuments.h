#pragma once

#include "platform/embedded/BackendFolder.h"
#include "platform/embedded/DatabaseThread.h"
#include "platform/embedded/WritingStore.h"
#include "platform/services/DocumentStore.h"

namespace Zintu {

class Device;

/// The documents of the embedded backend. Offline, the same file stands in for a client's cache and its queue of
/// writes, so that only a read that insists on the server fails.
class EmbeddedDocuments final : public WritingStore {
public:
    /// Throws `DatabaseError`.
    EmbeddedDocuments(const BackendFolder& backend, const Device& device);

    void Get(const QString& path, Source source, Answer<MaybeDocument> answer) override;
    void Run(const Query& query, Source source, Answer<QList<Document>> answer) override;

private:
    bool CanRead(Source source) const;
    void Write(const DocumentWrite& write, Answer<> answer) override;

    const Device& m_device;
    DatabaseThread m_database;
};

} // namespace Zintu
