/*
 * Exercises the dialogs that stand in for the system's own: alerts, questions, the share sheet,
 * the picture picker and the account chooser. Each test asks for a dialog, works it by labels and
 * keys as a user would, and then looks at what reached the callback, the clipboard or the scene.
 * Tap() waits before it taps, so a test can go straight from one dialog to the next.
 */
#include "platform/services/SignInProviders.h"
#include "support/AppTest.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>

namespace Zintu::Test {

class SystemDialogsTest : public AppTest {
protected:
    /// Taps once the dialog has risen.
    void Tap(const QString& label)
    {
        phone->Wait(0.5);
        phone->Tap(label);
    }
};

TEST_F(SystemDialogsTest, AlertsComeInTurnAboveEverySceneAndARepeatedOneShowsOnce)
{
    // Optional, to tell a question not yet answered from an answer of 0, which is the index of
    // "No".
    std::optional<int> pressed;
    Alert("Error", "No <b>internet</b> connection");
    Alert("Error", "No <b>internet</b> connection");
    SystemDialogs().Ask("Delete", "Are you sure?", {"No", "Yes"}, [&](int button) { pressed = button; });
    // Shown after the dialogs were raised, so finding only the alert's labels proves that they
    // stay above a new scene.
    phone->Show("Backdrop {}");

    EXPECT_EQ(phone->Labels(), (QStringList{"Error", "OK"})) << "the message is said with the title";
    EXPECT_EQ(phone->DescriptionOf("Error"), "No <b>internet</b> connection");
    Tap("OK");
    // Two equal alerts made one dialog, so the question is up by now. Escape must not answer it:
    // nothing is reported until "Yes" is tapped, which gives index 1.
    phone->Press(Qt::Key_Escape);
    EXPECT_FALSE(pressed);
    Tap("Yes");
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(phone->Labels(), QStringList());
}

TEST_F(SystemDialogsTest, AFieldBehindADialogGetsNoKeysUntilItCloses)
{
    const QQuickItem* field = phone->Show("TextField { focus: true }");
    phone->Type("a");
    Alert("Error", "One");
    Alert("Error", "Two");
    phone->Type("b");
    // Each Escape closes one of the two alerts. The "b" typed while they were up is lost and the
    // "c" typed after them arrives, hence "ac".
    phone->Press(Qt::Key_Escape);
    phone->Press(Qt::Key_Escape);
    phone->Type("c");

    EXPECT_EQ(field->property("text"), "ac");
}

TEST_F(SystemDialogsTest, TheShareSheetShowsTheTextAndCopiesIt)
{
    const QString text =
        "Read Now\n" + MakeInviteLink("zntu", {{"story", "lighthouse"}, {"shared_by", QString(28, 'u')}});
    SystemDialogs().Share("Zintu", text);

    // A screen reader hears the link as where it leads, not its 300 letters.
    const QQuickItem* shown = phone->Labelled("Read Now\na link to invite.zintu.example");
    ASSERT_TRUE(shown);
    // The spoken label shortens the link, while the text drawn and the text copied keep it whole.
    EXPECT_EQ(shown->property("text"), text);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
    Tap("OK");
    EXPECT_FALSE(phone->Shows("a link to"));
}

TEST_F(SystemDialogsTest, TheGalleryPicksAPictureOrNothing)
{
    const QString folder = SampleCatalogue() + "/bucket/HD/stories/fox";
    QStringList picked;
    const auto open = [&] { SystemDialogs().PickImage("Select a picture", [&](auto file) { picked << file; }); };

    open();
    Tap("Path of a picture or a folder");
    phone->Type(folder + "/Avatars");
    phone->Press(Qt::Key_Return);
    // Starts one folder too deep on purpose, so that going up is tested along with typing a path.
    Tap("Parent folder");
    // Qt reads the folder on a thread of its own.
    ASSERT_TRUE(QTest::qWaitFor([this] { return phone->Shows("cover.png"); }));
    Tap("cover.png");

    open();
    phone->Press(Qt::Key_Escape);
    // One entry for each opening: the picture's path with links resolved, then an empty string for
    // the picker closed with Escape.
    EXPECT_EQ(picked, (QStringList{QFileInfo(folder + "/cover.png").canonicalFilePath(), ""}));
}

TEST_F(SystemDialogsTest, TheAccountChooserTakesANewAccountAndOffersItAgain)
{
    QStringList names;
    // Looks the provider up at every call, so the second opening uses the one that is current
    // after the restart.
    const auto open = [&] {
        Services::Current().google->SignIn({}, [&](const auto& user) { names << ValueOf(user).displayName; });
    };

    open();
    Tap("Full name");
    phone->Type("Ann Lee");
    Tap("Continue");
    // A name alone signs nobody in; the chooser goes on to ask for the e-mail.
    EXPECT_TRUE(names.isEmpty());
    Tap("E-mail");
    phone->Type("ann@example.com");
    Tap("Continue");

    Restart();
    open();
    Tap("ann@example.com");
    EXPECT_EQ(names, (QStringList{"Ann Lee", "Ann Lee"}));
}

} // namespace Zintu::Test
