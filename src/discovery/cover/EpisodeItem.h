#pragma once

#include "platform/runtime/SceneComponent.h"
#include "platform/services/DocumentStore.h"

namespace Zintu {

/// An episode's row, which opens the reader where the user stopped in it.
class EpisodeItem : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(EpisodeItemBase)
    SHOWN(QString, thumbnail) // This and its fallback are storage paths.
    SHOWN(QString, fallbackThumbnail)
    SHOWN(QString, nameText)
    SHOWN(qreal, progressImage)

public:
    void SetData(const QString& storyID, const QString& seasonID, const DocumentMap& data);
    /// Reads the user's progress in the episode again, and shows it in place of what is shown.
    void ReadProgress();

    Q_INVOKABLE void OnSelect();
    Q_INVOKABLE void OnSelectFromReadingScreen() { OnSelect(); }
    Q_INVOKABLE void OnSelectFromeEndScreen();

private:
    QString episodeName;
    int blockIndex = 0;
    QString m_storyID;
    QString m_seasonID;
    QString m_episodeID;
};

} // namespace Zintu
