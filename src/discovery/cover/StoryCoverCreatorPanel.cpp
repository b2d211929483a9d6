/*
 * Looks up the first genre and the creator of a story by the ids in its document, and shows their
 * names and the creator's picture. SetData empties the panel before reading, while ReadAgain
 * leaves the old values standing until the new answers replace them. The creator document is kept
 * for the profile request, which is ignored until it has arrived.
 */
#include "discovery/cover/StoryCoverCreatorPanel.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"

namespace Zintu {

void StoryCoverCreatorPanel::SetData(const DocumentMap& data)
{
    DropAnswers();
    genreText = QString();
    ShowCreator(std::nullopt);
    ReadAgain(data);
}

void StoryCoverCreatorPanel::ReadAgain(const DocumentMap& data)
{
    if (const auto genres = Fields::StringList(data, Config::Categories); genres && !genres->isEmpty()) {
        const auto showGenre = [this](const DocumentMap& genre) {
            genreText = Fields::TextOrEmpty(genre, Config::Name);
        };
        FirestoreManager::GetCategory(genres->first(), Tie(showGenre));
    } else {
        genreText = QString();
    }

    const QString creatorID = Fields::TextOrEmpty(data, "creator");
    // Follows from the id alone, so it is already true while the creator's name is still being
    // read.
    creatorObject = !creatorID.isEmpty();
    if (creatorObject)
        FirestoreManager::GetUserData(creatorID, Tie([this](const MaybeDocument& creator) { ShowCreator(creator); }));
    else
        ShowCreator(std::nullopt);
}

void StoryCoverCreatorPanel::ShowProfile()
{
    if (creatorData)
        emit profileRequested(Fields::Id(creatorData));
}

void StoryCoverCreatorPanel::ShowCreator(const MaybeDocument& creator)
{
    creatorData = creator;
    // Trimming removes the joining space when a name is missing: with only the last name "Reed", "
    // Reed" becomes "Reed".
    createrName = (Fields::TextOrEmpty(creator, Config::User_FirstName) + ' ' +
                   Fields::TextOrEmpty(creator, Config::User_LastName))
                      .trimmed();
    const QString picture = Fields::TextOrEmpty(creator, Config::ProfileImage);
    // Without a picture name the path stays empty, since it would otherwise end at the user's
    // folder.
    createrImage = picture.isEmpty() ? QString() : Paths::User(Fields::Id(creator)) + '/' + picture;
}

} // namespace Zintu
