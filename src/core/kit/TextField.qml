import QtQuick
import QtQuick.Templates as T
import Zintu.Core

// One line of input. Its `placeholderText` is its accessible name; a screen reader hears a password as dots.
T.TextField {
    id: field

    property string iconName
    property string accessibleName: placeholderText
    property string description // What a screen reader hears after its name, if anything.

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

    Accessible.name: accessibleName
    Accessible.description: description
    // Qt Quick says the placeholder as the description too, whenever a screen reader starts: not the name again, and
    // the field's own again.
    Accessible.onDescriptionChanged: if (Accessible.description !== description) Accessible.description = Qt.binding(() => field.description)
}
