/*
 * Checks reactions to single lines of a chat episode: which one stands for a block, how a choice
 * in the menu is stored, changed and removed, and which blocks get a pin on the progress bar.
 * Reactions are documents under their block, and a guest's also has a reference under the reader's
 * own path, so the two must appear and vanish together. Other users' reactions are stored before
 * the episode opens, and the reader's own are made through the menu. Late and failing requests
 * then check that the pins return to what is stored.
 */
#include "config/AppState.h"
#include "config/Config.h"
#include "reader/chat/progress/BarPin.h"
#include "support/ChatTest.h"

namespace Zintu::Test {

using namespace testing;

TEST(ReactionChoice, IsTheMostGivenNameOfItsKindAndOfEqualsTheGreatest)
{
    const auto by = [](const QString& type, const QString& name) {
        return DocumentMap{{"user_type", type}, {"reaction", name}};
    };
    // In the second row each name was given once, and like wins as the last in alphabetical order.
    // In the third an admin and a creator count as one group, where nice beats heart in the same
    // way, while the user's like is counted apart. A reaction without a user type belongs to
    // neither group.
    const std::tuple<DocumentList, QString, QString> cases[] = {
        {{by("user", "like"), by("user", "heart"), by("user", "heart")}, "", "heart"},
        {{by("user", "heart"), by("user", "like"), by("user", "laugh")}, "", "like"},
        {{by("admin", "heart"), by("creator", "nice"), by("user", "like")}, "nice", "like"},
        {{DocumentMap{{"reaction", "like"}}}, "", ""},
    };
    for (const auto& [list, ofStaff, ofUsers] : cases) {
        const Block block{.reactionsList = list};
        EXPECT_EQ(block.AdminOrCreatorBestReaction(), ofStaff);
        EXPECT_EQ(block.GetUserBestReaction(), ofUsers);
    }
}

class Reactions : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        AddLines(6);
    }

    static QString Of(int block, const QString& collection = "reactions")
    {
        return episode + QString("/scenes/c0/blocks/b%1/").arg(block) + collection;
    }

    // The document's ID is the user's, so a second reaction by the same user to a block replaces
    // the first.
    void Give(int block, const QString& name, const QString& user, const QString& type = "user")
    {
        Put(Of(block) + '/' + user,
            {{"user_id", user}, {"reaction", name}, {"user_type", type}, {"time", clock.Now()}});
    }

    // The wait lets the menu arm itself. A choice made sooner is not stored until the menu closes,
    // which has a test of its own.
    void OpenMenu(int block)
    {
        phone->Hold(QString("Line %1.").arg(block));
        phone->Wait(0.6);
    }

    // The name can be any label in the menu, so tests also pass Close or the comment button.
    void React(int block, const QString& name)
    {
        OpenMenu(block);
        phone->Tap(name);
    }

    QStringList Stored(int block)
    {
        QStringList names;
        for (const Document& reaction : List(Of(block)))
            names.append(reaction.fields["reaction"].toString());
        return names;
    }

    /// The bar's pins, such as "2 heart". Those of the bubbles in sight must agree.
    QStringList Pins()
    {
        const ScriptReader& script = *Reader().scriptReader;
        QStringList pins;
        for (int i = 0; i < script.BlockCount(); ++i) {
            // A block without a pin has none here and counts as an empty icon, so its bubble must
            // show no icon either.
            const BarPin* pin = script.blocksList[i].progressBarPin;
            const QString icon = pin ? pin->icon.value() : QString();
            // Looks the name up by its icon, which gives the right one as long as no two reactions
            // share an icon.
            if (pin)
                pins.append(QString::number(i) + ' ' + script.reactions.value().key(icon));
            if (InSight().contains(i)) {
                EXPECT_EQ(Reader().parentContainer->View(i).pinIcon.value(), icon) << "on block " << i;
            }
        }
        return pins;
    }
};

TEST_F(Reactions, StaffPinsAndTheUsersBestBlockShowWhateverIsLateOrFails)
{
    Give(0, "nice", "boss", "admin");
    Give(1, "like", "a");
    for (const char* user : {"a", "b", "c"})
        Give(0, "heart", user);
    for (const char* user : {"a", "b"}) {
        Give(2, "laugh", user);
        Give(3, "heart", user);
    }
    faults.Delay(0.2, Op::Query, Of(2));
    faults.Fail(Op::Query, Of(5));
    Open(4);
    // Block 0 shows the admin's choice although three users gave a heart. Blocks 2 and 3 have two
    // equal user reactions each, and the earlier one gets the pin even though its answer comes
    // late. The failed query for block 5 spoils nothing.
    EXPECT_THAT(Pins(), ElementsAre("0 nice", "2 laugh"));

    React(3, "heart");
    // The reader's heart is the third on block 3, which now beats the two on block 2 and takes
    // over the users' pin.
    EXPECT_THAT(Pins(), ElementsAre("0 nice", "3 heart"));
}

TEST_F(Reactions, AGuestReactsChangesAndRemoves)
{
    Open();
    React(0, "heart");
    ASSERT_THAT(Stored(0), ElementsAre("heart"));
    const Document added = List(Of(0)).first();
    EXPECT_EQ(added.fields["user_id"], Config::UserID);
    EXPECT_EQ(added.fields["user_type"], "user");
    // The reference has the same ID as the reaction and holds its full path, so one can be found
    // from the other.
    EXPECT_EQ(Read(Mine("reactions/" + added.id))["reaction"], Of(0) + '/' + added.id);
    EXPECT_THAT(Pins(), ElementsAre("0 heart"));

    React(0, "like");
    EXPECT_THAT(Stored(0), ElementsAre("like"));
    // Read by the ID of the first reaction: a change rewrites that document and adds no further
    // fields.
    EXPECT_THAT(Read(Of(0) + '/' + added.id).keys(), ElementsAre("reaction", "time", "user_id", "user_type"));
    EXPECT_THAT(Pins(), ElementsAre("0 like"));

    // Forgets the writes of the two reactions above, so that those found next can only come from
    // closing the menu.
    faults.ForgetRequests();
    React(0, "Close");
    EXPECT_THAT(faults.Targets(Op::Writes), IsEmpty());

    // Choosing the name that is already stored takes the reaction away, together with its
    // reference.
    React(0, "like");
    EXPECT_THAT(Stored(0), IsEmpty());
    EXPECT_THAT(List(Mine("reactions")), IsEmpty());
    EXPECT_THAT(Pins(), IsEmpty());
    // None of the taps in the menus moved the story on.
    EXPECT_EQ(Reader().c, 1);
}

TEST_F(Reactions, ACreatorsReactionIsPinnedBesideTheUsersBest)
{
    Give(0, "like", "a");
    Open(2);
    AppState::IsLoggedIn = true;
    Config::SetUserType("creator");
    React(1, "nice");
    React(1, "laugh");
    // The creator's change from nice to laugh moves their pin along, and the user's like on the
    // other block keeps its own.
    EXPECT_THAT(Pins(), ElementsAre("0 like", "1 laugh"));
    // A creator's reaction leaves no reference under their own path, unlike a guest's.
    EXPECT_THAT(List(Mine("reactions")), IsEmpty());
}

TEST_F(Reactions, AChoiceBeforeTheMenuIsArmedCountsWhenItCloses)
{
    Open();
    const BlockViewer& bubble = Reader().parentContainer->View(0);
    // The menu is open after this but not yet armed, so the tap on laugh is remembered and not
    // carried out.
    phone->Hold("Line 0.", 0.55);
    phone->Wait(0.25);
    EXPECT_EQ(bubble.opacity(), 0); // Its copy in the menu stands in for it.
    phone->Tap("laugh");
    EXPECT_THAT(Stored(0), IsEmpty());
    phone->Tap("Share");
    EXPECT_THAT(Stored(0), ElementsAre("laugh"));
    EXPECT_EQ(bubble.opacity(), 1);
}

TEST_F(Reactions, WritesThatFailGoBackToWhatIsStored)
{
    // The reader's own stored reaction and its reference, which share an ID as they would after a
    // real choice.
    Give(0, "heart", Config::UserID);
    Put(Mine("reactions/" + Config::UserID));
    Open(2);
    // Writes under the reader's own path still succeed, so the check of the references below shows
    // that they follow the failed half.
    faults.Fail(Op::Writes, "stories/*");
    QStringList told;
    // Each round starts from the heart again because the one before went back. So like is a
    // change, heart repeats the stored name and is a removal, and nice on block 1 is a new
    // reaction.
    for (const auto& [block, name, undone] :
         {std::tuple{0, "like", "changed"}, {0, "heart", "removed"}, {1, "nice", "saved"}}) {
        React(block, name);
        EXPECT_THAT(Pins(), ElementsAre("0 heart")) << name;
        told.append(QString("Failed: Your reaction could not be %1. Please try again.").arg(undone));
        EXPECT_EQ(Alerts(), told);
        SystemDialogs().Dismiss();
    }
    EXPECT_THAT(List(Mine("reactions")), SizeIs(1));

    // Two changes are under way when the first fails: the reader is told once, when the reaction goes back.
    BlockViewer& view = Reader().parentContainer->View(0);
    // Called directly, with no menu or wait between, so that the second change starts before the
    // first has failed.
    view.UpdateReactionEvent("like", Config::UserID);
    view.UpdateReactionEvent("nice", Config::UserID);
    phone->Wait(0.25);
    EXPECT_THAT(Pins(), ElementsAre("0 heart"));
    // Three alerts come from the rounds above, so the two changes added just one.
    EXPECT_THAT(Alerts(), SizeIs(4));
}

TEST_F(Reactions, ASecondChoiceWhileTheFirstIsOnItsWayLeavesOneReaction)
{
    Open();
    // The first reaction is not stored yet when the second is chosen. Adding another document for
    // it would leave two after the release.
    faults.Hold(Op::Add, Of(0));
    React(0, "heart");
    React(0, "laugh");
    faults.Release();
    EXPECT_THAT(Stored(0), ElementsAre("laugh"));
    EXPECT_THAT(Pins(), ElementsAre("0 laugh"));
}

TEST_F(Reactions, TheMenuCountsAndOpensItsOwnBlocksComments)
{
    for (const QString text : {"Oh no", "Oh yes"})
        Put(Of(0, "comments/") + text, {{"text", text}, {"user_id", "a"}, {"time", clock.Now()}});
    SignUp();
    AppState::IsLoggedIn = true;
    Open(2);

    // The count for block 0 is held until the menu is open on block 1. When it arrives it belongs
    // to a menu that is gone and must not show in the new one.
    faults.Hold(Op::Query, Of(0, "comments"));
    React(0, "Close");
    OpenMenu(1);
    faults.Release();
    EXPECT_FALSE(phone->Shows("comments)"));
    phone->Tap("Comment");
    EXPECT_FALSE(phone->Shows("Oh no"));
    phone->Tap("Write a comment");
    phone->Type("Well");
    phone->Tap("Send");
    EXPECT_THAT(List(Of(1, "comments")), SizeIs(1));
    phone->Tap("Back");
    EXPECT_FALSE(Reader().blockActions->isVisible());

    React(0, "Comment (2 comments)");
    EXPECT_TRUE(phone->Shows("Oh no"));
}

} // namespace Zintu::Test
