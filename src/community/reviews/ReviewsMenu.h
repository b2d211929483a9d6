#pragma once

#include "community/comments/CommentsHandler.h"
#include "community/reviews/ReviewItem.h"
#include "core/tabs/Tabs.h"

namespace Zintu {

/// The reviews tab of a story's cover page. While the user writes, the page makes room.
class ReviewsMenu : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReviewsMenuBase)
    SHOWN(bool, isComposing)  // The input bar shows.
    SHOWN(bool, hidesObjects) // The page's own actions are out of the way, until a moment after the writing.
    SHOWN(bool, reviewBtn, true)
    WIRED(Zintu::Tabs, tabs)
    WIRED(Zintu::CommentsHandler, commentsHandler)

public:
    /// Loads the current story's reviews.
    Q_INVOKABLE void FetchComments();

    /// Starts writing, or asks a guest to sign in.
    Q_INVOKABLE void AddCommentBtnPres();
    void AddReview();
    void OnAlertComplete(int buttonIndex);
    Q_INVOKABLE void SubmitComment() { commentsHandler->Submit(); }
    Q_INVOKABLE void HideCommentLayout();
    Q_INVOKABLE void HideCommentLayoutFromReadingScreen();
    void ShowDisabledObject() { hidesObjects = false; }

    void Clean();

    QList<ReviewItem*> reviewsItemsList;

signals:
    /// The page should shrink its header.
    void roomWanted();
    /// The input should take the focus.
    void inputActivated();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCommentLayout();
    void ShowReturnedText();
};

} // namespace Zintu
