import QtQuick
import Zintu.Core

// Looks like a text field, and is tapped to pick a date. A screen reader hears its name, and the date in words.
Pressable {
    id: field

    property string date

    text: "Date of birth"
    implicitHeight: Theme.controlHeight
    horizontalPadding: Theme.gapLarge
    Accessible.description: DateWords.Spoken(date)

    background: Rectangle {
        radius: Theme.radius
        color: Theme.raised
    }

    contentItem: Label {
        text: field.date || field.text
        color: field.date ? Theme.text : Theme.textMuted
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true

        Icon {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            name: "event"
            color: Theme.textMuted
        }
    }
}
