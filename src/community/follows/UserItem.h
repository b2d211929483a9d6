#pragma once

#include "platform/runtime/SceneComponent.h"
#include "platform/services/DocumentStore.h"

namespace Zintu {

/// One row of a follow list: a user's name, picture and counts.
class UserItem : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(UserItemBase)
    SHOWN(QString, photo) // A storage path.
    SHOWN(QString, nameText)
    SHOWN(QString, detailText)

public:
    void SetData(const QString& userID);
    /// Reads the user again, and shows what changed in place of what is shown.
    void ReadAgain();
    void SetDetailText(qsizetype followers, qsizetype totalseries);

    Q_INVOKABLE void OnSelectUser();

    QString UserID;

signals:
    void userSelected(const QString& userID);

private:
    void ShowUser(const MaybeDocument& user);
};

} // namespace Zintu
