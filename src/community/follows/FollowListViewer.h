#pragma once

#include "community/follows/UserItem.h"

namespace Zintu {

/// The users who follow someone, or whom someone follows.
class FollowListViewer : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(FollowListViewerBase)
    SHOWN(int, count)
    WIRED(QQuickItem, parentContent)
    WIRED(QQmlComponent, userItemPrefab)

public:
    /// Keeps the rows of users still listed, in the new order.
    void SetData(const QStringList& userIDs);
    void Clean();

    QList<UserItem*> usersList;

signals:
    void userSelected(const QString& userID);

protected:
    void OnCreate() override;
};

} // namespace Zintu
