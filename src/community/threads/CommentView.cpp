/*
 * Draws one comment at once from its document, and adds the author's name and picture when the
 * user's document arrives. A row made for a new post has no id yet; what needs one waits on
 * storedID, which is resolved by the write's answer or by a listing that already holds the post.
 * Arrange matches existing rows to a fresh listing, for threads and for the replies within them,
 * so that rows and their state survive a reload. Replies and reports go up to the ThreadList above
 * the row.
 */
#include "community/threads/CommentView.h"

#include "community/threads/ThreadList.h"
#include "community/users/Rows.h"
#include "community/users/UserDocument.h"
#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "platform/runtime/Items.h"
#include "platform/runtime/Markup.h"

namespace Zintu {

namespace {

// Cuts to `length` UTF-16 units, or one fewer where the cut would split a surrogate pair. With a
// limit of 24 and a pair at indexes 23 and 24, 23 units remain.
QString Shortened(const QString& name, int length)
{
    if (length < 0 || name.size() <= length)
        return name;
    return name.left(name[length].isLowSurrogate() ? length - 1 : length);
}

} // namespace

CommentView::CommentView(QQuickItem* parent) : SceneComponent(parent)
{
    // Both are bindings: the picture's path may arrive before or after the row is in view, and the
    // label follows the reply rows and the toggle.
    photo.setBinding([this] { return isInView ? m_picturePath.value() : QString(); });
    viewReplies.setBinding([this]() -> QString {
        if (m_replyRows.value().isEmpty())
            return {};
        return isExpanded ? "------- Hide Replies" : "------- View Replies";
    });
    storedID->Then(Tie([this](const QString& id) { commentID = id; }));
}

void CommentView::SetData(const DocumentMap& data, bool isReply, const DocumentList& childrenList)
{
    isChild = isReply;
    // A post just made has no id field, so storedID stays open for the store's answer.
    if (data.contains(Config::ID))
        storedID->Resolve(Fields::Id(data));
    Update(data, childrenList);
}

void CommentView::Update(const DocumentMap& data, const DocumentList& childrenList)
{
    m_comment = data;
    commentText = Fields::TextOrEmpty(data, Config::ReviewText);
    if (const auto time = Fields::Time(data, Config::Timestamp))
        timeText = Config::TimeAgo(*time);
    // The name and picture are emptied for another author alone; for the same one they stay up
    // while the user is read again.
    if (const QString author = Fields::TextOrEmpty(data, Config::UserID_Ref); author != userID) {
        userID = author;
        authorName = QString();
        m_picturePath = QString();
    }
    ShowText();
    ReadAuthor();

    QList<std::pair<DocumentMap, DocumentList>> replyComments;
    for (const DocumentMap& reply : childrenList)
        replyComments.append({reply, {}});
    m_replyRows = Arrange(replies, m_replyRows.value(), replyComments, false,
                          [this](const DocumentMap& reply, const DocumentList&) { return NewReplyRow(reply); });
}

QList<CommentView*>
CommentView::Arrange(QQuickItem* container, const QList<CommentView*>& rows,
                     const QList<std::pair<DocumentMap, DocumentList>>& comments, bool pendingFirst,
                     const std::function<CommentView*(const DocumentMap&, const DocumentList&)>& make)
{
    QHash<QString, CommentView*> stored;
    QList<CommentView*> unstored;
    for (CommentView* row : rows) {
        if (row->commentID.isEmpty())
            unstored.append(row);
        else
            stored.insert(row->commentID, row);
    }

    QList<CommentView*> arranged;
    for (const auto& [comment, replyComments] : comments) {
        // A matched row leaves `stored`, so what is left there at the end is no longer listed.
        // With rows P (no id), A and B, comments C and B, and pendingFirst, A goes and the result
        // is P, C, B. If P turns out to be C, it is P, B.
        CommentView* row = stored.take(Fields::Id(comment));
        if (!row)
            row = TakeUnstored(unstored, comment);
        if (row)
            row->Update(comment, replyComments);
        else
            row = make(comment, replyComments);
        arranged.append(row);
    }
    arranged = pendingFirst ? unstored + arranged : arranged + unstored;
    for (CommentView* gone : std::as_const(stored))
        Destroy(gone);

    PlaceInOrder(container, arranged);
    return arranged;
}

CommentView* CommentView::AddChild(const DocumentMap& data)
{
    isExpanded = true;
    CommentView* row = NewReplyRow(data);
    // A new list is assigned, since the label's binding follows the property.
    m_replyRows = m_replyRows.value() + QList{row};
    return row;
}

void CommentView::RemoveChild(CommentView* reply)
{
    QList<CommentView*> rows = m_replyRows.value();
    rows.removeOne(reply);
    m_replyRows = rows;
    Destroy(reply);
}

void CommentView::Reply()
{
    if (!m_replyRows.value().isEmpty())
        isExpanded = true;
    // For a reply this is its thread's row, for a thread the row itself, so threads stay one level
    // deep.
    List()->Reply(parentCommentView);
}

void CommentView::ReportComment()
{
    // A comment still being stored is reported once its id is known, and one that failed is not.
    storedID->Then(Tie([this](const QString& id) {
        if (!id.isEmpty())
            List()->Report(*this);
    }));
}

ThreadList* CommentView::List() const
{
    return FindAbove<ThreadList>(this);
}

CommentView* CommentView::NewReplyRow(const DocumentMap& data)
{
    auto* row = Instantiate<CommentView>(List()->commentPrefab, replies);
    row->parentCommentView = this;
    row->SetData(data, true);
    return row;
}

void CommentView::ReadAuthor()
{
    if (!userID.isEmpty())
        FirestoreManager::GetUserData(userID, Tie([this](const MaybeDocument& user) { ShowAuthor(user); }));
}

void CommentView::ShowAuthor(const MaybeDocument& user)
{
    if (!user)
        return;
    authorName = Shortened(UserDocument::FullName(user), longestName);
    ShowText();
    m_picturePath = UserDocument::PicturePath(user, Config::ProfileImage);
}

void CommentView::ShowText()
{
    // A user who never gave a name, such as a guest, would leave the comment indented by the blanks alone.
    if (authorName.value().isEmpty())
        nameText = Markup::Escape(commentText);
    else
        nameText = "<b><color=#ff7300>" + Markup::Escape(authorName) + "</color></b>   " + Markup::Escape(commentText);
}

CommentView* CommentView::TakeUnstored(QList<CommentView*>& unstored, const DocumentMap& comment)
{
    // What the user posted may be listed before the store has answered its id.
    const auto posted = std::ranges::find_if(unstored, [&comment](const CommentView* row) {
        return std::ranges::all_of(
            std::initializer_list<QString>{Config::UserID_Ref, Config::ReviewText, Config::Timestamp},
            [&](const QString& field) { return row->m_comment.value(field) == comment.value(field); });
    });
    if (posted == unstored.end())
        return nullptr;
    CommentView* row = *posted;
    unstored.erase(posted);
    // This also sets commentID; the write's own answer, coming later, then changes nothing.
    row->storedID->Resolve(Fields::Id(comment));
    return row;
}

} // namespace Zintu
