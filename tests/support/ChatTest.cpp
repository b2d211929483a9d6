/*
 * Writes a small story straight into the backend, then drives the chat reader over it with taps at
 * fixed spots of the stage. The scenes and blocks that AddScene appends take their ids and indexes
 * from two counters, so a block's number is known before the reader opens. Open selects the story
 * through the global AppState fields, and the tapping helpers let the clock run on after each tap.
 */
#include "support/ChatTest.h"

#include "config/AppState.h"
#include "config/Config.h"

#include <QFile>

namespace Zintu::Test {

namespace {

QByteArray ShowcaseFile(const QString& catalogue, const QString& name)
{
    QFile file(catalogue + "/bucket/HD/stories/lighthouse/seasons/s1/episodes/e2/" + name);
    // EXPECT does not stop the test: if the file can't be opened, the failure is recorded and the
    // caller goes on with an empty array.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

void ChatTest::SetUp()
{
    AppTest::SetUp();
    Put(story, {{"name", "A Tale"}, {"categories", QStringList{"mystery"}}, {"views", 0}});
    Put(episode, {{"name", "The First"}, {"index", 1}});
    PutFile("HD/" + story + "/Avatars/style.txt", "Anna:FFCC00\n!Ben:3366CC");
    Preferences::Current().SetInt("showhud", 1);
}

// Block numbers run on from scene to scene. AddLines(3) called twice gives c0 with b0 to b2, and
// c1 with b3 to b5.
void ChatTest::AddScene(const DocumentList& blocks, DocumentMap scene)
{
    const QString path = episode + "/scenes/c" + QString::number(m_sceneCount);
    // Set after the caller's fields came in, so an "index" in `scene` is overwritten.
    scene["index"] = m_sceneCount++;
    Put(path, scene);
    for (const DocumentMap& fields : blocks) {
        DocumentMap block{{"index", m_blockCount}, {"text", QString("Line %1.").arg(m_blockCount)}};
        block.insert(fields);
        Put(path + "/blocks/b" + QString::number(m_blockCount++), block);
    }
}

QByteArray ChatTest::SampleSound()
{
    return ShowcaseFile(SampleCatalogue(), "Audio/thunder.mp3");
}

QByteArray ChatTest::SampleVideo()
{
    return ShowcaseFile(SampleCatalogue(), "Assets/full_lighthouse.mp4");
}

void ChatTest::Open(int blockIndex, double progress)
{
    // These ids must agree with the paths in `story` and `episode`.
    AppState::currentStoryID = "tale";
    AppState::currentSeasonID = "s";
    AppState::currentEpisodeID = "e";
    AppState::blockIndex = blockIndex;
    AppState::progress = progress;
    phone->Open(Config::Reading_Scene);
    // The wait grows with the starting block: 0.5 seconds for block 0, 1 second for block 100.
    phone->Wait(0.5 + blockIndex * 0.005);
}

void ChatTest::Next(int times)
{
    TapBeside(Stage::Current().height() - 100, times);
}

void ChatTest::Previous(int times)
{
    TapBeside(400, times);
}

void ChatTest::Leave()
{
    phone->TapAt({10, Stage::Current().height() / 2});
    phone->Wait(0.25);
    phone->Tap("Back");
    phone->Wait(0.25);
}

QList<int> ChatTest::InSight() const
{
    QList<int> positions;
    for (const auto& [position, view] : Reader().parentContainer->blocksList) {
        if (view->isVisible())
            positions.append(position);
    }
    return positions;
}

QString ChatTest::Mine(const QString& path)
{
    return "users/" + Config::UserID + '/' + path;
}

void ChatTest::TapBeside(qreal y, int times)
{
    for (int tap = 0; tap < times; ++tap) {
        phone->TapAt({10, y});
        phone->Wait(0.25);
    }
}

} // namespace Zintu::Test
