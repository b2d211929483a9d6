#pragma once

#include "platform/runtime/SceneComponent.h"
#include "platform/services/DocumentStore.h"

namespace Zintu {

/// The genre and the creator of the story on the cover page.
class StoryCoverCreatorPanel : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(StoryCoverCreatorPanelBase)
    SHOWN(QString, genreText)
    SHOWN(bool, creatorObject)
    SHOWN(QString, createrName)
    SHOWN(QString, createrImage) // A storage path.

public:
    void SetData(const DocumentMap& data);
    /// Reads the genre and the creator again, and shows them in place of what is shown.
    void ReadAgain(const DocumentMap& data);
    Q_INVOKABLE void ShowProfile();

signals:
    void profileRequested(const QString& userID);

private:
    void ShowCreator(const MaybeDocument& creator);

    MaybeDocument creatorData;
};

} // namespace Zintu
