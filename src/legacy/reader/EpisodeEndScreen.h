#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu::Legacy {

/// The panel at the end of a chapter: a heart, sharing, and the ways on.
class EpisodeEndScreen : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChapterEndPanelBase)
    SHOWN(bool, isFill)
    SHOWN(QString, chapterName)
    WIRED(QQuickItem, titleItem) // Where a screen reader starts.

public:
    Q_INVOKABLE void Heart();
    Q_INVOKABLE void Share();
    Q_INVOKABLE void Review();
    Q_INVOKABLE void Restart() { CloseAndOpen(0); }
    Q_INVOKABLE void ContinueToNext() { CloseAndOpen(1); }
    Q_INVOKABLE void Home();
    /// Returns to the chapter's last page.
    Q_INVOKABLE void Back();

signals:
    /// The book may have no such chapter.
    void chapterWanted(int bookIndex, int chapterIndex);

protected:
    void OnEnable() override;

private:
    void CloseAndOpen(int chaptersAhead);
};

} // namespace Zintu::Legacy
