/*
 * Checks the dialogs and loading screens as a user meets them: alert popup, date picker, birth
 * question, scene loader and simulated progress. The tests show a scene, tap or drag by label, and
 * collect what the dialogs hand to their callbacks. Time moves only through the phone's waits, so
 * animations and delayed steps need one before the next look or tap.
 */
#include "core/dates/DateOfBirthUI.h"
#include "core/dates/DatePicker.h"
#include "core/dates/DateWords.h"
#include "core/dialogs/AlertPopup.h"
#include "core/loading/SceneLoadingMenu.h"
#include "core/manager/AppManager.h"
#include "support/AppTest.h"

namespace Zintu::Test {

using testing::ElementsAre;
using testing::IsEmpty;

using DialogsTest = AppTest;

TEST_F(DialogsTest, AnAlertPopupAnswersOnceAndGoes)
{
    phone->Show("AppScene {}");
    QList<int> answers;
    const auto note = [&answers](int index) { answers.append(index); };

    AppManager::Instance()->NewAlertPopup()->Show("Delete", "Sure?", "Yes", "No", note);
    phone->Tap("No");
    // The popup has a single button when the second button text is empty. The answers recorded
    // below are 0 for "No" and 1 for "OK".
    AppManager::Instance()->NewAlertPopup()->Show("Done", "It is gone.", "OK", {}, note);
    EXPECT_THAT(phone->Labels(), ElementsAre("Done", "OK"));
    // The message is no label of its own; it is read as the description of the title.
    EXPECT_EQ(phone->DescriptionOf("Done"), "It is gone.");
    phone->Tap("OK");

    EXPECT_THAT(answers, ElementsAre(0, 1));
    EXPECT_THAT(phone->Labels(), IsEmpty());
}

TEST(DateWords, SaysADateOfBirthInWordsWhicheverWayItIsShown)
{
    const std::pair<QString, QString> cases[] = {
        {"5-3-1999", "5 March 1999"},
        {"17   April   1998", "17 April 1998"}, // As the sign-up form shows it.
        {"31-2-1999", "31-2-1999"},             // No such day: said as it stands.
        {"", ""},
    };
    for (const auto& [shown, said] : cases)
        EXPECT_EQ(DateWords::Spoken(shown), said) << shown.toStdString();
}

TEST_F(DialogsTest, TheDatePickerOnlyEverGivesADateThatExists)
{
    phone->Show("AppScene {}");
    QDate chosen;
    DatePicker* picker = AppManager::Instance()->NewDatePicker();
    picker->Show({2024, 1, 31}, [&chosen](QDate date) { chosen = date; });
    phone->Wait(0.5);
    EXPECT_EQ(picker->yearsList.value().last(), "1925");

    // Going from 31 January to February 2024 pulls the day back to 29, as that is a leap year.
    // With 2023 it drops to 28, which is the date that OK hands over.
    phone->Tap("February");
    EXPECT_EQ(picker->daysList.value().value(picker->dayDropdown), "29");
    phone->Tap("2023");
    phone->Wait(0.5);
    phone->Tap("OK");
    EXPECT_EQ(chosen, QDate(2023, 2, 28));
}

TEST_F(DialogsTest, TheBirthQuestionNeedsADateOrASkip)
{
    auto* question = static_cast<DateOfBirthUI*>(phone->Show("DateOfBirthUI {}"));
    QStringList answers;
    const auto ask = [&] { question->Show([&answers](const QString& answer) { answers.append(answer); }); };

    ask();
    phone->Tap("Next");
    EXPECT_THAT(Alerts(), ElementsAre("Error: Add date of birth"));
    // Closes the error alert; the question itself is still open and can be answered.
    SystemDialogs().Press(0);

    phone->Tap("Date of birth");
    phone->Wait(0.5);
    // The years run downwards to the oldest, so dragging the list up goes to earlier ones, here
    // from 2027 to 2024. The wait after it lets the list come to rest before OK reads it.
    const QPointF year = phone->Labelled("2027")->mapToItem(&Stage::Current(), {100, 200});
    phone->Drag(year, year - QPointF(0, 400));
    phone->Wait(1);
    phone->Tap("OK");
    // The form shows the date in words with wide gaps, while the answer below has the short form
    // 15-1-2024.
    EXPECT_EQ(question->property("dobText").toString(), "15   January   2024");
    phone->Tap("Next");

    ask();
    // Skipping answers with an empty text, even though a date was chosen the time before.
    phone->Tap("Skip");
    EXPECT_THAT(answers, ElementsAre("15-1-2024", ""));
}

TEST_F(DialogsTest, TheLoaderCoversTheSceneUntilTheNextIsThere)
{
    phone->Show("AppScene {}");
    SceneLoadingMenu::Current()->LoadScene("MenuScene");
    EXPECT_TRUE(phone->Shows("0%"));

    phone->Wait(0.1);
    EXPECT_EQ(phone->SceneName(), "MenuScene");
    EXPECT_FALSE(SceneLoadingMenu::Current()->isVisible());
}

TEST_F(DialogsTest, OfTwoLoadsAskedForWhileTheNetworkIsTriedTheLaterAloneGoesOn)
{
    // The network counts as lost, and each try of it answers only when the test says.
    QList<std::function<void()>> tries;
    SetOnline(false);
    // Keeps the continuations instead of running them, so the test decides in which order they
    // answer.
    ThisDevice().SetRecheck([&](std::function<void()> then) { tries.append(std::move(then)); });
    phone->Show("AppScene {}");

    SceneLoadingMenu::Current()->LoadScene("OlderMenuScene");
    SceneLoadingMenu::Current()->LoadScene("MenuScene");
    ASSERT_EQ(tries.size(), 2);
    // The later load answers first. When the older one answers afterwards it must not take the
    // scene away again.
    tries[1]();
    tries[0]();
    phone->Wait(0.1);
    EXPECT_EQ(phone->SceneName(), "MenuScene");
    // The recheck refers to the local list of tries, so it has to be removed before that list goes
    // away.
    ThisDevice().SetRecheck({});
}

TEST_F(DialogsTest, SimulatedProgressStopsAt99)
{
    phone->Show("LoadinScrenWithProgress {}");
    // Half is reached after about 5 seconds. At that pace 10.99 seconds would pass 100, so 99
    // shows the stop.
    phone->Wait(4.99);
    EXPECT_TRUE(phone->Shows("50%"));
    phone->Wait(6);
    EXPECT_TRUE(phone->Shows("99%"));
}

} // namespace Zintu::Test
