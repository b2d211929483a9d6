#pragma once

#include "community/threads/PendingId.h"
#include "platform/runtime/SceneComponent.h"
#include "platform/services/DocumentStore.h"

namespace Zintu {

class ThreadList;

/// One row of a `ThreadList`: a comment with its author, and below one that opens a thread, its replies.
class CommentView : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(CommentViewBase)
    SHOWN(QString, photo)    // A storage path, from when the row has been in view.
    SHOWN(QString, nameText) // Markup: the author's name once it is known, and the comment.
    SHOWN(QString, authorName)
    SHOWN(QString, timeText)
    SHOWN(QString, viewReplies) // The label of the replies toggle; empty without replies.
    SHOWN(bool, isChild)
    SHOWN(bool, isExpanded)
    SHOWN(bool, isInView)
    SHOWN(int, longestName, 24) // Negative for no limit.
    WIRED(QQuickItem, replies)

public:
    explicit CommentView(QQuickItem* parent = nullptr);

    void SetData(const DocumentMap& data, bool isReply, const DocumentList& childrenList = {});
    /// Adds a reply at the end of this thread, which expands.
    CommentView* AddChild(const DocumentMap& data);
    void RemoveChild(CommentView* reply);

    Q_INVOKABLE void Reply();
    Q_INVOKABLE void ShowReply() { isExpanded = !isExpanded; }
    Q_INVOKABLE void ReportComment();
    Q_INVOKABLE void LoadImage() { isInView = true; }

    QString commentID; ///< Empty until the comment is stored.
    const std::shared_ptr<PendingId> storedID = std::make_shared<PendingId>();
    QString userID;
    QString commentText;
    CommentView* parentCommentView = this; ///< The row that opens this one's thread.

private:
    ThreadList* List() const;
    CommentView* NewReplyRow(const DocumentMap& data);
    void ShowAuthor(const MaybeDocument& user);

    QProperty<QString> m_picturePath;
    QProperty<int> m_replyCount;
};

} // namespace Zintu
