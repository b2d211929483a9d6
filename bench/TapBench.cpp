#include "Figures.h"
#include "support/ChatTest.h"
#include "support/Pictures.h"

#include <QTest>

#include <ctime>

namespace Zintu::Test {

namespace {

constexpr int earlyBlock = 20;
constexpr int lateBlock = 2000;
// Taps on either side of those two: a screen's worth, so that one slow tap, or a costly place on a screen, decides
// nothing.
constexpr int neighbours = 20;
constexpr int blockCount = 2040;
// The machine's other work shifts a pass's costs by a third either way, over seconds; the middle of three passes
// stands.
constexpr int passes = 3;

/// The processor time of this thread, which other programs on the machine do not add to.
double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double Percentile(QList<double> values, double share)
{
    std::ranges::sort(values);
    return values[qsizetype(double(values.size()) * share)];
}

/// Taps through a long episode with avatars, backgrounds, music and sounds.
class TapBench : public ChatTest {
protected:
    void Measure(const QString& title, int blocksPerScreen)
    {
        Write(blocksPerScreen);
        QList<double> costs;
        QList<double> growths;
        for (int pass = 0; pass < passes; ++pass) {
            const QList<double> reading = TapThrough();
            if (reading.isEmpty())
                return;
            const auto around = [&](int block) {
                return Percentile(reading.sliced(block - neighbours + 1, 2 * neighbours), 0.5);
            };
            costs += reading;
            growths.append(around(lateBlock) / around(earlyBlock));
        }
        Report(title + ": median", Percentile(costs, 0.5), "ms", 4);
        Report(title + ": 99th percentile", Percentile(costs, 0.99), "ms", 16);
        Report(title + ": block 2000 against block 20", Percentile(growths, 0.5), "times", 1.5);
    }

private:
    /// The cost of each tap of one reading from the first block to the last, by the block that it reveals.
    QList<double> TapThrough()
    {
        Open();
        QList<double> costs{0};
        while (costs.size() < blockCount) {
            costs.append(TimeTap());
            phone->Wait(0.25);
        }
        EXPECT_EQ(Reader().c, blockCount);
        return HasFailure() ? QList<double>() : costs;
    }

    void Write(int blocksPerScreen)
    {
        for (const char* name : {"Anna", "Ben"}) {
            PutFile("HD/" + story + "/Avatars/" + name + ".png", Png(Qt::red, {256, 256}));
            AddFile(QString("Assets/") + name + ".png", Png(Qt::darkBlue, {810, 1756}));
        }
        AddFile("Audio/tune_loop.mp3", SampleSound());
        AddFile("Audio/boom.mp3", SampleSound());

        const QStringList speakers{"Anna", "Ben", "", "Ben", "Ben"};
        for (int screen = 0; screen < blockCount / blocksPerScreen; ++screen) {
            DocumentList blocks;
            for (int index = 0; index < blocksPerScreen; ++index) {
                const QString& speaker = speakers[index % speakers.size()];
                blocks.append({{"character", speaker},
                               {"avatar", speaker.isEmpty() ? speaker : speaker + ".png"},
                               {"block_audio", index % 10 == 5 ? "boom.mp3" : ""},
                               {"text", "A message of [b]some length[/b], which takes three lines of its bubble."}});
            }
            AddScene(blocks, {{"bg_image", speakers[screen % 2] + ".png"}, {"scene_audio", "tune_loop.mp3"}});
        }
    }

    /// In milliseconds, from the press until the next frame is handed over for drawing, which is no longer the main
    /// thread's work.
    double TimeTap()
    {
        QQuickWindow& window = phone->Window();
        double end = std::numeric_limits<double>::infinity();
        const QObject listener;
        QObject::connect(&window, &QQuickWindow::afterSynchronizing, &listener, [&] { end = ThreadMilliseconds(); });

        const double start = ThreadMilliseconds();
        QTest::mouseClick(&window, Qt::LeftButton, {}, {window.width() / 2, window.height() - 20});
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &frame);
        return end - start;
    }
};

} // namespace

TEST_F(TapBench, OnOneLongScreen)
{
    Measure("Tap, one screen of 2040 blocks", blockCount);
}

TEST_F(TapBench, OnManyScreens)
{
    Measure("Tap, 102 screens of 20 blocks", 20);
}

} // namespace Zintu::Test
