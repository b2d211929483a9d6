#pragma once

#include "discovery/home/PullToRefresh.h"
#include "discovery/lists/StoryListViewer.h"

namespace Zintu::Legacy {

/// The home screen in sections: one list of stories for each row of the catalogue's home screen.
class HomeMenu : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(HomeMenuBase)
    WIRED(QQuickItem, parentContent)
    WIRED(QQmlComponent, linearStoryViewer)
    WIRED(QQmlComponent, stackStoryViewer)
    WIRED(QQmlComponent, verticalStoryViewer)
    WIRED(Zintu::PullToRefresh, pullToRefresh)
    SHOWN(bool, isEmpty)

public:
    Q_INVOKABLE void Refresh();
    /// Brings the story of the cover page to the front of each stack.
    Q_INVOKABLE void ResetLayouts();

    QList<StoryListViewer*> views;

signals:
    void rebuilt();

protected:
    void OnStart() override;

private:
    /// Draws again what the server has since changed, once it answers after a silence.
    void CatchUp();
    void ShowRows(const DocumentList& rows);
    void LayOut(const DocumentList& rows);
    QQmlComponent* TemplateFor(const DocumentMap& row) const;

    DocumentList m_rows; ///< As last drawn.
};

} // namespace Zintu::Legacy
