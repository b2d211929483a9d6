#pragma once

#include "platform/runtime/SceneComponent.h"
#include "platform/services/DocumentStore.h"

namespace Zintu {

/// One row of the season picker.
class SeasonItem : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(SeasonItemBase)
    SHOWN(QString, seasonNameText)
    SHOWN(QString, episodesCountText)
    SHOWN(bool, isOn)

public:
    void SetData(const QString& storyID, const DocumentMap& data);
    Q_INVOKABLE void SetSelected() { emit selected(); }

    QString StoryID;
    QString SeasonID;
    std::optional<DocumentList> episodeList; ///< Once it has arrived.
    bool hasFailed = false;

signals:
    void selected();
    /// The episodes have arrived, or will not.
    void answered();
};

} // namespace Zintu
