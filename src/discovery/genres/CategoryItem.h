#pragma once

#include "data/Callbacks.h"
#include "platform/runtime/SceneComponent.h"
#include "platform/services/DocumentStore.h"

namespace Zintu {

/// Which of a genre's stories its next new user gets, when `users` have come before: the first story for every
/// second user, the second for every fourth, and so on.
int PickStoryIndex(qint64 users, qsizetype storyCount);

/// One genre: a tile of the picker, a chip of the genre bar, or the genre of a story card.
class CategoryItem : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, nameText)
    SHOWN(QString, categoryImage) // A storage path.
    SHOWN(bool, isOn)

public:
    void SetData(const DocumentMap& data);
    void SetData(const QString& categoryID);

    // Each hides the item when its genre is switched off for that place.
    bool CheckActiveStatus() { return ShowUnlessOff("active_in_genres"); }
    bool CheckActiveStatusInHomeExplore() { return ShowUnlessOff("active_in_home"); }

    /// Picks one of the genre's stories; none when it has none.
    void GetStory(Reply<MaybeDocument> callback, Notice onFailure) const;

    Q_INVOKABLE void CategorySelected() { emit selected(); }
    Q_INVOKABLE void Toggle();

    QString id;
    QString bestStoryID;

signals:
    void selected();
    void toggled();

private:
    void Show(const DocumentMap& genre);
    bool ShowUnlessOff(const QString& flag);

    DocumentMap categoryData;
};

} // namespace Zintu
