/*
 * Shows the current user's own profile and keeps the app's state in step with their document.
 * `Load` reads the document, `SetData` applies it to the state and `Show` draws it; `CatchUp`
 * later takes over what has changed without starting the page anew. The screen also leads to
 * editing, to a new background and to deleting the account. Answers are checked against the
 * current user's id, since that can change while a read is under way.
 */
#include "community/profile/ProfileMenu.h"

#include "accounts/auth/FirebaseAuthManager.h"
#include "community/profile/ProfileEditMenu.h"
#include "community/users/UserDocument.h"
#include "community/users/UserState.h"
#include "core/dialogs/AlertPopup.h"
#include "core/manager/AppManager.h"
#include "data/FirestoreManager.h"
#include "data/LateAnswers.h"
#include "platform/services/Dialogs.h"
#include "platform/services/Services.h"

#include <QDebug>

namespace Zintu {

void ProfileMenu::SetData(const MaybeDocument& data)
{
    userData = data;
    // An answer without a document also counts as loaded; `m_isLoaded` tells that the server has
    // answered, and `userData` whether there was anything.
    m_isLoaded = true;
    if (!data) {
        qInfo("The user has no document.");
        return;
    }

    // Must come before `Show`, which takes the user's type from `Config` and not from the
    // document.
    UserState::Apply(*data);
    Show(*data, false);
}

void ProfileMenu::Show(const DocumentMap& user, bool inPlace)
{
    PointAtCurrentUser();
    // Read before drawing, which brings `page->isCreator` up to date.
    const bool wasCreator = page->isCreator;
    const bool isCreator = Config::userType != Config::UserType::USER;
    if (inPlace)
        page->Redraw(user, isCreator);
    else
        page->ShowUser(user, isCreator, std::exchange(m_firstTab, ProfilePage::NoTab));
    page->ShowStories(page->followingStoriesListViewer, UserDocument::Ids(user, Config::FollowingStories), inPlace);
    // A user who has just turned out to be a creator still lacks these lists. A hidden screen can
    // wait, since `OnEnable` fetches them.
    if (IsActive() && !wasCreator)
        page->FetchCreatorLists();
}

void ProfileMenu::CatchUp()
{
    const auto onUser = [this, userID = Config::UserID](const MaybeDocument& user) {
        // Skips an answer for a user who has since signed out, and one that matches what is shown.
        if (userID != Config::UserID || (m_isLoaded && user == userData))
            return;
        // The first document takes the full path, which also applies it to the app's state.
        if (!m_isLoaded || !userData)
            return SetData(user);
        // Once a document is known, an answer without one leaves the page as it is.
        if (!user)
            return;
        // What the document asks of the store was asked when it was first applied.
        userData = user;
        UserState::Adopt(*user);
        Show(*user, true);
    };
    FirestoreManager::GetUserData(Config::UserID, Tie(onUser));
    page->CatchUp();
}

bool ProfileMenu::IsFollowingThisUser(const QString& id) const
{
    return UserDocument::Ids(userData, Config::Following).contains(id);
}

void ProfileMenu::ShowActivityFeed()
{
    // Before the first answer the user's type is unknown, so the wish is kept and `Show` uses it
    // up. Once loaded, a plain user's page ignores the request.
    if (!m_isLoaded)
        m_firstTab = ProfilePage::FeedTab;
    else if (page->isCreator)
        page->tabs->OnSelected(ProfilePage::FeedTab);
}

void ProfileMenu::OnEditPress()
{
    const auto edit = [this] {
        profileEditMenu->setVisible(true);
        profileEditMenu->SetData(userData);
    };
    // An editor that does not know the stored fields would save blanks over them.
    if (m_isLoaded)
        edit();
    else
        Load(edit, [] { Alert("Error", "Check internet connection"); });
}

void ProfileMenu::ChangeBackground()
{
    const auto onPicked = [this](const QString& path) {
        // The background has no save step: it is replaced as soon as the picked file has been
        // opened.
        ProfilePicture::Open(
            path, Tie([this, path](const QImage& picture) { page->backgroundImage->Replace(path, picture); }));
    };
    Services::Current().dialogs->PickImage({}, Tie(onPicked));
}

void ProfileMenu::DeleteAccount()
{
    if (!AppState::IsSignedIn())
        return;
    const auto onAnswer = [this](int button) {
        // Any other answer leaves the account alone.
        if (button == 1)
            DeleteForGood();
    };
    AppManager::Instance()->NewAlertPopup()->Show("Delete Account", "Are you sure you want to delete your account?",
                                                  "Yes", "No", Tie(onAnswer));
}

void ProfileMenu::OnCreate()
{
    LateAnswers::Follow(*this, [this] { CatchUp(); });
}

void ProfileMenu::OnEnable()
{
    isSignedIn = AppState::IsSignedIn();
    // Comes before the fetches below, which read for the user the page points at.
    PointAtCurrentUser();
    // A load that failed is tried again whenever the screen is shown.
    if (m_loadHasFailed)
        LoadUserData();
    page->FetchReadingList();
    page->FetchCreatorLists();
}

void ProfileMenu::Load(const Notice& onLoaded, const Notice& onFailure)
{
    const auto onUser = [this, onLoaded, userID = Config::UserID](const MaybeDocument& user) {
        // After a sign-out, the former user's type and age must not come back.
        if (userID != Config::UserID)
            return;
        SetData(user);
        Notify(onLoaded);
    };
    const auto onNoAnswer = [this, onFailure] {
        // Remembered for `OnEnable`, even when the caller gave nothing to notify.
        m_loadHasFailed = true;
        Notify(onFailure);
    };
    m_loadHasFailed = false;
    FirestoreManager::GetUserData(Config::UserID, Tie(onUser), Tie(onNoAnswer));
}

void ProfileMenu::PointAtCurrentUser()
{
    // `Reset` empties the page, so it runs only when the user has changed.
    if (page->userID != Config::UserID)
        page->Reset(Config::UserID);
}

void ProfileMenu::DeleteForGood()
{
    waitingScreen->setVisible(true);
    FirebaseAuthManager::DeleteAccount(Tie([this](bool isDeleted) {
        // The wait ends on either outcome, before the result is announced.
        waitingScreen->setVisible(false);
        if (isDeleted)
            emit accountDeleted();
        else
            Alert("Failed", "Unable to delete account");
    }));
}

} // namespace Zintu
