#include <QGuiApplication>
#include <QQmlApplicationEngine>

// The least that a Qt Quick program costs, to measure the app against: an empty window with one button.
int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick; import QtQuick.Controls.Basic\n"
                    "Window { width: 432; height: 936; visible: true; Button { text: 'OK' } }");
    return QGuiApplication::exec();
}
