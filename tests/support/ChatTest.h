#pragma once

#include "reader/chat/ReadingScreen.h"
#include "support/AppTest.h"

namespace Zintu::Test {

/// A test of the chat reader, on a story of one episode that the test writes. Block k has the id "bk", and unless
/// the test says otherwise it is narration that reads "Line k.". Ben is the main character.
class ChatTest : public AppTest {
protected:
    static inline const QString story = "stories/tale";
    static inline const QString episode = story + "/seasons/s/episodes/e";

    void SetUp() override;

    void AddScene(const DocumentList& blocks, DocumentMap scene = {});
    void AddLines(int count, const DocumentMap& scene = {}) { AddScene(DocumentList(count), scene); }
    /// `name` is relative to the episode's folder.
    void AddFile(const QString& name, const QByteArray& content) { PutFile("HD/" + episode + '/' + name, content); }
    static QByteArray SampleSound();
    static QByteArray SampleVideo();

    /// Opens the episode as a screen does, and waits until it takes taps.
    void Open(int blockIndex = 0, double progress = 0);
    ReadingScreen& Reader() const { return *ReadingScreen::Instance(); }
    /// Taps beside the bubbles, and waits for them to come to rest.
    void Next(int times = 1);
    void Previous(int times = 1);
    void Leave();

    /// The positions of the blocks that are in sight.
    QList<int> InSight() const;
    static QString Mine(const QString& path);

private:
    void TapBeside(qreal y, int times);

    int m_sceneCount = 0;
    int m_blockCount = 0;
};

} // namespace Zintu::Test
