#pragma once

#include "core/storage/ImageViewer.h"
#include "platform/services/DocumentStore.h"

namespace Zintu {

/// The picture that one field of a user's document names. For the current user it can be replaced or removed: that
/// shows at once, and the old file goes only when the document no longer names it.
class ProfilePicture : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, field) // Also the prefix of the stored file's name.
    WIRED(Zintu::ImageViewer, viewer)

public:
    /// Decodes a file from the gallery. Calls nothing without one, and tells the user when it is no picture.
    static void Open(const QString& path, Reply<QImage> onPicture);

    void ShowStored(const MaybeDocument& user);
    /// The same, unless it shows that picture already.
    void ShowStoredIfChanged(const MaybeDocument& user);
    void Replace(const QString& path, const QImage& picture);
    void Remove();

signals:
    /// A replacement or a removal has ended, well or not.
    void changeEnded();

private:
    /// Shows `picture` until the returned function has the name that is stored now, or nothing for a failure.
    Reply<std::optional<QString>> BeginChange(const QImage& picture);
    void LoadStored();

    QString m_userID;
    const std::shared_ptr<QString> m_storedName = std::make_shared<QString>(); // Changes outlive the screen.
    int m_changesUnderWay = 0;
};

} // namespace Zintu
