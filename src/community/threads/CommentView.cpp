#include "community/threads/CommentView.h"

#include "community/threads/ThreadList.h"
#include "community/users/UserDocument.h"
#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "platform/runtime/Items.h"
#include "platform/runtime/Markup.h"

namespace Zintu {

namespace {

QString Shortened(const QString& name, int length)
{
    if (length < 0 || name.size() <= length)
        return name;
    return name.left(name[length].isLowSurrogate() ? length - 1 : length);
}

} // namespace

CommentView::CommentView(QQuickItem* parent) : SceneComponent(parent)
{
    photo.setBinding([this] { return isInView ? m_picturePath.value() : QString(); });
    viewReplies.setBinding([this]() -> QString {
        if (m_replyCount == 0)
            return {};
        return isExpanded ? "------- Hide Replies" : "------- View Replies";
    });
    storedID->Then(Tie([this](const QString& id) { commentID = id; }));
}

void CommentView::SetData(const DocumentMap& data, bool isReply, const DocumentList& childrenList)
{
    isChild = isReply;
    if (data.contains(Config::ID))
        storedID->Resolve(Fields::Id(data));

    commentText = Fields::TextOrEmpty(data, Config::ReviewText);
    nameText = Markup::Escape(commentText);
    if (const auto time = Fields::Time(data, Config::Timestamp))
        timeText = Config::TimeAgo(*time);

    userID = Fields::TextOrEmpty(data, Config::UserID_Ref);
    if (!userID.isEmpty())
        FirestoreManager::GetUserData(userID, Tie([this](const MaybeDocument& user) { ShowAuthor(user); }));

    for (const DocumentMap& reply : childrenList)
        NewReplyRow(reply);
}

CommentView* CommentView::AddChild(const DocumentMap& data)
{
    isExpanded = true;
    return NewReplyRow(data);
}

void CommentView::RemoveChild(CommentView* reply)
{
    Destroy(reply);
    m_replyCount = m_replyCount - 1;
}

void CommentView::Reply()
{
    if (m_replyCount > 0)
        isExpanded = true;
    List()->Reply(parentCommentView);
}

void CommentView::ReportComment()
{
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
    m_replyCount = m_replyCount + 1;
    return row;
}

void CommentView::ShowAuthor(const MaybeDocument& user)
{
    if (!user)
        return;
    authorName = Shortened(UserDocument::FullName(user), longestName);
    // A user who never gave a name, such as a guest, would leave the comment indented by the blanks alone.
    if (!authorName.value().isEmpty())
        nameText = "<b><color=#ff7300>" + Markup::Escape(authorName) + "</color></b>   " + Markup::Escape(commentText);
    m_picturePath = UserDocument::PicturePath(user, Config::ProfileImage);
}

} // namespace Zintu
