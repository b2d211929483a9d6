#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>

namespace Zintu {

/// Lets a screen's QML move a screen reader to what it has just brought to hear, as C++ does by
/// `ScreenReader::MoveInto`: a screen that opens, an error that shows, a picture that changed.
class Telling : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Moves a screen reader to the first node of `area` once that has come in, if one is listening.
    Q_INVOKABLE static void MoveInto(QQuickItem* area);
    /// Moves a screen reader to the title of the panel that `screen` shows, past its way back: the `titleItem` of its
    /// first shown child that has one. Into the screen when none has.
    static void MoveToTitle(QQuickItem* screen);
};

} // namespace Zintu
