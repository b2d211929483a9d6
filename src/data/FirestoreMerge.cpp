#include "config/Config.h"
#include "config/Fields.h"
#include "data/Batch.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "data/Requests.h"
#include "data/progress/DevicePlace.h"

#include <QSet>

namespace Zintu {

using namespace Requests;

namespace {

/// Receives a document of a user's reading tree, with its path below the user.
using Visitor = std::function<void(const QString& path, const DocumentMap& fields)>;

void List(const Batch& batch, const QString& collection, Reply<QList<Document>> next)
{
    // Unordered, because an ordered query leaves out the documents that lack its field.
    Run({collection}, Source::ServerOnly, batch.Expect(std::move(next)));
}

void VisitSeasons(const Batch& batch, const QString& userID, const QString& storyID, const Visitor& visit)
{
    const auto entered = std::make_shared<QSet<QString>>();
    const auto enter = [=](const QList<Document>& seasons) {
        for (const Document& season : seasons) {
            if (entered->contains(season.id))
                continue;
            entered->insert(season.id);
            const QString episodes = Paths::Below(Paths::Season(storyID, season.id), Config::Episodes_Ref);
            List(batch, Paths::OfUser(userID, episodes), [=](const QList<Document>& list) {
                for (const Document& episode : list)
                    visit(Paths::Child(episodes, episode.id), episode.fields);
            });
        }
    };

    const QString seasons = Paths::Below(Paths::Story(storyID), Config::Seasons_Ref);
    List(batch, Paths::OfUser(userID, seasons), [=](const QList<Document>& list) {
        enter(list);
        for (const Document& season : list)
            visit(Paths::Child(seasons, season.id), season.fields);
    });
    // An episode that was liked but never saved has no season document above it; the catalogue names its season.
    List(batch, seasons, enter);
}

void VisitReadingTree(const Batch& batch, const QString& userID, const Visitor& visit)
{
    List(batch, Paths::OfUser(userID, Config::Stories_Ref), [=](const QList<Document>& stories) {
        for (const Document& story : stories) {
            VisitSeasons(batch, userID, story.id, visit);
            visit(Paths::Story(story.id), story.fields);
        }
    });
}

/// What a guest's document adds to the account's. The account has one only if it was used after a merge that failed:
/// then lists are joined, and of two values the account's stays unless the guest has read further.
DocumentMap Additions(const DocumentMap& guest, const DocumentMap& account)
{
    const bool guestIsAhead = Fields::Number(guest, Config::Progress) > Fields::Number(account, Config::Progress);
    DocumentMap additions;
    for (const auto& [key, value] : guest.asKeyValueRange()) {
        const bool isPlace = key == Config::Progress || key == Config::Index;
        if (isPlace && Fields::Number(guest, key)) // Another device may raise the account's as this is copied.
            additions.insert(key, FieldValue::Maximum(value));
        else if (guestIsAhead || !account.contains(key))
            additions.insert(key, value);
        else if (value.typeId() == QMetaType::QVariantList)
            additions.insert(key, FieldValue::ArrayUnion(value.toList()));
    }
    additions.remove(Config::ID);
    return additions;
}

/// A story's total is the sum of its episodes, and grows as every save makes it grow: by what each copied episode
/// gains in the account, in the same step, where `story` is the story of the episode at `path`. A story's own copy
/// only makes sure that it has a total.
void CopyInto(const Batch& batch, const QString& path, const DocumentMap& guest, const QString& story = {})
{
    const bool isStory = path.count('/') == 3 && path.section('/', 2, 2) == Config::Stories_Ref;
    Get(path, Source::ServerOnly, batch.Expect<MaybeDocument>([=](const MaybeDocument& account) {
        DocumentMap additions = Additions(guest, account.value_or(DocumentMap()));
        if (!story.isEmpty() && additions.contains(Config::Progress)) {
            const DocumentMap gain{{Config::Progress, FieldValue::GainOf(Config::Progress)}};
            return MergeAndTally(path, additions, story, gain, batch.Expect());
        }
        if (isStory && additions.contains(Config::Progress))
            additions.insert(Config::Progress, FieldValue::Increment(0));
        if (!account || !additions.isEmpty())
            Merge(path, additions, batch.Expect());
    }));
}

} // namespace

void FirestoreManager::CopyData(const QString& fromID, const QString& toID, Outcome callback)
{
    // Whatever only this device holds goes with what the backend holds, and as it does: all of it, or none.
    const Batch batch([=, callback = std::move(callback)](bool isCopied) {
        if (isCopied)
            DevicePlace::Carry(fromID, toID);
        Notify(callback, isCopied);
    });
    Get(Paths::User(fromID), Source::ServerOnly, batch.Expect<MaybeDocument>([=](MaybeDocument guest) {
        if (!guest)
            return;
        guest->remove(Config::Braze);
        guest->insert(Config::UserType_key, guest->value(Config::UserType_key, Config::UserType_User));
        CopyInto(batch, Paths::User(toID), *guest);
    }));
    CopyUserReactions(fromID, toID, batch.Step());
    VisitReadingTree(batch, fromID, [=](const QString& path, const DocumentMap& fields) {
        const QStringList parts = path.split('/'); // stories/{story}[/seasons/{season}[/episodes/{episode}]]
        const QString story = parts.size() == 6 ? Paths::OfUser(toID, Paths::Story(parts[1])) : QString();
        CopyInto(batch, Paths::OfUser(toID, path), fields, story);
    });
}

void FirestoreManager::CopyUserDocument(const QString& userID, const QString& toPath, DocumentMap values,
                                        Outcome callback)
{
    values.remove(Config::ID);
    UpdateDocument(values, Paths::OfUser(userID, toPath), std::move(callback));
}

void FirestoreManager::DeleteUser(const QString& userID)
{
    const Batch batch(nullptr);
    Delete(Paths::User(userID));
    VisitReadingTree(batch, userID,
                     [=](const QString& path, const DocumentMap&) { Delete(Paths::OfUser(userID, path)); });

    const QString weights = Paths::OfUser(userID, Config::Categories);
    List(batch, weights, [=](const QList<Document>& genres) {
        for (const Document& genre : genres)
            Delete(Paths::Child(weights, genre.id));
    });
}

} // namespace Zintu
