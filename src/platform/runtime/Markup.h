#pragma once

#include <QObject>
#include <QQmlEngine>

namespace Zintu {

/// The app's rich text: `<b>`, `<i>`, `<color=#…>`, `<size=…>` and `<br>`. All else in it is shown as it stands.
class Markup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Makes what a user wrote safe to join with markup.
    static QString Escape(QString text);

    /// HTML for Qt's text engine, which keeps blanks and line feeds and can refer to nothing outside.
    Q_INVOKABLE static QString ToHtml(const QString& markup);
    /// The words alone, as a screen reader says them.
    Q_INVOKABLE static QString ToPlainText(const QString& markup);
};

} // namespace Zintu
