#pragma once

#include "discovery/cover/EpisodeItem.h"

namespace Zintu {

/// The rows of one season's episodes.
class EpisodeListViewer : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    WIRED(QQuickItem, parentContent)
    WIRED(QQmlComponent, episodeItemPrefab)

public:
    /// For the season that is shown, changes only the rows whose episodes have changed.
    void SetData(const QString& storyID, const QString& seasonID, const DocumentList& list);
    /// Has each row read the user's progress in its episode again.
    void ReadProgressAgain();
    void Clean();

    QList<EpisodeItem*> episodeItemsList;

private:
    QString m_storyID;
    QString currentSeasonID;
    DocumentList m_episodes; ///< As last drawn.
};

} // namespace Zintu
