/*
 * Checks the fault injection itself: which requests a rule picks, when held or delayed answers
 * arrive, and whether a shuffled order can be repeated. Write() sends one document a letter, so
 * the string `answers` records both outcome and order.
 */
#include "support/DeviceTest.h"

namespace Zintu::Test {

class FaultsTest : public DeviceTest {
protected:
    /// Writes a document for each letter. An answer adds its letter to `answers`, or "!" for a failure.
    void Write(const QString& letters)
    {
        for (const QChar letter : letters) {
            Services::Current().documents->Set(QString("a/") + letter, {}, [this, letter](const Result<>& written) {
                answers += written.Ok() ? letter : '!';
            });
            Settle();
        }
    }

    QString answers;
};

TEST_F(FaultsTest, AChosenRequestFailsWithoutReachingTheBackend)
{
    faults.Fail(Op::Reads);
    // Lets one matching write pass and fails the next, so x works, y fails and z works again.
    faults.Fail(Op::Writes, "a/*").After(1).Times(1);
    Write("xyz");

    EXPECT_EQ(answers, "x!z");
    EXPECT_FALSE(Exists("a/y"));
    EXPECT_EQ(faults.Targets(), (QStringList{"a/x", "a/y", "a/z"}));
}

TEST_F(FaultsTest, AnswersWaitForTheClockOrForTheirRelease)
{
    faults.Hold();
    faults.Delay(2, Op::Set, "a/z");
    Write("xyz");
    // The write is already stored while its answer is still held back.
    EXPECT_TRUE(Exists("a/x"));

    clock.Advance(1.9);
    EXPECT_EQ(answers, "");
    clock.Advance(0.1);
    faults.Release(Faults::Order::Reversed);
    EXPECT_EQ(answers, "zyx");
}

TEST_F(FaultsTest, ASeedReplaysItsOrder)
{
    // Starts from an empty record, so that two runs can be compared.
    const auto order = [this](quint32 seed) {
        answers.clear();
        faults.Shuffle(seed);
        Write("abcdefgh");
        clock.Advance(1);
        return answers;
    };
    EXPECT_EQ(order(1), order(1));
    EXPECT_NE(order(1), order(2));
}

} // namespace Zintu::Test
