/*
 * Reads the app version, genres, stories, seasons and episodes. The methods mostly build a path or
 * query and hand both callbacks to a shared read; where the raw answer needs checking or a
 * default, a `deliver` or `compare` lambda stands between the read and the caller. Absence and
 * failure are kept apart: a missing genre still gets an answer, while a missing story goes to
 * `onFailure`.
 */
#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "data/Requests.h"

#include <QDebug>

namespace Zintu {

using namespace Requests;

void FirestoreManager::CheckForUpdate(Reply<bool> callback, Notice onFailure)
{
    // `onFailure` is copied here because the original is moved into ReadFields below, and either
    // place may need it.
    auto compare = [callback = std::move(callback), onFailure](const MaybeDocument& version) {
        // No version document, or one without the field, means no update rather than a failure.
        if (!version || !version->contains(Config::Published))
            return Notify(callback, false);
        // With 12 published, version 11 gets true and version 12 gets false. A field that is
        // present but gives no integer falls through to `onFailure`.
        if (const auto published = Fields::Int(version, Config::Published))
            return Notify(callback, Config::GetCurrentAppVerions() < *published);
        Notify(onFailure);
    };
    ReadFields(Paths::Child(Config::AppVerison_Ref, Config::GetPlatformString()), std::move(compare),
               std::move(onFailure));
}

void FirestoreManager::GetCategoriesList(Reply<DocumentList> callback, Notice onFailure)
{
    GetDocumentsList(Config::Story_Categories, std::move(callback), std::move(onFailure));
}

void FirestoreManager::GetCategory(const QString& categoryID, Reply<DocumentMap> callback, Notice onFailure)
{
    auto deliver = [callback = std::move(callback)](const MaybeDocument& genre) {
        Notify(callback, genre.value_or(DocumentMap()));
    };
    ReadFields(Paths::Category(categoryID), std::move(deliver), std::move(onFailure));
}

void FirestoreManager::GetCategoryName(const QString& categoryID, Reply<QString> callback, Notice onFailure)
{
    auto deliver = [callback = std::move(callback)](const DocumentMap& genre) {
        // A missing genre arrives as an empty map, so it gets the same fallback as a genre without
        // a name. A failed read gets no name and goes to `onFailure`.
        Notify(callback, Fields::Text(genre, Config::Name).value_or("story"));
    };
    GetCategory(categoryID, std::move(deliver), std::move(onFailure));
}

void FirestoreManager::GetHomeScreenStories(Reply<DocumentList> callback, Notice onFailure)
{
    GetDocumentsList(Config::Home_Screen, std::move(callback), std::move(onFailure));
}

void FirestoreManager::GetLibraryStories(Reply<DocumentList> callback, Notice onFailure)
{
    // A bare query, without the index order that GetDocumentsList asks for.
    ReadList({Config::Explore_Screen}, std::move(callback), std::move(onFailure));
}

void FirestoreManager::GetStoriesList(const QString& screenName, const QString& listName, Reply<MaybeDocument> callback,
                                      Notice onFailure)
{
    ReadFields(Paths::Child(screenName, listName), std::move(callback), std::move(onFailure));
}

void FirestoreManager::GetCreatorStories(const QString& userID, Reply<DocumentList> callback, Notice onFailure)
{
    ReadList({.collection = Config::Stories_Ref, .whereField = "creator", .equals = userID}, std::move(callback),
             std::move(onFailure));
}

void FirestoreManager::GetStoryData(const QString& storyID, Reply<DocumentMap> callback, Notice onFailure)
{
    auto deliver = [storyID, callback = std::move(callback), onFailure](const MaybeDocument& story) {
        if (story)
            return Notify(callback, *story);
        qInfo().noquote() << "Document" << storyID << "does not exist!";
        Notify(onFailure);
    };
    ReadDocument(Paths::Story(storyID), std::move(deliver), std::move(onFailure));
}

void FirestoreManager::GetSeasonsOfStory(const QString& storyID, Reply<DocumentList> callback, Notice onFailure)
{
    GetDocumentsList(Paths::Below(Paths::Story(storyID), Config::Seasons_Ref), std::move(callback),
                     std::move(onFailure));
}

void FirestoreManager::GetEpisodesOfSeason(const QString& storyID, const QString& seasonID,
                                           Reply<DocumentList> callback, Notice onFailure)
{
    // Episodes lie below their season, which lies below its story, so both ids are needed to find
    // the collection.
    GetDocumentsList(Paths::Below(Paths::Season(storyID, seasonID), Config::Episodes_Ref), std::move(callback),
                     std::move(onFailure));
}

void FirestoreManager::GetEpisodeDetail(const QString& storyID, const QString& seasonID, const QString& episodeID,
                                        Reply<MaybeDocument> callback, Notice onFailure)
{
    ReadFields(Paths::Episode(storyID, seasonID, episodeID), std::move(callback), std::move(onFailure));
}

} // namespace Zintu
