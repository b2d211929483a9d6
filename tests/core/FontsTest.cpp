#include "support/AppTest.h"

#include <QGlyphRun>
#include <QTextLayout>

namespace Zintu::Test {

using FontsTest = AppTest;

namespace {

/// The glyph runs of one line of text, as a text item lays it out: where the face lacks a letter, Qt takes it from
/// another installed font.
QList<QGlyphRun> Laid(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

/// The font that drew a run, or nothing where it drew boxes: glyph 0 of a font that lacks a letter, or a made-up
/// font of boxes, which has no tables, where none takes the script at all.
std::optional<QString> DrawnIn(const QGlyphRun& run)
{
    if (run.rawFont().fontTable("cmap").isEmpty() || run.glyphIndexes().contains(0))
        return std::nullopt;
    return run.rawFont().familyName();
}

} // namespace

TEST_F(FontsTest, EveryScriptDrawsInBothFacesInATextAndInAField)
{
    QQuickItem* column = phone->Show(R"(Column {
        Label {} Label { font.family: Theme.bookFamily } TextField {} TextField { font.family: Theme.bookFamily } })");
    const std::pair<const char*, QString> samples[] = {
        {"Chinese", "我喜欢這個故事"},           {"Japanese", "物語がすきです、カタカナ"},
        {"Korean", "이야기가 좋아요"},           {"Thai", "ชอบเรื่องนี้มาก"},
        {"Devanagari", "मुझे यह कहानी पसंद है"},     {"Arabic", "أحببت القصة"},
        {"Hebrew", "אהבתי את הסיפור"},           {"Greek", "Μου άρεσε η ιστορία"},
        {"Cyrillic", "Мне понравилась история"},
    };

    for (QQuickItem* item : column->childItems()) {
        const auto font = item->property("font").value<QFont>();
        const char* kind = item->inherits("QQuickTextInput") ? "a field" : "a text";
        SCOPED_TRACE(QString("%1 in %2").arg(kind, font.family()).toStdString());
        const QList<QGlyphRun> latin = Laid("A story", font);
        ASSERT_EQ(latin.size(), 1);
        EXPECT_EQ(DrawnIn(latin[0]), font.family()) << "The face itself is installed.";

        for (const auto& [script, text] : samples) {
            const QList<QGlyphRun> runs = Laid(text, font);
            EXPECT_FALSE(runs.isEmpty()) << script;
            for (const QGlyphRun& run : runs)
                EXPECT_TRUE(DrawnIn(run)) << script << " shows boxes";
        }
    }
}

} // namespace Zintu::Test
