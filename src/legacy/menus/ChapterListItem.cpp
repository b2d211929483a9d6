/*
 * Fills a chapter's row and takes its icon from the hub's store, or downloads it once and keeps it
 * there for rows built later.
 */
#include "legacy/menus/ChapterListItem.h"

#include "legacy/hub/Manager.h"

namespace Zintu::Legacy {

void ChapterListItem::SetData(int position, const QString& book, const Chapter& shown)
{
    index = position;
    bookName = book;
    chapter = shown;
    chapterName = chapter.name;
    LoadIcon();
    // Comes after the book and chapter are set, because they form the key of the read mark.
    CheckPrefs();
}

void ChapterListItem::LoadIcon()
{
    Manager* hub = Manager::Instance();
    const QString key = bookName + '/' + chapter.name + '/' + chapter.icon.name;
    if (hub->imagesMeta.contains(key))
        return thumbnail->SetImage(hub->imagesMeta[key]);
    hub->DownlaodAndLoadFile(chapter.icon, Tie([this, hub, key](const MaybeLoaded& icon) {
                                 // A failed or tiny icon is not stored, so the next row built for
                                 // this chapter tries again.
                                 if (!icon || !IsBigEnough(icon->picture))
                                     return;
                                 hub->imagesMeta.insert(key, icon->picture);
                                 thumbnail->SetImage(icon->picture);
                             }));
}

} // namespace Zintu::Legacy
