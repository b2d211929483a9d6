/*
 * Opens the menu scene and finds both profiles in it; `own` and `other` are null until `OpenMenu`
 * or `OpenProfile` has run.
 */
#pragma once

#include "community/CommunityTest.h"
#include "community/profile/OtherUserProfileMenu.h"

namespace Zintu::Test {

/// A test of the profiles in the menu scene.
class ProfileTest : public CommunityTest {
protected:
    void OpenMenu()
    {
        AppState::isBackFromReadingScreen = true;
        phone->Open("MenuScene");
        phone->Wait(3);
        own = phone->Find<ProfileMenu>();
        other = phone->Find<OtherUserProfileMenu>();
    }

    void OpenProfile()
    {
        OpenMenu();
        phone->Tap("Profile");
    }

    // Returns positions in the tab list: with only the first and third tab visible it gives 0 and
    // 2.
    static QList<int> ShownTabs(const ProfilePage* page)
    {
        QList<int> shown;
        for (int i = 0; i < page->tabs->tabs.size(); ++i) {
            if (page->tabs->tabs[i]->isVisible())
                shown.append(i);
        }
        return shown;
    }

    ProfileMenu* own = nullptr;
    OtherUserProfileMenu* other = nullptr;
};

} // namespace Zintu::Test
