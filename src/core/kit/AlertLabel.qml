import QtQuick
import Zintu.Core

// What a form's last try came to. A screen reader hears it as an alert, and is moved to it whenever it says something
// new where it shows. It takes no room while it says nothing.
Label {
    id: line

    visible: text !== ""
    horizontalAlignment: Text.AlignHCenter
    Accessible.role: Accessible.AlertMessage
    onTextChanged: if (line.text !== "" && line.parent.visible) Telling.MoveInto(line)
}
