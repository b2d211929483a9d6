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
    /// Shows the comment again as it is now, with its replies, keeping what is shown of it that did not change.
    void Update(const DocumentMap& data, const DocumentList& childrenList = {});
    /// Shows `comments` in the rows of `rows`, in order. A row that shows one of them is kept and updated, one that
    /// is still on its way to the store stays (above the others when `pendingFirst`, else below), and the rest go.
    /// `make` adds a row for a comment that none shows. Answers the rows as they now stand in `container`.
    static QList<CommentView*>
    Arrange(QQuickItem* container, const QList<CommentView*>& rows,
            const QList<std::pair<DocumentMap, DocumentList>>& comments, bool pendingFirst,
            const std::function<CommentView*(const DocumentMap&, const DocumentList&)>& make);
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
    /// Reads the author, and shows the name and picture once they are known.
    void ReadAuthor();
    void ShowAuthor(const MaybeDocument& user);
    void ShowText();
    /// Takes the row from `unstored` that, still waiting for its id, shows `comment`, as the store lists it.
    static CommentView* TakeUnstored(QList<CommentView*>& unstored, const DocumentMap& comment);

    DocumentMap m_comment; ///< As last shown.
    QProperty<QList<CommentView*>> m_replyRows;
    QProperty<QString> m_picturePath;
};

} // namespace Zintu
