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
    /// Does nothing for the season that is shown.
    void SetData(const QString& storyID, const QString& seasonID, const DocumentList& list);
    void Clean();

    QList<EpisodeItem*> episodeItemsList;

private:
    QString m_storyID;
    QString currentSeasonID;
};

} // namespace Zintu
