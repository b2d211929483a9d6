/*
 * Runs the parsers for text, links, catalogues and pictures over damaged copies of small inputs.
 * Feed takes a fresh copy each round, has Mutate change it one to five times and hands it to the
 * test's callback, which parses it and may check the result. The generator belongs to the fixture
 * and starts from a fixed seed, and GoogleTest makes a new fixture for each test, so a test meets
 * the same inputs on every run, whichever others run with it.
 */
#include "accounts/messaging/LinkTarget.h"
#include "config/Config.h"
#include "legacy/catalogue/Listing.h"
#include "legacy/catalogue/SavedCatalogue.h"
#include "legacy/reader/ChapterText.h"
#include "platform/desktop/Links.h"
#include "platform/embedded/Catalogue.h"
#include "platform/runtime/Decoding.h"
#include "platform/runtime/Markup.h"
#include "platform/services/Support.h"
#include "reader/chat/script/BlockParsers.h"
#include "reader/ebook/EbookText.h"
#include "reader/ebook/Markdown.h"
#include "reader/haptics/HapticPattern.h"
#include "support/DeviceTest.h"

#include <QRandomGenerator>

// Each parser is fed sound input with a few random cuts, copies and insertions. Most of these tests can fail only by
// a crash or an assertion, which the sanitizer build makes of any stray access. ZINTU_ROUNDS=20 runs twenty times as
// many rounds.
namespace Zintu::Test {

class MutatedInput : public DeviceTest {
protected:
    void Feed(const QByteArray& sound, const std::function<void(const QByteArray&)>& parse, int rounds = 1500)
    {
        // An unset variable reads as 0, which max turns into 1. A value of 20 makes 30000 rounds
        // of the usual 1500.
        rounds *= std::max(1, qEnvironmentVariableIntValue("ZINTU_ROUNDS"));
        // Stops at the first failure, so that the trace shows the one input that caused it.
        for (int round = 0; round < rounds && !HasFailure(); ++round) {
            QByteArray input = sound;
            for (int changes = 1 + m_random.bounded(5); changes > 0; --changes)
                Mutate(input);
            // Percent-encoding keeps line breaks and broken bytes readable in the trace; spaces
            // stay as they are.
            SCOPED_TRACE(input.toPercentEncoding(" ").toStdString());
            parse(input);
        }
    }

    static QByteArray SampleFile(const QString& path) { return ValueOf(ReadWholeFile(SampleCatalogue() + '/' + path)); }

private:
    void Mutate(QByteArray& input)
    {
        // Split at the spaces. Among the pieces are a number too large for 64 bits, one beyond the
        // range of a double, and a byte that is never valid in UTF-8.
        static const QByteArrayList pieces =
            QByteArray("< > << >> [ ] [-] ( ) ![]( @ # : , / .. ! + ++ % \" & \\ { } - "
                       "\n \n\n \r\n SCENE http 0 99999999999999999999 1e999 nan \xff 🐢 ש")
                .split(' ');
        // The added 1 allows a change at the very end, and keeps the range from being empty once
        // the input has been cut to nothing.
        const qsizetype at = m_random.bounded(input.size() + 1);
        const qsizetype length = m_random.bounded(qsizetype(12));
        switch (m_random.bounded(5)) {
        case 0:
            input.remove(at, length);
            break;
        case 1:
            input.insert(at, input.mid(m_random.bounded(input.size() + 1), length));
            break;
        case 2:
            input.truncate(at);
            break;
        // Takes both 3 and 4, so two changes in five insert a piece.
        default:
            input.insert(at, pieces[m_random.bounded(pieces.size())]);
        }
    }

    QRandomGenerator m_random{1};
};

TEST_F(MutatedInput, MarkupNeverYieldsAnotherTagThanItsOwn)
{
    static const QRegularExpression ownTags(R"(<span style="[\w:;#-]*">|</span>|<br>)");
    // The callback takes a QString, so the bytes are decoded as UTF-8 on the way and broken ones
    // arrive as replacement characters.
    Feed("[ff8800]a[-] [b]b[/b][n]<size=40><color=#123>c</color><img src=\"x\">", [](const QString& text) {
        // With the converter's own tags taken out, any "<" that is left would have come through
        // from the input unescaped.
        EXPECT_FALSE(Markup::ToHtml(Config::ApplyDecoration(text)).remove(ownTags).contains('<'));
        EXPECT_EQ(Markup::ToPlainText(Markup::Escape(text)), text);
    });
}

TEST_F(MutatedInput, StyleFilesScriptsAndChapters)
{
    // The lookup also runs when the damage has removed or renamed Ben.
    Feed("Anna:FF8800\r\n!Ben:3366CC\n", [](const QString& text) { Cast::Parse(text).ColorOf("Ben"); });

    // This cast stays sound, so only the script is damaged. Both the current and the legacy parser
    // get the same text.
    const Cast cast = Cast::Parse("!Ben:3366CC");
    Feed("TITLE: T\nEPISODE: 1\n\nSCENE a.png <<m.mp3>>\n+b.png\n@Ben#sad: Hi <s.mp3>\n++c.gif\n\nThe end.",
         [&cast](const QString& text) {
             ParseScript(text, cast);
             Legacy::ChapterText::Parse(text);
         });
}

TEST_F(MutatedInput, HapticPatternsHaveSoundDelays)
{
    Feed("2,100,h,250.5,l,0", [](const QString& text) {
        // The pieces include nan and 1e999, which must not end up as a delay.
        for (const HapticPattern::Step& step : HapticPattern::Parse(text).steps)
            EXPECT_TRUE(std::isfinite(step.seconds));
    });
}

TEST_F(MutatedInput, EbookTextFetchesOnlyWebAddresses)
{
    Feed("# T\n> *q*\n\n1. a\n   - **b**\n---\n![](http://a/b.png) [l](x) <b>h</b> ![a](file:///c)",
         [](const QString& text) {
             for (const EbookParagraph& paragraph : SplitEbookText(text)) {
                 // The sound text already has a picture with a file address, so this is tested
                 // even where the damage misses it.
                 EXPECT_TRUE(!paragraph.IsPicture() || paragraph.imageURL.startsWith("http"));
                 ReadMarkdown(paragraph.markdownText);
             }
         });
}

TEST_F(MutatedInput, TheListingAndItsKeys)
{
    Feed("<ListBucketResult><IsTruncated>true</IsTruncated><Contents><Key>Live/a.png</Key><Generation>1</Generation>"
         "<ETag>\"t\"</ETag></Contents></ListBucketResult>",
         Legacy::ParseListing);
    Feed("Live/Books/01 Book/02 Chapter/Assets/a.png", [](const QString& key) {
        Legacy::Data data;
        data.AddFile("Live", key, "1", key);
        data.ApplyOrder(key);
        Legacy::RemoveDigitsFromStart(key);
        // Whatever the damaged key has put into the data must survive being written and read back.
        EXPECT_EQ(Legacy::FromJson(Legacy::ToJson(data)), data);
        // A key with a ".." segment could lead out of its folder, so it must not count as valid.
        EXPECT_FALSE(Legacy::isValidFile(key) && key.split('/').contains(".."));
    });
}

TEST_F(MutatedInput, Links)
{
    const auto parse = [](const QString& text) {
        // Damage often leaves no link at all. What still parses goes through both ways of finding
        // a target.
        if (const auto link = ParseLink(text)) {
            LinkTarget::FromParameters(link->data);
            LinkTarget::FromPath(link->data["path"].toString());
        }
    };
    Feed("zintu://open/story/a/season/b/episode/c", parse);
    Feed(MakeInviteLink("zntu", {{"story", "a"}, {"shared_by", "b"}}).toUtf8() + "?af_dp=zintu://", parse);
}

TEST_F(MutatedInput, ACatalogueIsReadOrRefusedWithItsFile)
{
    Feed(R"({"a/b": {"n": 1.5, "t": {"$time": "2026-01-31T12:00:00Z"}, "l": [1, {"m": null}]}})",
         [this](const QByteArray& json) {
             TempFile("catalogue/documents/some.json", json);
             const Result<Catalogue> read = ReadCatalogue(TempPath("catalogue"));
             // Either outcome will do, but a refusal must name the damaged file, so that its
             // author can find it.
             EXPECT_TRUE(read.Ok() || read.Failure().message.contains("some.json"));
         });
}

TEST_F(MutatedInput, Pictures)
{
    // The sample must have at least 2000 bytes, as first() requires. Only its beginning is used,
    // for 100 rounds instead of 1500.
    Feed(SampleFile("bucket/HD/stories/lighthouse/name.png").first(2000), DecodePicture, 100);
}

} // namespace Zintu::Test
