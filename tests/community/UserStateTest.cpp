/*
 * Checks how a stored user document becomes the app's state and what is written back to it. The
 * tests put a document at users/me, run UserState::Apply or UserState::Restore, and look at the
 * static fields of Config and AppState, and in places at the document again. Those fields are
 * shared, so an old value could pass for a result.
 */
#include "community/users/UserState.h"

#include "community/CommunityTest.h"
#include "core/dates/DatePicker.h"

namespace Zintu::Test {

class UserStateTest : public CommunityTest {
protected:
    void Apply()
    {
        // Reading afresh matters for a second call, which then sees what the first one stored and
        // finds nothing left to fill in.
        DocumentMap user = Read("users/me");
        user["id"] = "me";
        UserState::Apply(user);
        Settle();
    }

    // A month past the birthday, so the age is 18 whatever day the test runs.
    static QDate Eighteen() { return DatePicker::Today().addYears(-18).addMonths(-1); }
};

TEST_F(UserStateTest, AppliesTheDocumentAndFillsWhatItLacksOnce)
{
    SignIn();
    AppState::Token = "push";
    Put("users/me", {{"first_name", "Mia"},
                     {"last_name", ""},
                     {"profile", "profile_a.png"},
                     {"user_type", "creator"},
                     {"creator_stories", QStringList{"s1"}},
                     {"dob", DatePicker::ToDobText(Eighteen())},
                     {"categories", "mystery"}});
    Apply();

    EXPECT_EQ(Config::UserName, "Mia");
    EXPECT_EQ(Config::profileImageLink, "users/me/profile_a.png");
    EXPECT_EQ(Config::userType, Config::UserType::CREATOR);
    EXPECT_EQ(AppState::mystories, QStringList{"s1"});
    EXPECT_EQ(AppState::age, 18);
    const DocumentMap stored = Read("users/me");
    EXPECT_EQ(stored["email"], "reader@example.com");
    EXPECT_EQ(stored["first_open"], clock.Now());
    EXPECT_EQ(stored["dob_time"], Eighteen().startOfDay());
    EXPECT_EQ(stored["token"], "push");
    EXPECT_TRUE(Exists("story_categories/mystery/subscribers/me"));

    faults.ForgetRequests();
    Apply();
    EXPECT_THAT(faults.Targets(Op::Writes, "users/*"), testing::IsEmpty());
}

TEST_F(UserStateTest, ADateOfBirthThatIsNoneGivesNoAge)
{
    // Empty, not numbers, no such day, and in the future. Starting from 30 shows that 0 is really
    // set.
    for (const char* dob : {"", "a-b-c", "31-2-2000", "1-1-2999"}) {
        AppState::age = 30;
        Put("users/me", {{"dob", dob}});
        Apply();
        EXPECT_EQ(AppState::age, 0) << dob;
        EXPECT_FALSE(Read("users/me").contains("dob_time")) << dob;
    }
}

TEST_F(UserStateTest, RestoresTheAgeWithoutTheMenuAndAlwaysGoesOn)
{
    SignIn();
    Put("users/me", {{"dob", DatePicker::ToDobText(Eighteen())}});
    QList<int> ages;
    // Only the first Get fails: that attempt reports age 0 but still runs its callback, and the
    // second reports 18.
    faults.Fail(Op::Get).Times(1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        UserState::Restore([&] { ages.append(AppState::age); });
        Settle();
    }
    EXPECT_EQ(ages, (QList{0, 18}));
}

} // namespace Zintu::Test
