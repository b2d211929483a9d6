/*
 * Edits the current user's profile through the editor and checks the input rules, the stored
 * document, the picture files and the in-memory state. `SetUp` stores a user with two red pictures
 * before it opens the profile, because the profile reads them on opening. Tests then change fields
 * or pick blue pictures, often with `faults` holding or failing one kind of request, and look at
 * what shows and what is stored at that moment.
 */
#include "community/ProfileTest.h"
#include "community/profile/ProfileEditMenu.h"
#include "core/dates/DatePicker.h"
#include "support/Pictures.h"
#include "support/ScreenReading.h"

namespace Zintu::Test {

using testing::ElementsAre;
using testing::IsEmpty;

class ProfileEditTest : public ProfileTest {
protected:
    void SetUp() override
    {
        ProfileTest::SetUp();
        Put("users/me", {{"first_name", "Mia"},
                         {"bio", "I read much"},
                         {"profile", "profile_old.png"},
                         {"profile_bg", "profile_bg_old.png"}});
        PutFile(oldPhoto, Png(Qt::red));
        PutFile("users/me/profile_bg_old.png", Png(Qt::red));
        OpenProfile();
        editor = phone->Find<ProfileEditMenu>();
    }

    // The file's name ends up in the stored link: new.png picked as the photo becomes
    // profile_new.png. `Settle` lets the pick finish, so the picture is in place when the caller
    // goes on.
    void Pick(const QString& button, const QString& name, const QByteArray& content = Png(Qt::blue))
    {
        phone->Tap(button);
        SystemDialogs().Pick(QUrl::fromLocalFile(TempFile(name, content)));
        Settle();
    }

    // Does not settle after Save, so a held upload is still under way when this returns.
    void SavePhoto(const QString& name)
    {
        phone->Tap("Edit profile");
        Pick("Choose picture", name);
        phone->Tap("Save");
    }

    // One pixel is enough to tell the pictures apart, as the stored one is plain red and a picked
    // one plain blue.
    QColor Photo() const { return own->page->photo->viewer->Image().pixelColor(0, 0); }

    const QString oldPhoto = "users/me/profile_old.png";
    ProfileEditMenu* editor = nullptr;
};

TEST_F(ProfileEditTest, ChecksTheNameAndTheBio)
{
    // An empty name is refused but a single space passes. "one two" is too short, while "one  two"
    // with two spaces is accepted. An empty `alert` stands for a save that succeeds, since
    // `value(0)` gives an empty string when no alert was shown. A refused save leaves the editor
    // open, so the next case goes on in it, and the success has to come last.
    const struct {
        QString name, bio, alert;
    } cases[] = {{"", "one two three", "Error: Enter valid name"},
                 {" ", "one two", "Error: Bio must have atleast 3 words"},
                 {"Mia", "", "Error: Bio must have atleast 3 words"},
                 {" ", "one  two", ""}};
    phone->Tap("Edit profile");
    for (const auto& [name, bio, alert] : cases) {
        dialogsShown.clear();
        editor->firstNameInput = name;
        editor->bioInput = bio;
        EXPECT_TRUE(phone->Shows(QString("Short Bio (%1/140)").arg(bio.size())));
        phone->Tap("Save");
        EXPECT_EQ(Alerts().value(0), alert);
        EXPECT_EQ(Read("users/me")["bio"] == bio, alert.isEmpty());
        if (!alert.isEmpty())
            phone->Tap("OK");
    }
}

TEST_F(ProfileEditTest, NothingTakesEffectUntilItIsSaved)
{
    const auto edit = [this] {
        phone->Tap("Edit profile");
        phone->Tap("Last name");
        phone->Type("Holm");
        editor->UpdateDateofBirth();
        phone->Find<DatePicker>()->OnYearChange(31);
        phone->Find<DatePicker>()->ok();
    };
    edit();
    phone->Tap("Cancel");
    EXPECT_EQ(AppState::age, 0);

    edit();
    // The fault lasts until `Clear`. The editor stays open with its entries, so the second Save
    // needs no new input.
    faults.Fail(Op::Writes);
    phone->Tap("Save");
    EXPECT_TRUE(phone->Shows("Unknown Error!"));
    EXPECT_EQ(AppState::age, 0);

    faults.Clear();
    phone->Tap("Save");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(phone->Shows("Mia Holm"));
    EXPECT_GE(AppState::age, 30);
}

TEST_F(ProfileEditTest, ANewDateOfBirthTakesItsTimeStampAlong)
{
    // The date is stored as day-month-year without leading zeros, and the stamp is the start of
    // that local day in UTC. The two must agree after a save, whether or not a new date was
    // picked.
    const QDateTime before = QDate(1999, 3, 5).startOfDay().toUTC();
    Put("users/me", {{"first_name", "Mia"}, {"bio", "I read much"}, {"dob", "5-3-1999"}, {"dob_time", before}});
    own->LoadUserData();
    Settle();
    for (const bool picksADate : {false, true}) {
        phone->Tap("Edit profile");
        if (picksADate) {
            editor->UpdateDateofBirth();
            phone->Find<DatePicker>()->OnYearChange(31);
            phone->Find<DatePicker>()->ok();
        }
        phone->Tap("Save");
        Settle();
        const DocumentMap user = Read("users/me");
        EXPECT_EQ(user["dob"] == "5-3-1999", !picksADate);
        EXPECT_EQ(user["dob_time"].toDateTime(), Config::ParseDob(user["dob"].toString()).startOfDay().toUTC());
    }
}

TEST_F(ProfileEditTest, TheOldPictureGoesOnlyOnceTheNewLinkIsStored)
{
    EXPECT_EQ(Photo(), Qt::red);
    faults.Hold(Op::Upload);
    SavePhoto("new.png");
    EXPECT_EQ(Photo(), Qt::blue);
    EXPECT_TRUE(FindFile(oldPhoto));

    faults.Release();
    EXPECT_EQ(Read("users/me")["profile"], "profile_new.png");
    EXPECT_EQ(Config::profileImageLink, "users/me/profile_new.png");
    EXPECT_FALSE(FindFile(oldPhoto));

    // The same name gives the same path, so the replaced file is now also the new one and must not
    // be deleted.
    SavePhoto("new.png");
    EXPECT_TRUE(FindFile("users/me/profile_new.png"));
}

TEST_F(ProfileEditTest, AFailedUploadOrLinkIsToldAndKeepsTheStoredPicture)
{
    for (const Op failing : {Op::Upload, Op::Update}) {
        dialogsShown.clear();
        faults.Clear();
        faults.Fail(failing);
        SavePhoto("new.png");

        EXPECT_EQ(Alerts().size(), 1);
        EXPECT_EQ(Photo(), Qt::red);
        EXPECT_EQ(Read("users/me")["profile"], "profile_old.png");
        EXPECT_TRUE(FindFile(oldPhoto));
        // When `Update` fails, the upload has already succeeded, so the uploaded file has to be
        // removed again.
        EXPECT_FALSE(FindFile("users/me/profile_new.png"));
        phone->Tap("OK");
    }
}

// Removing does more than undo the pick: the field leaves the document, the old file is deleted,
// and the picked picture is never uploaded.
TEST_F(ProfileEditTest, RemovingAfterPickingRemovesTheStoredPicture)
{
    phone->Tap("Edit profile");
    Pick("Choose picture", "new.png");
    phone->Tap("Remove picture");
    phone->Tap("Save");

    EXPECT_FALSE(Read("users/me").contains("profile"));
    EXPECT_FALSE(FindFile(oldPhoto));
    EXPECT_FALSE(own->page->photo->viewer->hasImage);
    EXPECT_THAT(faults.Requests(Op::Upload), IsEmpty());
}

// A background is stored as soon as it is picked, without Save. The last file holds no image, so
// it ends in the one alert, and b.png stays linked and is not deleted.
TEST_F(ProfileEditTest, EachNewBackgroundReplacesTheOneBefore)
{
    Pick("Change background", "a.png");
    Pick("Change background", "b.png");
    Pick("Change background", "c.png", "no picture");

    EXPECT_EQ(Read("users/me")["profile_bg"], "profile_bg_b.png");
    EXPECT_THAT(faults.Targets(Op::DeleteFile),
                ElementsAre("users/me/profile_bg_old.png", "users/me/profile_bg_a.png"));
    EXPECT_EQ(Alerts().size(), 1);
}

TEST_F(ProfileEditTest, StaysClosedWhileTheStoredFieldsAreUnknown)
{
    faults.Fail(Op::Get, "users/me");
    // `SetUp` has already loaded the profile, so it is opened again for its read to fail.
    OpenProfile();
    phone->Tap("Edit profile");
    EXPECT_FALSE(phone->Shows("Save"));
    EXPECT_THAT(Alerts(), ElementsAre("Error: Check internet connection"));
}

TEST_F(ProfileEditTest, ANewUserMustSaveAndGoesOnToTheGenres)
{
    for (const QString genre : {"Mystery", "Romance"})
        Put("story_categories/" + genre, {{"index", 0}, {"name", genre}, {"active_in_genres", true}});
    // The stored name and three-word bio pass the checks, so Save goes through without any typing.
    AppState::IsNewUser = true;
    phone->Tap("Edit profile");
    EXPECT_FALSE(phone->Shows("Cancel"));
    phone->Tap("Save");
    EXPECT_TRUE(editor->categoryMenu->isVisible());
    EXPECT_FALSE(AppState::IsNewUser);
}

using HeardProfileEdit = WithScreenReader<ProfileEditTest>;

TEST_F(HeardProfileEdit, ThePictureIsANodeThatIsToldWhenChosenAndWhenRemoved)
{
    phone->Tap("Edit profile");
    phone->Wait(1);
    QAccessibleInterface* picture = NodeNamed(Tree(), "Profile picture");
    ASSERT_TRUE(picture) << Reachable().join(" | ").toStdString();
    EXPECT_EQ(picture->role(), QAccessible::Graphic);

    for (const QString press : {"Remove picture", "Choose picture"}) {
        // Focus is moved away first, so finding it on the picture afterwards shows that the press
        // brought it there.
        PressNode("First name");
        press == "Choose picture" ? Pick(press, "new.png") : PressNode(press);
        phone->Wait(1);
        EXPECT_EQ(Focused(), "Profile picture") << press.toStdString();
        EXPECT_EQ(NodeNamed(Tree(), "Profile picture")->text(QAccessible::Description),
                  press == "Remove picture" ? "None yet" : "");
    }
}

} // namespace Zintu::Test
