import QtQuick
import QtQuick.Layouts
import Zintu.App
import Zintu.Core
import Zintu.Data

ToolCard {
    title: "Progress export"
    detail: "Counts the episodes that users have started and finished, and adds the tally to a file as one line of JSON."

    ExportData {
        id: tally
        Layout.bottomMargin: -Theme.gap
    }
    RowLayout {
        spacing: Theme.gap

        TextField {
            id: user
            Layout.fillWidth: true
            placeholderText: "User id"
            text: tally.currentUserID
        }
        Button {
            enabled: tally.hasRows
            kind: Button.Secondary
            text: "Count"
            onClicked: tally.GetData(user.text)
        }
    }
    RowLayout {
        spacing: Theme.gap

        TextField {
            Layout.fillWidth: true
            placeholderText: "File"
            text: tally.path
            onTextEdited: tally.path = text
        }
        Button {
            enabled: tally.hasRows
            text: "Save"
            onClicked: tally.SaveFile()
        }
    }
    Caption {
        Layout.fillWidth: true
        text: tally.statusText
        color: Theme.text
    }
}
