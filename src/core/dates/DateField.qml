import QtQuick
import Zintu.Core

// Looks like a text field, and is tapped to pick a date. A screen reader hears its name, and the date in words.
Pressable {
    id: field

    property string date
    // A date as the user's document keeps it, "5-3-1999", is said in words.
    readonly property var stored: Date.fromLocaleString(Qt.locale(), date, "d-M-yyyy")

    text: "Date of birth"
    implicitHeight: Theme.controlHeight
    horizontalPadding: Theme.gapLarge
    Accessible.description: isNaN(stored) ? date.replace(/ +/g, " ") : stored.toLocaleDateString(Qt.locale(), "d MMMM yyyy")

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
