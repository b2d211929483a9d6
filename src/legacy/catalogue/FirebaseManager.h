#pragma once

#include "legacy/catalogue/BookRecords.h"
#include "legacy/catalogue/Listing.h"
#include "platform/runtime/SceneComponent.h"

namespace Zintu::Legacy {

/// Builds the hub's catalogue from the bucket's listing, or from the saved copy when the listing cannot be had.
class FirebaseManager : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    using Data = Legacy::Data;
    using Book = Legacy::Book;
    using Chapter = Legacy::Chapter;
    using Media = Legacy::Media;

    /// Takes the place of a load that is still running.
    Q_INVOKABLE void LoadData();

    QString CurrentFolderName = "Live";
    Data serverData;

private:
    using Objects = QList<ListedObject>;

    /// Asks for the page after the last of `markers`, and for those after it. `listed` is what came before.
    void LoadList(const QStringList& markers, const Objects& listed);
    void InitData(const Objects& listed);
    void UseSavedData();
    void SortData();
    void LoadApp();
    void OnErrorPopup(int button);
};

} // namespace Zintu::Legacy
