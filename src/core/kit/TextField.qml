import QtQuick
import QtQuick.Templates as T
import Zintu.Core

// One line of input. Its `placeholderText` is its accessible name.
T.TextField {
    id: field

    property string iconName
    property string accessibleName: placeholderText

    implicitWidth: 4 * Theme.touchTarget
    implicitHeight: Theme.controlHeight
    padding: Theme.gapLarge
    leftPadding: iconName === "" ? padding : Theme.touchTarget
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    selectByMouse: true
    cursorDelegate: TextCursor { visible: field.cursorVisible }

    background: FieldBackground {
        field: field

        Icon {
            x: Theme.gapSmall
            width: Theme.touchTarget - x
            height: parent.height
            name: field.iconName
            color: Theme.textMuted
        }
    }

    // Qt withholds the name of a password field along with its text.
    Item {
        anchors.fill: parent
        visible: field.echoMode === TextInput.Password

        Accessible.role: Accessible.StaticText
        Accessible.name: field.accessibleName
    }

    Accessible.name: accessibleName
}
