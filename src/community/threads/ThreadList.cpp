/*
 * Turns a flat list of comments into threads with replies, and shows what the user posts before it
 * is stored. Submit adds the row, and Store writes it and resolves the row's storedID; an empty id
 * makes TakeBack remove the row and return its text. LoadWith keeps the read it was given, so that
 * late answers can run it again, until Forget drops it with the rest. Subclasses supply the writer
 * and decide which comments open a thread.
 */
#include "community/threads/ThreadList.h"

#include "community/threads/Threads.h"
#include "config/Config.h"
#include "config/Fields.h"
#include "core/manager/AppManager.h"
#include "data/LateAnswers.h"
#include "platform/runtime/accessibility/ScreenReader.h"
#include "platform/services/Services.h"

namespace Zintu {

void ThreadList::SetData(const DocumentList& list)
{
    QList<std::pair<DocumentMap, DocumentList>> threads;
    for (const DocumentMap& comment : list) {
        if (OpensThread(comment))
            threads.append({comment, Threads::GetChildren(list, Fields::Id(comment))});
    }
    // What the reader has opened, is on, or replies to, stays as it is; what they post on its way stays on top.
    commentsList = CommentView::Arrange(
        parentContent, commentsList, threads, true,
        [this](const DocumentMap& comment, const DocumentList& replies) { return NewThreadRow(comment, replies); });
    if (parentComment && !commentsList.contains(parentComment.get()))
        CancelReply();
    count = int(commentsList.size());
}

void ThreadList::Clean()
{
    CancelReply();
    DestroyAll(commentsList);
    count = 0;
}

void ThreadList::Reply(CommentView* thread)
{
    SetReplyTarget(thread);
    emit replyRequested();
}

void ThreadList::Submit()
{
    if (commentInput.value().trimmed().isEmpty())
        return;
    if (AppManager::Instance()->HasBadWord(commentInput))
        return Alert("Failed", "Your comment has some bad words");

    // The row and the write share this document, since CommentView recognises a listed post by its
    // equal author, text and time.
    const DocumentMap comment = Threads::NewComment(commentInput);
    CommentView* row = parentComment ? parentComment->AddChild(comment) : NewThreadRow(comment);
    if (!parentComment) {
        if (!commentsList.isEmpty())
            row->stackBefore(commentsList.first());
        commentsList.prepend(row);
        count = int(commentsList.size());
        emit threadOpened();
    }
    Store(row, comment);
    OnEditFinish();
    emit posted();
    // Where it stands in for the control that sent it.
    ScreenReader::MoveInto(row);
}

void ThreadList::OnEditFinish()
{
    commentInput = QString();
    CancelReply();
}

void ThreadList::OnCreate()
{
    // Quietly: a catch-up that fails leaves the list as it is.
    LateAnswers::Follow(*this, [this] {
        if (m_read)
            m_read(Tie([this](const DocumentList& list) { Show(list); }), {});
    });
}

void ThreadList::OnEnable()
{
    isSignedIn = AppState::IsSignedIn();
}

void ThreadList::LoadWith(const Read& read)
{
    m_read = read;
    const auto onFailure = [this] {
        hasFailed = true;
        isLoading = false;
    };
    // hasFailed stays as it was until Show or Forget clears it, so a retry does not yet count as a
    // success.
    isLoading = true;
    TryNetwork(
        Tie([this, read, onFailure] { read(Tie([this](const DocumentList& list) { Show(list); }), Tie(onFailure)); }));
}

void ThreadList::Show(const DocumentList& list)
{
    SetData(list);
    isLoading = false;
    hasFailed = false;
}

void ThreadList::Forget()
{
    // First, so that an answer for the place being left cannot fill the emptied list.
    DropAnswers();
    m_read = nullptr;
    Clean();
    OnEditFinish();
    isLoading = false;
    hasFailed = false;
}

CommentView* ThreadList::NewThreadRow(const DocumentMap& comment, const DocumentList& replies)
{
    auto* row = Instantiate<CommentView>(commentPrefab, parentContent);
    row->SetData(comment, false, replies);
    return row;
}

void ThreadList::SetReplyTarget(CommentView* thread)
{
    parentComment = thread;
    replyTargetName = thread ? thread->authorName.value() : QString();
    isReplying = thread != nullptr;
}

void ThreadList::Store(CommentView* row, const DocumentMap& comment)
{
    // The text is copied because the row may be gone when the id comes, and it must still return
    // to the input.
    row->storedID->Then(Tie([this, row = QPointer(row), text = row->commentText](const QString& id) {
        if (id.isEmpty())
            TakeBack(row, text);
    }));

    // The writer is made now, for the place shown at the time of posting. Nothing here holds the
    // list, so the write can finish after it is gone.
    const auto storeBelow = [write = NewWriter(), comment, storedID = row->storedID](const QString& parentId) {
        DocumentMap placed = comment;
        placed[Config::ParentID] = parentId;
        write(placed, [storedID](const QString& id) {
            if (id.isEmpty())
                Alert("Failed", "Your comment could not be posted. Please try again.");
            storedID->Resolve(id);
        });
    };
    if (!row->isChild)
        return storeBelow("");

    // A reply waits for its thread's id, and fails with the thread.
    row->parentCommentView->storedID->Then([storeBelow, storedID = row->storedID](const QString& threadID) {
        // Nothing is written for a failed thread's reply; its empty id leads to TakeBack.
        threadID.isEmpty() ? storedID->Resolve({}) : storeBelow(threadID);
    });
}

void ThreadList::TakeBack(CommentView* row, const QString& text)
{
    CommentView* thread = row ? row->parentCommentView : nullptr;
    const bool isTyping = !commentInput.value().isEmpty();
    // A row found in commentsList is a thread; a reply is removed through its thread instead. With
    // neither there, just the text returns.
    if (commentsList.removeOne(row)) {
        if (parentComment == row)
            CancelReply();
        Destroy(row);
        count = int(commentsList.size());
    } else if (commentsList.contains(thread)) {
        thread->RemoveChild(row);
        // With the input empty, the reply is ready to be sent again to the same thread; text being
        // typed keeps its own target.
        if (!isTyping)
            SetReplyTarget(thread);
    }
    // Typed "Yes" and returned "Hello" give "Yes Hello".
    commentInput = isTyping ? commentInput.value() + ' ' + text : text;
    emit textReturned();
}

} // namespace Zintu
