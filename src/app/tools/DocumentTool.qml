import QtQuick
import QtQuick.Layouts
import Zintu.App
import Zintu.Core
import Zintu.Data

ToolCard {
    title: "Document viewer"
    detail: "Writes one document to the log."

    DocumentData {
        id: viewer
        Layout.bottomMargin: -Theme.gap
        path: field.text
    }
    RowLayout {
        spacing: Theme.gap

        TextField {
            id: field
            Layout.fillWidth: true
            placeholderText: "Document path"
            text: "explore_screen/Featured"
            onAccepted: viewer.OnCheck()
        }
        Button {
            text: "Check"
            onClicked: viewer.OnCheck()
        }
    }
    Caption {
        Layout.fillWidth: true
        visible: text !== ""
        text: viewer.resultText
        color: Theme.text
    }
}
