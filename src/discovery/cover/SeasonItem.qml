import QtQuick
import QtQuick.Layouts
import Zintu.Core
import Zintu.Discovery

SeasonItemBase {
    id: root

    signal clicked

    implicitHeight: Theme.barHeight - Theme.gap

    Pressable {
        anchors.fill: parent
        horizontalPadding: Theme.gapLarge
        text: root.seasonNameText
        chooses: true
        on: root.isOn
        onClicked: { root.SetSelected(); root.clicked() }

        background: Rectangle {
            radius: Theme.radius
            color: root.isOn ? Theme.accentSoft : "transparent"
        }
        contentItem: RowLayout {
            spacing: Theme.gap

            Label {
                Layout.fillWidth: true
                text: root.seasonNameText
                color: root.isOn ? Theme.accent : Theme.text
                font.weight: Font.DemiBold
                maximumLineCount: 2
                Accessible.ignored: true
            }
            Caption { text: root.episodesCountText }
        }
    }
}
