/*
 * Turns markup into HTML and plain text and checks that the few known tags take effect while all
 * else shows as typed. The HTML is loaded into a text document, so the result is judged as Qt
 * would show it.
 */
#include "platform/runtime/Markup.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace Zintu::Test {

TEST(Markup, ShowsAllButItsOwnTagsAsTyped)
{
    // A closing tag with nothing to close vanishes, as in the fourth case, whose damaged colour
    // tag stays as text.
    const std::pair<QString, QString> cases[] = {
        {"<b>bold</b> <i>and</i> <color=#ff0000>red</color><br><size=80>big</size>", "bold and red\nbig"},
        {" two  blanks\n\nand lines", " two  blanks\n\nand lines"},
        {"<img src=\"http://127.0.0.1:9/x\"> &amp; 1 < 2", "<img src=\"http://127.0.0.1:9/x\"> &amp; 1 < 2"},
        {"<color=red\">x</b>", "<color=red\">x"},
        {"<b>" + Markup::Escape("<i>typed</b>") + "</b>", "<i>typed</b>"},
    };
    for (const auto& [markup, shown] : cases) {
        QTextDocument document;
        document.setHtml(Markup::ToHtml(markup));
        EXPECT_EQ(document.toPlainText(), shown);
        EXPECT_EQ(Markup::ToPlainText(markup), shown);
    }
}

TEST(Markup, StylesMayOverlap)
{
    QTextDocument document;
    document.setHtml(Markup::ToHtml("<b>a<color=#ff8800ff><size=70>b</b>c</color></size>d"));
    const auto formatOf = [&document](int position) {
        QTextCursor cursor(&document);
        // A cursor reports the format of the character before it, so the one at index 1 is read
        // from position 2.
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    };

    EXPECT_TRUE(formatOf(1).font().bold());
    EXPECT_FALSE(formatOf(2).font().bold());
    EXPECT_EQ(formatOf(2).foreground().color().name(), "#ff8800");
    EXPECT_EQ(formatOf(2).font().pixelSize(), 70);
    // In "abcd", the colour covers b and c. It ends before the size does, though it was opened
    // first.
    EXPECT_FALSE(formatOf(3).hasProperty(QTextFormat::ForegroundBrush));
}

} // namespace Zintu::Test
