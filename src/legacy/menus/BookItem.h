#pragma once

#include "legacy/catalogue/LocalCopies.h"
#include "platform/runtime/Picture.h"

namespace Zintu::Legacy {

/// The tile of one book. It fetches what the menu shows of that book.
class BookItem : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(BookItemBase)
    SHOWN(int, index)
    SHOWN(QString, bookName)
    SHOWN(QString, loadingLabel, "Loading") // Empty once the thumbnail shows.
    SHOWN(QColor, outline, Qt::white)
    WIRED(Zintu::Picture, bookIconUITexture)

public:
    void SetData(int position, const Book& shown);
    bool IsLoaded() const { return loadingStatus == fileCount; }

    Book book;
    QString Description; ///< The name of the description's file, until its text has come.
    MaybeLoaded homeScreen;

signals:
    /// Each of its files has come or failed.
    void loaded();

private:
    static constexpr int fileCount = 3;

    void LoadData();
    void Fetch(const Media& file, LocalCopies::CallBack use);
    void SetColor(const QImage& thumbnail);

    int loadingStatus = 0;
};

} // namespace Zintu::Legacy
