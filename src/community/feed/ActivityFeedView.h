#pragma once

#include "community/threads/ThreadList.h"

namespace Zintu {

/// A creator's message board, on which the owner and visitors post and reply.
class ActivityFeedView : public Zintu::ThreadList {
    Q_OBJECT
    QML_NAMED_ELEMENT(ActivityFeedViewBase)
    SHOWN(QString, userID) // The owner. Changing it empties the feed and drops the answers still to come.

public:
    void FetchActivityFeeds();
    void Reload() override { FetchActivityFeeds(); }

    void Report(const CommentView& row) const override;

protected:
    Writer NewWriter() const override;
    bool OpensThread(const DocumentMap& comment) const override;
    void OnEnable() override;

private:
    QPropertyNotifier m_forgetOnChange = userID.addNotifier([this] { Forget(); });
};

} // namespace Zintu
