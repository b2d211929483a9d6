#pragma once

#include "app/Application.h"
#include "platform/runtime/Stage.h"
#include "support/TestClock.h"

namespace Zintu::Test {

/// The running app, used as a person would: by what is on screen, with taps, drags and keys.
/// Every action ends with the answers in and the screen laid out. Only `Wait` and `Hold` let time pass.
class Phone {
public:
    explicit Phone(TestClock& clock);

    /// Loads a scene by its name.
    void Open(const QString& scene);
    /// Shows some QML as the scene, with QtQuick and every module of ours imported. Returns its root.
    QQuickItem* Show(const QByteArray& qml);

    QString SceneName() const { return Stage::Current().sceneName; }
    template <typename T>
    T* Find() const
    {
        return Stage::Current().Find<T>();
    }

    void Wait(double seconds);

    /// The accessible names of all that is shown, in drawing order; also of what is scrolled out of view or covered.
    QStringList Labels();
    /// Whether some label holds this text.
    bool Shows(const QString& text) { return Labelled(text) != nullptr; }
    /// The item with this label, if any. An exact match wins, then the last drawn.
    QQuickItem* Labelled(const QString& text);
    /// What is said after the name of the item with this label, as a dialog's title says its message.
    QString DescriptionOf(const QString& label);

    // These scroll the label into view first, and fail the test when there is none.
    void Tap(const QString& label);
    void Hold(const QString& label, double seconds = 1);

    // Points are in units of the canvas.
    void TapAt(QPointF point);
    void HoldAt(QPointF point, double seconds = 1);
    void Drag(QPointF from, QPointF to);
    void Type(const QString& text);
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    QImage Screenshot() { return m_app.Window().grabWindow(); }
    QQuickWindow& Window() { return m_app.Window(); }

private:
    void Draw();
    std::optional<QPoint> Reach(const QString& label);

    TestClock& m_clock;
    Application m_app;
};

} // namespace Zintu::Test
