/*
 * Opens the menu scene on the simulated phone and checks which of its two menus greets the reader,
 * what it loads from the user document and what it stores. User documents, AppState flags and
 * injected faults set the scene up beforehand.
 */
#include "app/menu/ScreensHandler.h"
#include "config/Config.h"
#include "core/manager/AppManager.h"
#include "support/AppTest.h"

namespace Zintu::Test {

class MenuScene : public SampleTest {
protected:
    bool OpensOnTheGenrePicker()
    {
        phone->Open("MenuScene");
        const auto* screens = phone->Find<ScreensHandler>();
        // Exactly one of the two menus may show, so the returned answer also tells whether the
        // home is open.
        EXPECT_NE(screens->categoryMenu->isVisible(), screens->homeExploreMenu->isVisible());
        return screens->categoryMenu->isVisible();
    }

    static QString Me() { return "users/" + Config::UserID; }
};

TEST_F(MenuScene, ANewUserSeesTheGenrePickerOnce)
{
    AppState::IsNewUser = true;
    EXPECT_TRUE(OpensOnTheGenrePicker());
    EXPECT_FALSE(OpensOnTheGenrePicker());
}

TEST_F(MenuScene, AGuestWhoNeverPickedAGenreIsAskedAgain)
{
    Put(Me());
    EXPECT_TRUE(OpensOnTheGenrePicker());

    // Coming back from reading skips the question even though the document still holds no genre.
    AppState::isBackFromReadingScreen = true;
    EXPECT_FALSE(OpensOnTheGenrePicker());

    // When the user document can't be read, the home opens instead of the picker.
    faults.Fail(Op::Get, Me());
    EXPECT_FALSE(OpensOnTheGenrePicker());
    faults.Clear();

    Put(Me(), {{"categories", ""}});
    EXPECT_FALSE(OpensOnTheGenrePicker());
}

TEST_F(MenuScene, LoadsTheGenreWeightsAndNotesTheVisit)
{
    Put(Me(), {{"categories", "mystery"}});
    Put(Me() + "/categories/mystery", {{"views", 7}});
    phone->Open("MenuScene");

    EXPECT_EQ(AppManager::Instance()->categoriesWeight.value("mystery"), 7);
    EXPECT_EQ(Read(Me())["last_open"], clock.Now());
}

TEST_F(MenuScene, SettingsAreStoredAndShownAgain)
{
    const auto openSettings = [this] {
        phone->Open("MenuScene");
        phone->Wait(5);
        phone->Tap("Settings");
    };
    openSettings();
    phone->Tap("Music");
    phone->Tap("Play next episode automatically");
    const QQuickItem* slider = phone->Labelled("Text size");
    // A tap 5 short of the right end, at half height, lands on the largest size, which the last
    // check reads as 70 after a restart.
    phone->TapAt(slider->mapToItem(&Stage::Current(), {slider->width() - 5, slider->height() / 2}));

    Restart();
    openSettings();
    EXPECT_FALSE(phone->Labelled("Music")->property("checked").toBool());
    EXPECT_TRUE(phone->Labelled("Play next episode automatically")->property("checked").toBool());
    EXPECT_EQ(AppState::FontSize(), 70);
}

} // namespace Zintu::Test
