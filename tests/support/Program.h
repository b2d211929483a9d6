#pragma once

#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QRgb>
#include <QTemporaryDir>

#include <span>

namespace Zintu::Test {

/// One of our built programs, run from outside in a real window on a phone-sized virtual display.
class Program {
public:
    static constexpr int patience = 60'000;
    static constexpr int pixelCount = 432 * 936;

    /// Throws when the display does not start.
    Program();
    ~Program();

    /// `name` is that of a program beside the running one. The display is empty again first.
    void Start(const QString& name, const QStringList& arguments);
    void Stop();

    /// Taps the display at a point, in its pixels, as a finger would.
    void Tap(QPoint point) const;
    /// Ends the program at once, as a phone ends an app in the background, with no chance to save.
    void Kill();

    /// How many pixels of the display pass a test.
    qsizetype Count(const std::function<bool(QRgb)>& test) const;
    /// Waits until `atLeast` pixels pass it, unless the program ends or our patience does.
    bool WaitFor(qsizetype atLeast, const std::function<bool(QRgb)>& test);

    static bool IsDrawn(QRgb pixel) { return (pixel & RGB_MASK) != 0; }
    static bool IsAccent(QRgb pixel) { return (pixel & RGB_MASK) == 0xFF7300; }

    QProcess process;

private:
    QTemporaryDir m_folder;
    QProcess m_display;
    QString m_displayName;
    QFile m_screen{m_folder.filePath("Xvfb_screen0")};
    std::span<const QRgb> m_pixels;
};

} // namespace Zintu::Test
