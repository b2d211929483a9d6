/*
 * Switches a story's reviews between reading and writing, while commentsHandler loads, posts and
 * keeps the text. Its signals drive the layout: a reply request opens the input, a post closes it,
 * and the text of a failed post opens it again. Guests are asked to log in first. The input closes
 * at once, but the page's own actions return after a delay, which a new start cancels.
 */
#include "community/reviews/ReviewsMenu.h"

#include "config/AppState.h"
#include "config/Config.h"
#include "core/loading/SceneLoadingMenu.h"
#include "data/Paths.h"
#include "platform/runtime/Items.h"
#include "platform/services/Dialogs.h"
#include "platform/services/Services.h"

namespace Zintu {

namespace {

constexpr int reviewsTab = 1;
// The position of Login in the labels given to Ask, where Cancel is 0; the two must change
// together.
constexpr int loginButton = 1;
constexpr double settlingTime = 0.35;
const QString showDisabledObject = QStringLiteral("ShowDisabledObject");

} // namespace

void ReviewsMenu::FetchComments()
{
    commentsHandler->loadPath = Paths::Below(Paths::Story(AppState::currentStoryID), Config::Story_reviews);
    commentsHandler->Load();
}

void ReviewsMenu::AddCommentBtnPres()
{
    if (!AppState::IsLoggedIn) {
        Services::Current().dialogs->Ask("Login", "Login required to use this feature", {"Cancel", "Login"},
                                         Tie([this](int index) { OnAlertComplete(index); }));
        return;
    }
    AddReview();
    emit inputActivated();
}

void ReviewsMenu::AddReview()
{
    // Just the text is emptied: a reply target set before replyRequested holds for the new post.
    commentsHandler->commentInput = QString();
    if (tabs)
        tabs->SelectWithoutDisable(reviewsTab);
    ShowCommentLayout();
}

void ReviewsMenu::OnAlertComplete(int buttonIndex)
{
    if (buttonIndex == loginButton)
        SceneLoadingMenu::Current()->LoadScene(Config::Login_Scene);
}

void ReviewsMenu::HideCommentLayout()
{
    reviewBtn = true;
    HideCommentLayoutFromReadingScreen();
}

void ReviewsMenu::HideCommentLayoutFromReadingScreen()
{
    Invoke(showDisabledObject, settlingTime, [this] { ShowDisabledObject(); });
    isComposing = false;
    commentsHandler->OnEditFinish();
}

void ReviewsMenu::Clean()
{
    DestroyAll(reviewsItemsList);
}

void ReviewsMenu::OnCreate()
{
    connect(commentsHandler, &ThreadList::replyRequested, this, &ReviewsMenu::AddCommentBtnPres);
    connect(commentsHandler, &ThreadList::posted, this, &ReviewsMenu::HideCommentLayout);
    connect(commentsHandler, &ThreadList::textReturned, this, &ReviewsMenu::ShowReturnedText);
}

void ReviewsMenu::OnEnable()
{
    for (ReviewItem* row : std::as_const(reviewsItemsList))
        row->LoadUser();
    // A post may have failed while the menu was inactive, when ShowReturnedText does nothing.
    ShowReturnedText();
}

void ReviewsMenu::OnDisable()
{
    // This also discards the unsent text and the reply target.
    if (isComposing)
        HideCommentLayout();
}

void ReviewsMenu::ShowCommentLayout()
{
    // When writing resumes within 0.35 seconds of its end, the pending call would bring the page's
    // actions back during it.
    CancelInvoke(showDisabledObject);
    isComposing = true;
    hidesObjects = true;
    if (AppState::IsLoggedIn)
        reviewBtn = false;
    emit roomWanted();
}

void ReviewsMenu::ShowReturnedText()
{
    if (IsActive() && !commentsHandler->commentInput.value().isEmpty())
        ShowCommentLayout();
}

} // namespace Zintu
