import QtQuick
import Zintu.Core
import Zintu.Runtime

FoldableTextBase {
    id: root

    property string text // For binding, in place of `SetText`.
    property alias color: label.color
    property alias font: label.font

    descriptionText: label
    implicitHeight: initialHeight + (isExpanded ? maxHeight : 0)
    clip: true
    onTextChanged: root.SetText(text)

    Behavior on implicitHeight {
        enabled: root.isTweening

        SequentialAnimation {
            Ease {}
            ScriptAction { script: root.OnFinishExpand() }
        }
    }

    RichText {
        id: label
        width: root.width
        markup: root.shownText
        font.pixelSize: Theme.bodySize - 2
        ScreenReader.pressable: root.maxHeight > 0
        onWidthChanged: Qt.callLater(root.Fold)
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.maxHeight > 0
        onClicked: root.DesctriptionTextClick()
    }
}
