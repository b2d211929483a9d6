/*
 * Turns every change to a document into one DocumentWrite and gives it to CheckAndWrite, which
 * lets it through to the subclass's Write if CheckWrite accepts it. The caller's answer travels
 * with the write; Add wraps it, to give back an id.
 */
#include "platform/embedded/WritingStore.h"

#include "platform/services/Support.h"

namespace Zintu {

void WritingStore::Add(const QString& collection, const DocumentMap& fields, Answer<QString> answer)
{
    // Made before the write, since the path is built from it: collection "books" and id "x1" give
    // "books/x1". The caller hears the id if the write succeeds, and otherwise the failure alone.
    const QString id = NewDocumentId();
    const auto withId = [id, answer = std::move(answer)](const Result<>& written) {
        answer(written.Ok() ? Result<QString>(id) : written.Failure());
    };
    CheckAndWrite({DocumentWrite::Kind::Add, collection + '/' + id, fields}, withId);
}

void WritingStore::Set(const QString& path, const DocumentMap& fields, Answer<> answer)
{
    CheckAndWrite({DocumentWrite::Kind::Set, path, fields}, std::move(answer));
}

void WritingStore::Update(const QString& path, const DocumentMap& fields, Answer<> answer)
{
    CheckAndWrite({DocumentWrite::Kind::Update, path, fields}, std::move(answer));
}

void WritingStore::Merge(const QString& path, const DocumentMap& fields, Answer<> answer)
{
    CheckAndWrite({DocumentWrite::Kind::Merge, path, fields}, std::move(answer));
}

void WritingStore::MergeAndTally(const QString& path, const DocumentMap& fields, const QString& tallyPath,
                                 const DocumentMap& tally, Answer<> answer)
{
    // Both changes go in one DocumentWrite, so Write receives them together.
    CheckAndWrite({DocumentWrite::Kind::Merge, path, fields, tallyPath, tally}, std::move(answer));
}

void WritingStore::Delete(const QString& path, Answer<> answer)
{
    CheckAndWrite({DocumentWrite::Kind::Delete, path}, std::move(answer));
}

void WritingStore::CheckAndWrite(const DocumentWrite& write, Answer<> answer)
{
    // A rejected write does not reach Write, and is answered through AnswerLater rather than from
    // here.
    if (const Result<> checked = CheckWrite(write); !checked.Ok())
        return AnswerLater(std::move(answer), checked);
    Write(write, std::move(answer));
}

} // namespace Zintu
