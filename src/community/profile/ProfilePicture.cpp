/*
 * Shows the picture whose file name one field of a user's document holds, and lets the current
 * user replace or remove it. A replacement runs in a fixed order: the new picture shows, the file
 * is uploaded, its name is linked in the document, and the former file is deleted. A count of
 * changes under way keeps documents that arrive meanwhile from covering the newest choice. The
 * stored name is shared with the callbacks, so files are tidied up without the component.
 */
#include "community/profile/ProfilePicture.h"

#include "community/users/UserDocument.h"
#include "config/Fields.h"
#include "core/storage/StorageManager.h"
#include "data/FirestoreManager.h"
#include "platform/services/Services.h"

namespace Zintu {

namespace {

using MaybeName = std::optional<QString>;

// An equal name means the file is still in use, and an empty path that there is none to delete.
void DeleteUnlessKept(const QString& userID, const QString& name, const QString& keptName)
{
    if (const QString path = UserDocument::FilePath(userID, name); name != keptName && !path.isEmpty())
        StorageManager::DeleteFile(path);
}

} // namespace

void ProfilePicture::Open(const QString& path, Reply<QImage> onPicture)
{
    if (path.isEmpty())
        return;
    StorageManager::LoadLocalPicture(path, [onPicture = std::move(onPicture)](const QImage& picture) {
        picture.isNull() ? Alert("Error", "This file is not a picture") : onPicture(picture);
    });
}

void ProfilePicture::ShowStored(const MaybeDocument& user)
{
    if (m_changesUnderWay > 0)
        return;
    m_userID = Fields::Id(user);
    *m_storedName = Fields::TextOrEmpty(user, field);
    LoadStored();
}

void ProfilePicture::ShowStoredIfChanged(const MaybeDocument& user)
{
    if (Fields::Id(user) != m_userID || Fields::TextOrEmpty(user, field) != *m_storedName)
        ShowStored(user);
}

void ProfilePicture::Replace(const QString& path, const QImage& picture)
{
    const auto link = [userID = Config::UserID, key = field.value(), storedName = m_storedName,
                       end = BeginChange(picture)](const MaybeName& name) {
        if (!name)
            return end(std::nullopt);
        FirestoreManager::AddUserImageLink(userID, key, *name, [=](bool isLinked) {
            if (!isLinked)
                DeleteUnlessKept(userID, *name, *storedName);
            end(isLinked ? name : std::nullopt);
        });
    };
    StorageManager::UploadFile(path, field, link);
}

void ProfilePicture::Remove()
{
    // An upload under way may still store a name, so an empty one alone does not end the removal.
    if (m_storedName->isEmpty() && m_changesUnderWay == 0)
        return;
    FirestoreManager::RemoveUserField(
        field, [end = BeginChange({})](bool isRemoved) { end(isRemoved ? MaybeName("") : std::nullopt); });
}

Reply<MaybeName> ProfilePicture::BeginChange(const QImage& picture)
{
    m_userID = Config::UserID;
    ++m_changesUnderWay;
    viewer->Clear();
    viewer->SetImage(picture);

    const auto showOutcome = Tie([this] {
        // With two changes begun, the first to end brings the count to 1 and leaves the newer
        // picture; the second brings it to 0 and loads what is stored.
        if (--m_changesUnderWay > 0)
            return;
        LoadStored();
        emit changeEnded();
    });
    return [userID = m_userID, storedName = m_storedName, showOutcome](const MaybeName& name) {
        // An empty name is a removal that worked, no name a failure. Going from a.png to b.png,
        // the exchange stores b.png and a.png is deleted.
        if (name)
            DeleteUnlessKept(userID, std::exchange(*storedName, *name), *name);
        else
            Alert("Error! Try again", "Your picture could not be saved");
        showOutcome();
    };
}

void ProfilePicture::LoadStored()
{
    if (const QString path = UserDocument::FilePath(m_userID, *m_storedName); path.isEmpty())
        viewer->Clear();
    else
        viewer->LoadTextureFromURL(false, path);
}

} // namespace Zintu
