import QtQuick
import QtQuick.Layouts
import Zintu.Core

DatePickerBase {
    id: root

    anchors.fill: parent

    Dialog {
        title: "Date of birth"

        Item {
            Layout.fillWidth: true
            implicitHeight: wheels.height

            Rectangle {
                anchors.centerIn: parent
                width: parent.width
                height: Theme.touchTarget
                radius: Theme.radius
                color: Theme.raised
            }
            Row {
                id: wheels
                width: parent.width

                OptionWheel {
                    width: 0.25 * wheels.width
                    model: root.daysList
                    name: "Day"
                    selected: root.dayDropdown
                    onPicked: index => root.OnDayChange(index)
                }
                OptionWheel {
                    width: 0.43 * wheels.width
                    model: root.monthsList
                    name: "Month"
                    selected: root.monthDropdown
                    onPicked: index => root.OnMonthChange(index)
                }
                OptionWheel {
                    width: 0.32 * wheels.width
                    model: root.yearsList
                    name: "Year"
                    selected: root.yearDropdown
                    onPicked: index => root.OnYearChange(index)
                }
            }
        }
        Button {
            Layout.fillWidth: true
            text: "OK"
            onClicked: root.ok()
        }
    }
}
