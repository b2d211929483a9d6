#include "community/follows/FollowListViewer.h"

#include "platform/runtime/Items.h"

namespace Zintu {

void FollowListViewer::SetData(const QStringList& userIDs)
{
    Clean();
    for (const QString& id : userIDs) {
        auto* row = Instantiate<UserItem>(userItemPrefab, parentContent);
        connect(row, &UserItem::userSelected, this, &FollowListViewer::userSelected);
        row->SetData(id);
        usersList.append(row);
    }
    count = int(usersList.size());
}

void FollowListViewer::Clean()
{
    DestroyAll(usersList);
    count = 0;
}

} // namespace Zintu
