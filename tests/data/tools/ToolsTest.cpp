/*
 * Drives the tools scene as a user would and checks what it shows and saves. The export is tested
 * once on reading done through the app and once on rows filled in by hand, where the exact text of
 * the file can be foretold. The document viewer is tested for what it prints and what it
 * withholds.
 */
#include "data/tools/DocumentData.h"
#include "data/tools/ExportData.h"
#include "reader/chat/ReadingScreen.h"
#include "support/AppTest.h"

#include <QFile>

namespace Zintu::Test {

using testing::HasSubstr;

class ToolsTest : public SampleTest {
protected:
    ExportData* OpenTools()
    {
        phone->Open("ToolsScene");
        phone->Wait(0.5);
        return phone->Find<ExportData>();
    }

    // A file that cannot be opened reads as empty, so a missing export fails the comparison
    // instead of stopping the run.
    static std::string Content(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
};

TEST_F(ToolsTest, TheExportCountsWhatAUserHasReadInTheSample)
{
    const QString reader = SignUp().uid;
    Put("users/" + reader + "/stories/lighthouse/seasons/s1/episodes/e1", {{"progress", 1}});
    Restart();
    phone->Open("OlderMenuScene");
    phone->Wait(1);
    phone->Tap("Explore");
    phone->Wait(1);
    phone->Tap("Continue");
    phone->Wait(3);
    // The steps below use the reader's instance, so the test ends here if "Continue" led
    // elsewhere.
    ASSERT_EQ(phone->SceneName(), "ReadingScene");
    for (int tap = 0; tap < 3; ++tap) {
        phone->TapAt({10, Stage::Current().height() - 100});
        phone->Wait(0.5);
    }
    ReadingScreen::Instance()->Back();
    phone->Wait(2);

    Restart();
    const ExportData* tool = OpenTools();
    phone->Tap("Count");
    EXPECT_TRUE(phone->Shows("2 started, 1 finished"));
    phone->Tap("Save");
    // A finished episode counts as started too: e1 gives 1 and 1, e2 gives 1 and 0. The second e1
    // belongs to another season and must stay at 0, though its id is the same.
    EXPECT_THAT(Content(tool->path), HasSubstr(R"({"name":"Skerrow Light","id":"lighthouse","episodes":[)"
                                               R"({"id":"e1","name":"The Twelfth Lighthouse","start":1,"complete":1},)"
                                               R"({"id":"e2","name":"Nine Minutes","start":1,"complete":0},)"
                                               R"({"id":"e1","name":"What Morag Heard","start":0,"complete":0},)"));
}

TEST_F(ToolsTest, EverySaveAddsALineAndEveryMatchingRowCounts)
{
    ExportData* tool = OpenTools();
    const ExportData::Story twice{"A \"tale\"", "t", {{"e1", "One"}, {"e2", "Two"}}};
    tool->d.stories = {twice, twice};
    // Progress "1" adds to start and complete, "0.5" to start alone, so e1 ends at 2 and 1 in both
    // copies of the story. The id "other" matches no row and changes nothing.
    tool->UpdateData("t", "e1", "1");
    tool->UpdateData("t", "e1", "0.5");
    tool->UpdateData("other", "e2", "1");
    tool->SaveFile();
    tool->SaveFile();

    const std::string row = R"({"name":"A \"tale\"","id":"t","episodes":[)"
                            R"({"id":"e1","name":"One","start":2,"complete":1},)"
                            R"({"id":"e2","name":"Two","start":0,"complete":0}]})";
    const std::string line = R"({"stories":[)" + row + ',' + row + "]}\n";
    EXPECT_EQ(Content(tool->path), line + line);

    // The folder does not exist, so this save fails. A total of one alert also shows that the two
    // saves before raised none.
    tool->path = TempPath("no/such/folder.txt");
    tool->SaveFile();
    EXPECT_EQ(Alerts().size(), 1);
}

TEST_F(ToolsTest, TheViewerPrintsADocumentButNoPushToken)
{
    Put("users/ann", {{"first_name", "Ann"}, {"token", "secret"}});
    OpenTools();
    phone->Find<DocumentData>()->path = "users/ann";
    phone->Tap("Check");
    EXPECT_TRUE(phone->Shows("{first_name : Ann, id : ann, token : (hidden)}"));
}

} // namespace Zintu::Test
