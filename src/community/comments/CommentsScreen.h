#pragma once

#include "community/comments/CommentsHandler.h"
#include "platform/services/Services.h"

namespace Zintu {

/// A whole screen of comments. Its owner points `commentsHandler` at them, shows it, and hides it again when asked.
class CommentsScreen : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(CommentsScreenBase)
    WIRED(Zintu::CommentsHandler, commentsHandler)
    WIRED(QQuickItem, subject) // A column above the list, for what the comments are about.

public:
    void Show(Notice callback) { onClose = std::move(callback); }
    Q_INVOKABLE void Back() { Notify(Notice(onClose)); }

    /// Answers a guest who wants to write.
    Q_INVOKABLE void NoLoginAddComment() { Alert("Login", "Login required to use this feature"); }

    Notice onClose;

protected:
    void OnCreate() override
    {
        connect(commentsHandler, &ThreadList::replyRequested, this, [this] {
            if (!commentsHandler->isSignedIn)
                NoLoginAddComment();
        });
    }
};

} // namespace Zintu
