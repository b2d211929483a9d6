import QtQuick
import QtQuick.Layouts
import Zintu.Core

TabBase {
    id: root

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: Theme.touchTarget // The same for all, so that they share the bar equally.
    // Qt Quick Controls would have its button heard as a plain button, so the tab speaks for it.
    Accessible.role: Accessible.PageTab
    Accessible.name: label
    Accessible.selectable: true
    Accessible.selected: isSelected

    Pressable {
        anchors.fill: parent
        horizontalPadding: Theme.gapSmall
        text: root.label
        onClicked: root.clicked()
        Accessible.ignored: true

        contentItem: Label {
            text: root.label
            color: root.isSelected ? Theme.text : Theme.textInactive
            font.bold: root.isSelected
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.smallSize
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }
    Rectangle {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: root.isSelected ? root.width - 2 * Theme.gap : 0
        height: 2 * Theme.hairline
        radius: height / 2
        color: Theme.accent

        Behavior on width { Ease {} }
    }
}
