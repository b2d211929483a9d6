import QtQuick
import Zintu.Reader

ScreenBrightnessBase {
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "black"
    }
}
