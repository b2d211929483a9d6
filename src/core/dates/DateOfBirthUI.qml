import QtQuick
import QtQuick.Layouts
import Zintu.Core

DateOfBirthUIBase {
    id: root

    anchors.fill: parent
    visible: false
    datePicker: DatePicker {}
    onVisibleChanged: if (visible) Telling.MoveInto(question) // On the question, before Skip.

    Backdrop {}
    TopBar {
        id: bar
        canGoBack: false

        Button {
            kind: Button.Quiet
            text: "Skip"
            onClicked: root.Skip()
        }
    }
    ColumnLayout {
        x: Theme.margin
        y: bar.height + Theme.gapLarge
        width: parent.width - 2 * x
        spacing: Theme.gap

        Heading {
            id: question
            Layout.fillWidth: true
            text: "When were you born?"
            font.pixelSize: Theme.displaySize
        }
        Label {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gapLarge
            text: "Some stories are for older readers. Your date of birth opens those that suit you."
            color: Theme.textSecondary
        }
        DateField {
            Layout.fillWidth: true
            date: root.dobText
            onClicked: root.OnDateOfBirthPress()
        }
        Button {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            text: "Next"
            onClicked: root.NextFromDob()
        }
    }
}
