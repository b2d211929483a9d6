/*
 * Fills one book's tile by fetching three files: description, home screen image and thumbnail.
 * Each answer is used and then counted, and the third emits loaded. The count is not set back, so
 * a tile takes one SetData.
 */
#include "legacy/menus/BookItem.h"

#include "legacy/analytics/Events.h"
#include "legacy/hub/Manager.h"
#include "legacy/views/ImageViewer.h"

namespace Zintu::Legacy {

void BookItem::SetData(int position, const Book& shown)
{
    index = position;
    book = shown;
    bookName = book.name;
    Description = book.DescriptionFile.name;
    LoadData();
    Events::ImpressionEvent(book.name);
}

void BookItem::LoadData()
{
    Fetch(book.DescriptionFile, [this](const MaybeLoaded& file) {
        if (file)
            Description = file->Text();
    });
    // A type that cannot be shown is swapped for an empty Media rather than skipped, because the
    // count must still reach three.
    Fetch(ImageViewer::TypeOf(book.HomescreenImage.name) ? book.HomescreenImage : Media(),
          [this](const MaybeLoaded& file) { homeScreen = file; });
    Fetch(book.ThumbnailImage, [this](const MaybeLoaded& file) {
        const QImage thumbnail = file ? file->picture : QImage();
        // A failed file and an unreadable picture both end as a null image and read "Error".
        loadingLabel = QString(thumbnail.isNull() ? "Error" : "");
        bookIconUITexture->SetImage(thumbnail);
        if (!thumbnail.isNull())
            SetColor(thumbnail);
    });
}

void BookItem::Fetch(const Media& file, LocalCopies::CallBack use)
{
    Manager::Instance()->DownlaodAndLoadFile(file, Tie([this, use = std::move(use)](const MaybeLoaded& answer) {
                                                 // Used before it is counted, so listeners to loaded
                                                 // find the last file's data in place.
                                                 use(answer);
                                                 if (++loadingStatus == fileCount)
                                                     emit loaded();
                                             }));
}

void BookItem::SetColor(const QImage& thumbnail)
{
    // Smooth scaling averages every pixel.
    outline = QColor(thumbnail.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0).rgb());
}

} // namespace Zintu::Legacy
