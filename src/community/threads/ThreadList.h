#pragma once

#include "community/threads/CommentView.h"

namespace Zintu {

/// A list of comment threads, newest first, to which the user can add. Its variants say where the comments are kept,
/// and what follows a post.
class ThreadList : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use CommentsHandler or ActivityFeedView.")
    SHOWN(int, count)            // Of threads; replies do not count.
    SHOWN(QString, commentInput) // What the user has typed.
    SHOWN(bool, isReplying)
    SHOWN(QString, replyTargetName)
    SHOWN(bool, isSignedIn)
    SHOWN(bool, isLoading)
    SHOWN(bool, hasFailed) // The latest load did.
    WIRED(QQuickItem, parentContent)
    WIRED(QQmlComponent, commentPrefab)

public:
    /// Shows documents that run newest first. The rows of comments still listed stay, and only what changed of them
    /// is drawn again.
    void SetData(const DocumentList& list);
    Q_INVOKABLE void Clean();
    Q_INVOKABLE virtual void Reload() = 0;
    int GetCount() const { return count; }

    /// Makes the next post a reply in this thread.
    void Reply(CommentView* thread);
    Q_INVOKABLE void CancelReply() { SetReplyTarget(nullptr); }
    /// Shows what was typed at once, and stores it. When that fails, the row goes and the text comes back.
    Q_INVOKABLE void Submit();
    Q_INVOKABLE void OnEditFinish();

    virtual void Report(const CommentView& row) const = 0;

    QList<CommentView*> commentsList;    ///< The threads, from the top.
    QPointer<CommentView> parentComment; ///< The reply target.

signals:
    /// The user wants to write a reply.
    void replyRequested();
    /// A row was added for what the user wrote.
    void posted();
    /// That row opens a thread, at the top of the list.
    void threadOpened();
    /// A post failed, and its text is in the input again.
    void textReturned();

protected:
    /// Stores a comment, does what follows from it, and answers its id, or "". It may outlive the list.
    using Writer = std::function<void(const DocumentMap&, Zintu::Reply<QString>)>;
    /// A writer for the place that the list shows now.
    virtual Writer NewWriter() const = 0;
    virtual bool OpensThread(const DocumentMap& comment) const = 0;

    void OnCreate() override;
    void OnEnable() override;

    using Read = std::function<void(Zintu::Reply<DocumentList>, Notice)>;
    /// Has `read` fetch the documents for `SetData`, now and whenever the server has since said otherwise.
    void LoadWith(const Read& read);
    /// Drops all that belongs to the place shown so far, the answers still to come included.
    void Forget();

private:
    void Show(const DocumentList& list);
    CommentView* NewThreadRow(const DocumentMap& comment, const DocumentList& replies = {});
    void SetReplyTarget(CommentView* thread);
    void Store(CommentView* row, const DocumentMap& comment);
    void TakeBack(CommentView* row, const QString& text);

    Read m_read; ///< What was last loaded.
};

} // namespace Zintu
