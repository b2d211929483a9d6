#pragma once

#include "legacy/hub/ChapterMarks.h"
#include "legacy/views/ScreenView.h"

namespace Zintu::Legacy {

/// The reader of one chapter. It reveals the lines one step at a time, page after page, and saves its place.
class ReadingPanel : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReadingPanelBase)
    SHOWN(bool, tapToContinue)
    SHOWN(bool, topBar, true)
    SHOWN(QString, title)
    WIRED(Zintu::Legacy::ImageViewer, screenImageViewer)
    WIRED(QQmlComponent, screenView)
    WIRED(QQuickItem, pages)
    WIRED(QQuickItem, menuBar)      // The top bar, with the way back.
    WIRED(QQuickItem, chapterTitle) // In the top bar, where a screen reader starts.

public:
    /// Opens the chapter that the hub holds, where it was left.
    void SetData();

    /// Only a step that `isTapped` plays the line's sounds.
    void MoveNext(bool isTapped);
    void MovePrevious();

    Q_INVOKABLE void Tap();
    // What a tap on the lower or the upper half of the page does.
    Q_INVOKABLE void TapNext()
    {
        Tap();
        MoveNext(true);
    }
    Q_INVOKABLE void TapPrevious()
    {
        Tap();
        MovePrevious();
    }
    Q_INVOKABLE void TopPress();
    Q_INVOKABLE void SharePress();
    Q_INVOKABLE void Back();

    QList<ScreenView*> screenViewsList;
    int currentScreenIndex = -1;
    int blockIndex = -1; ///< The last line shown of the current page.
    int totalBlocks = 0; ///< Pages and lines share one numbering.
    int tapCount = 0;    ///< The number of the line that was shown last.
    int completePercent = 0;

protected:
    void OnStart() override { ShowTopBar(); }

private:
    void AddScreen(const Screen& page);
    bool Resume();
    void StartAfresh();

    QList<Block*> Lines(int screen) const;
    /// Shows a page up to and with one of its lines.
    void ShowScreen(int screen, int lastLine);
    void Reveal(int line);
    void MoveNextScreen(bool isTapped);
    void MovePreviousScreen();
    void Finish();

    /// Moves a screen reader to the newest line of the page, as a step brought or left it.
    void TellNewest();
    void ShowTopBar();
    void HideTopBar();
    /// Whether a screen reader is on the top bar, or on what it opened, as the share sheet.
    bool IsTopBarHeard() const;

    void SaveCurrentPostition() const { Marks().SavePosition(currentScreenIndex, blockIndex); }
    ChapterMarks Marks() const { return {m_book, m_chapter}; }
    void RestartIdleTime();

    QString m_book;
    QString m_chapter;
    double time = 0;            ///< When the chapter was opened.
    bool m_isTopBarDue = false; ///< Its time has passed, and it stays only while a screen reader is on it.
};

} // namespace Zintu::Legacy
