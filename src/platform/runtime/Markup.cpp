#include "platform/runtime/Markup.h"

#include <QColor>
#include <QRegularExpression>

namespace Zintu {

namespace {

// Stands for a "<" that opens no tag. Unicode reserves this code for such use inside a program.
constexpr QChar literalBracket(0xFDD0);
constexpr int largestSize = 400;

/// Hands the texts and the tags of some markup to the two functions, in order.
template <typename OnText, typename OnTag>
void Scan(const QString& markup, OnText onText, OnTag onTag)
{
    static const QRegularExpression tag("<(?:/?[bi]|br|/color|/size|color=#(?:[0-9a-fA-F]{3,4}){1,2}|size=\\d{1,4})>");

    qsizetype position = 0;
    const auto textUpTo = [&](qsizetype end) {
        onText(markup.sliced(position, end - position).replace(literalBracket, '<'));
    };
    for (const QRegularExpressionMatch& match : tag.globalMatch(markup)) {
        textUpTo(match.capturedStart());
        onTag(match.captured().sliced(1).chopped(1));
        position = match.capturedEnd();
    }
    textUpTo(markup.size());
}

/// The tags in force. Each kind nests on its own, so tags that overlap or never close still read well.
class Style {
public:
    void Apply(const QString& tag)
    {
        if (!tag.startsWith('/'))
            m_open[tag.section('=', 0, 0)].append(Declaration(tag));
        else if (QStringList& open = m_open[tag.sliced(1)]; !open.isEmpty())
            open.removeLast();
    }

    QString Css() const
    {
        QString css = "white-space:pre-wrap";
        for (const QStringList& open : m_open) {
            if (!open.isEmpty())
                css += ';' + open.last();
        }
        return css;
    }

private:
    static QString Declaration(const QString& tag)
    {
        const QString value = tag.section('=', 1);
        if (tag.startsWith("color")) // The last digit of four, or two of eight, is an opacity, which we leave out.
            return "color:" + value.left(value.size() <= 5 ? 4 : 7);
        if (tag.startsWith("size"))
            return QString("font-size:%1px").arg(std::clamp(value.toInt(), 1, largestSize));
        return tag == "b" ? "font-weight:700" : "font-style:italic";
    }

    QMap<QString, QStringList> m_open;
};

} // namespace

QString Markup::Escape(QString text)
{
    return text.replace('<', literalBracket);
}

QString Markup::ToHtml(const QString& markup)
{
    QString html;
    Style style;
    const auto addText = [&](const QString& text) {
        if (!text.isEmpty())
            html += "<span style=\"" + style.Css() + "\">" + text.toHtmlEscaped().replace('\n', "<br>") + "</span>";
    };
    Scan(markup, addText, [&](const QString& tag) { tag == "br" ? addText("\n") : style.Apply(tag); });
    return html;
}

QString Markup::ToPlainText(const QString& markup)
{
    QString plain;
    Scan(
        markup, [&](const QString& text) { plain += text; },
        [&](const QString& tag) { plain += tag == "br" ? "\n" : ""; });
    return plain;
}

} // namespace Zintu
