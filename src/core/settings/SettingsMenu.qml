import QtQuick
import QtQuick.Layouts
import Zintu.Core

SettingsMenuBase {
    id: root

    TopBar {
        id: bar
        title: "Settings"
        canGoBack: false
    }
    Scroller {
        anchors { fill: parent; topMargin: bar.height }
        contentHeight: groups.height + Theme.margin

        ColumnLayout {
            id: groups
            x: Theme.margin
            width: root.width - 2 * x
            spacing: Theme.gapLarge

            SettingsGroup {
                title: "Reading"

                TextSizePicker {
                    step: root.foneSlider
                    size: root.previewText
                    onMoved: step => root.OnTextSizeChange(step)
                }
                Divider { Layout.fillWidth: true }
                Switch {
                    Layout.fillWidth: true
                    text: "Play next episode automatically"
                    checked: root.autoPlayToggle
                    onToggled: root.OnAutoPlaynextEpisode(checked)
                }
            }
            SettingsGroup {
                title: "Sound"

                Switch {
                    Layout.fillWidth: true
                    text: "Music"
                    checked: root.musicToggle
                    onToggled: root.OnPlayMusic(checked)
                }
                Divider { Layout.fillWidth: true }
                Switch {
                    Layout.fillWidth: true
                    text: "Sound effects"
                    checked: root.soundToggle
                    onToggled: root.OnSoundEffects(checked)
                }
            }
            SettingsGroup {
                title: "Downloads"

                Switch {
                    Layout.fillWidth: true
                    text: "Wi-Fi only"
                    checked: root.wifiToggle
                    onToggled: root.OnWifiOnly(checked)
                }
                Divider { Layout.fillWidth: true }
                Switch {
                    Layout.fillWidth: true
                    text: "HD pictures"
                    checked: root.hdToggle
                    onToggled: root.OnHDImageQuality(checked)
                }
                Divider { Layout.fillWidth: true }
                Switch {
                    Layout.fillWidth: true
                    text: "Smart download"
                    checked: root.smartDownloadToggle
                    onToggled: root.OnSmartDownload(checked)
                }
            }
            Button {
                Layout.fillWidth: true
                visible: root.isSignedIn
                kind: Button.Secondary
                text: "Log out"
                onClicked: root.logOutRequested()
            }
            Button {
                Layout.fillWidth: true
                visible: !root.isSignedIn
                text: "Log in"
                onClicked: root.logInRequested()
            }
        }
    }
}
