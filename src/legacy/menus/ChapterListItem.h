#pragma once

#include "legacy/catalogue/BookRecords.h"
#include "legacy/hub/ChapterMarks.h"
#include "platform/runtime/Picture.h"

namespace Zintu::Legacy {

/// The row of one chapter: its number, name and icon, and whether it has been read.
class ChapterListItem : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChapterListItemBase)
    SHOWN(int, index)
    SHOWN(QString, chapterName)
    SHOWN(bool, tick)
    SHOWN(bool, loadingScreen)
    WIRED(Zintu::Picture, thumbnail)

public:
    void SetData(int position, const QString& book, const Chapter& shown);
    ChapterMarks Marks() const { return {bookName, chapter.name}; }

    Chapter chapter;

protected:
    void OnEnable() override { CheckPrefs(); }

private:
    void LoadIcon();
    void CheckPrefs() { tick = Marks().isRead(); }

    QString bookName;
};

} // namespace Zintu::Legacy
