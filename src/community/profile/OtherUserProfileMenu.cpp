/*
 * Shows another user's profile and lets a creator be followed or unfollowed. Opening it drops the
 * answers for the former user, empties the page and reads the follow state, the user's document
 * and the reading list. The document decides whether the page is drawn as a creator's, which
 * brings the creator's lists and may allow following. After a follow or unfollow is answered, both
 * profiles are read again.
 */
#include "community/profile/OtherUserProfileMenu.h"

#include "community/users/UserDocument.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/LateAnswers.h"
#include "platform/services/Services.h"

namespace Zintu {

OtherUserProfileMenu::OtherUserProfileMenu(QQuickItem* parent) : SceneComponent(parent)
{
    followButtonText.setBinding([this]() -> QString {
        if (!isDone)
            return "wait";
        return isFollowing ? "Unfollow" : "+Follow";
    });
}

void OtherUserProfileMenu::OnCreate()
{
    LateAnswers::Follow(*this, [this] { CatchUp(); });
}

void OtherUserProfileMenu::LoadUserData(const QString& userID)
{
    DropAnswers();
    UserID = userID;
    loadingScreen = true;
    hasFailed = false;
    // The outcome of a follow still under way was dropped above and can no longer set this; the
    // button would stay on "wait".
    isDone = true;
    canFollow = false;
    page->Reset(UserID);
    setVisible(true);
    emit opened();

    TryNetwork(Tie([this] {
        // The own profile knows at once, but it may not have loaded yet, and the reading scene has none.
        isFollowing = profileMenu && profileMenu->IsFollowingThisUser(UserID);
        ReadFollowState();
        FetchUser(Tie([this] { hasFailed = true; }));
        page->FetchReadingList();
    }));
}

void OtherUserProfileMenu::ShowActivityFeed(const QString& userID)
{
    LoadUserData(userID);
    selectedTab = ProfilePage::FeedTab;
}

void OtherUserProfileMenu::SetData(const MaybeDocument& data)
{
    Show(data, false);
}

void OtherUserProfileMenu::Show(const MaybeDocument& user, bool inPlace)
{
    m_user = user;
    // A document without a user type counts as a plain user's.
    const bool isCreator =
        Fields::Text(user, Config::UserType_key).value_or(Config::UserType_User) != Config::UserType_User;
    // Read before drawing, because both calls below may change `page->isCreator`.
    const bool wasCreator = page->isCreator;
    if (inPlace)
        page->Redraw(user, isCreator, selectedTab);
    else
        page->ShowUser(user, isCreator, selectedTab);
    // A creator who opens their own page from a cover would otherwise count among their followers.
    canFollow = isCreator && UserID != Config::UserID;
    // The requested tab serves one draw of a creator and is then spent.
    if (isCreator)
        selectedTab = ProfilePage::NoTab;
    // The lists shown already read themselves again.
    if (!inPlace || !wasCreator)
        page->FetchCreatorLists();
    loadingScreen = false;
    hasFailed = false;
}

void OtherUserProfileMenu::CatchUp()
{
    // No profile has been opened yet, so there is nothing to catch up on.
    if (UserID.isEmpty())
        return;
    FirestoreManager::GetUserData(UserID, Tie([this](const MaybeDocument& user) {
                                      // A screen still waiting for the user, or offering to try again, fills in.
                                      if (loadingScreen)
                                          SetData(user);
                                      else if (user != m_user)
                                          Show(user, true);
                                  }));
    // While a follow is under way its own outcome sets `isFollowing`; a read made now could still
    // tell the old state.
    if (isDone)
        ReadFollowState();
    page->CatchUp();
}

void OtherUserProfileMenu::UpdateData()
{
    FetchUser();
    if (profileMenu)
        profileMenu->LoadUserData();
}

void OtherUserProfileMenu::OnFollowPress()
{
    if (!isDone || !canFollow)
        return;
    // A follow state asked for before the press could arrive after its outcome and overwrite it.
    m_followStateRead.Cut();
    isDone = false;

    const bool follows = !isFollowing;
    // Tied, so the outcome is dropped once another user is loaded, and cannot change the button of
    // the profile now shown.
    const auto showOutcome = Tie([this, follows](bool succeeded) {
        if (succeeded)
            isFollowing = follows;
        isDone = true;
    });
    // The screen may show someone else by then, and the own profile still has to follow.
    const auto onAnswer = [self = QPointer(this), follows, showOutcome](bool succeeded) {
        if (!succeeded)
            Alert("Failed", follows ? "Unable to follow this user" : "Unable to unfollow this user");
        // The button is settled first, then the profiles are read again, after a failure as well
        // as a success.
        showOutcome(succeeded);
        if (self)
            self->UpdateData();
    };
    follows ? FirestoreManager::FollowUser(UserID, onAnswer) : FirestoreManager::UnfollowUser(UserID, onAnswer);
}

// `UpdateData` passes no `onFailure`, so a failed read there leaves the profile as it is shown,
// while the one in `LoadUserData` raises `hasFailed`.
void OtherUserProfileMenu::FetchUser(const Notice& onFailure)
{
    FirestoreManager::GetUserData(UserID, Tie([this](const MaybeDocument& user) { SetData(user); }), onFailure);
}

void OtherUserProfileMenu::ReadFollowState()
{
    // Cutting the earlier read leaves the newest as the one that can answer. The state comes from
    // the current user's own list of followed ids, not from the profile shown.
    m_followStateRead.Cut();
    FirestoreManager::GetUserData(Config::UserID, m_followStateRead.Tie([this](const MaybeDocument& me) {
        isFollowing = UserDocument::Ids(me, Config::Following).contains(UserID);
    }));
}

} // namespace Zintu
