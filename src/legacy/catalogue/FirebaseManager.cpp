/*
 * Loads the catalogue in a chain of callbacks: the listing page by page, then the tree of books,
 * then the order file, and at last the hand-over to the hub. Whatever goes wrong with the listing
 * leads to the saved catalogue, and without one to a popup that loads again or quits. `serverData`
 * is what the later steps share.
 */
#include "legacy/catalogue/FirebaseManager.h"

#include "legacy/catalogue/SavedCatalogue.h"
#include "legacy/hub/Manager.h"
#include "platform/runtime/Preferences.h"
#include "platform/services/Services.h"
#include "platform/services/Web.h"

#include <QCoreApplication>

namespace Zintu::Legacy {

namespace {
const QString savedDataKey = "fbdata";
}

void FirebaseManager::LoadData()
{
    DropAnswers();
    LoadList({}, {});
}

// The pages travel in the arguments, so `serverData` stays untouched until the last one is in.
void FirebaseManager::LoadList(const QStringList& markers, const Objects& listed)
{
    QString address = Services::Current().settings.bucketUrl;
    // The marker "Live/a b.txt" is sent as "Live%2Fa%20b.txt".
    if (!markers.isEmpty())
        address += "?marker=" + QUrl::toPercentEncoding(markers.last());

    const auto onResponse = Tie([=, this](const Result<QByteArray>& response) {
        const std::optional<ListingPage> page = response.Ok() ? ParseListing(response.Value()) : std::nullopt;
        // A marker that comes twice would have us ask for ever.
        if (!page || markers.contains(page->nextMarker)) {
            qWarning().noquote() << (response.Ok() ? "The listing cannot be read." : response.Failure().message)
                                 << address;
            // The pages read so far are given up, since a partial listing would make books vanish.
            UseSavedData();
        } else if (page->nextMarker.isEmpty()) {
            InitData(listed + page->objects);
        } else {
            LoadList(markers + QStringList{page->nextMarker}, listed + page->objects);
        }
    });
    Services::Current().web->Get(QUrl(address), onResponse);
}

void FirebaseManager::InitData(const Objects& listed)
{
    serverData = {};
    // Emptied along with `serverData`, so that objects gone from the bucket leave no generation
    // behind. It then takes the keys of other top folders too, which `AddFile` ignores.
    QHash<QString, qint64>& filestime = Manager::Instance()->files.filestime;
    filestime.clear();
    for (const ListedObject& object : listed) {
        if (!isValidFile(object.key))
            continue;
        serverData.AddFile(CurrentFolderName, object.key, QString::number(object.generation), object.tag);
        filestime.insert(object.key, object.generation);
    }
    // Saved before sorting, so the stored copy is in listing order and `SortData` has to run after
    // either source.
    Preferences::Current().SetString(savedDataKey, ToJson(serverData));
    SortData();
}

// Leaves `filestime` as it is. When no listing has come in this run it is empty, and copies on the
// device are used whatever their age.
void FirebaseManager::UseSavedData()
{
    const QString localData = Preferences::Current().GetString(savedDataKey);
    if (const std::optional<Data> saved = FromJson(localData)) {
        qInfo() << "Loaded" << localData.size();
        serverData = *saved;
        return SortData();
    }
    Manager::Instance()->popup->Show("Error!\nCheck your internet connection", "Retry", "Quit",
                                     Tie([this](int button) { OnErrorPopup(button); }));
}

void FirebaseManager::SortData()
{
    // Without the order file the books keep their listing order, and the app still loads.
    Manager::Instance()->DownlaodAndLoadFile(serverData.MetaFile, Tie([this](const MaybeLoaded& order) {
                                                 if (order)
                                                     serverData.ApplyOrder(order->Text());
                                                 LoadApp();
                                             }));
}

void FirebaseManager::LoadApp()
{
    Manager::Instance()->UseCatalogue(serverData);
}

void FirebaseManager::OnErrorPopup(int button)
{
    button == 1 ? LoadData() : QCoreApplication::quit();
}

} // namespace Zintu::Legacy
