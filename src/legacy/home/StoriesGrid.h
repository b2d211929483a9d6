#pragma once

#include "data/Callbacks.h"
#include "discovery/cards/StoryItem.h"

namespace Zintu::Legacy {

/// The covers of the top stories, dealt out over three rows.
class StoriesGrid : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(StoriesGridBase)
    WIRED(QQuickItem, parentContent)
    WIRED(QQmlComponent, horizontalLayout) // A row.
    WIRED(QQmlComponent, storyImage)       // A cell, which is a story card.
    SHOWN(bool, hasLoaded)
    SHOWN(bool, hasFailed)
    SHOWN(bool, isEmpty)

public:
    Q_INVOKABLE void Load();

    QList<QQuickItem*> list;

protected:
    void OnStart() override;

private:
    void Read(Notice onFailure);
    void Build(const QStringList& stories);

    QList<StoryItem*> m_cards; ///< In the order of the stories.
};

} // namespace Zintu::Legacy
