/*
 * Turns a list of user ids into rows, reusing those of users who stay and destroying those of
 * users who are gone. Rows that remain read their users again when late answers are due.
 */
#include "community/follows/FollowListViewer.h"

#include "community/users/Rows.h"
#include "data/LateAnswers.h"
#include "platform/runtime/Items.h"

#include <QMultiHash>

namespace Zintu {

void FollowListViewer::OnCreate()
{
    LateAnswers::Follow(*this, [this] {
        for (UserItem* row : std::as_const(usersList))
            row->ReadAgain();
    });
}

void FollowListViewer::SetData(const QStringList& userIDs)
{
    QMultiHash<QString, UserItem*> shown;
    for (UserItem* row : std::as_const(usersList))
        shown.insert(row->UserID, row);

    QList<UserItem*> rows;
    for (const QString& id : userIDs) {
        // A row leaves `shown` once claimed, so what remains there is what must go. With rows A
        // and B and the ids B and C, B is kept, C is made and A is destroyed.
        if (const auto kept = shown.find(id); kept != shown.end()) {
            rows.append(*kept);
            shown.erase(kept);
            continue;
        }
        auto* row = Instantiate<UserItem>(userItemPrefab, parentContent);
        connect(row, &UserItem::userSelected, this, &FollowListViewer::userSelected);
        row->SetData(id);
        rows.append(row);
    }
    for (UserItem* gone : std::as_const(shown))
        Destroy(gone);
    usersList = rows;

    PlaceInOrder(parentContent, usersList);
    count = int(usersList.size());
}

void FollowListViewer::Clean()
{
    DestroyAll(usersList);
    count = 0;
}

} // namespace Zintu
