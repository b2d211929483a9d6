#pragma once

#include "platform/runtime/SceneComponent.h"
#include "platform/services/DocumentStore.h"

namespace Zintu {

/// A simple row for one review, without replies, that leads to its author's profile.
class ReviewItem : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReviewItemBase)
    SHOWN(QString, photoImage) // A storage path.
    SHOWN(QString, nameText)
    SHOWN(QString, commentText)
    SHOWN(bool, submenu)

public:
    void SetData(const DocumentMap& data);
    void LoadUser();

    Q_INVOKABLE void OnSelectUser();
    Q_INVOKABLE void OnMenuPress() { submenu = !submenu; }
    Q_INVOKABLE void OnReportPress();

    QString userID;
    QString commentID;
    bool loaded = false;

signals:
    void userSelected(const QString& userID);

protected:
    void OnCreate() override;

private:
    void ReadUser();
};

} // namespace Zintu
