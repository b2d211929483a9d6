import QtQuick
import QtQuick.Layouts
import Zintu.App
import Zintu.Community
import Zintu.Core
import Zintu.Legacy

// The developers' tools, one card each.
AppScene {
    RememberedUser {}

    TopBar {
        id: bar
        title: "Tools"
        canGoBack: false
    }
    Scroller {
        anchors { fill: parent; topMargin: bar.height }
        contentHeight: tools.height

        Column {
            id: tools
            x: Theme.margin
            width: parent.width - 2 * x
            bottomPadding: Theme.margin
            spacing: Theme.gap

            DocumentTool {}
            ExportTool {}
            ToolCard {
                title: "Sign-in test"
                detail: "Signs the test account of the settings in and out, and logs each outcome."

                Button {
                    Layout.fillWidth: true
                    kind: Button.Secondary
                    text: "Open the sign-in test"
                    onClicked: signInTest.visible = true
                }
            }
            ToolCard {
                title: "Unfinished account screens"
                detail: "Neither of them signs anybody in."

                Button {
                    Layout.fillWidth: true
                    kind: Button.Secondary
                    text: "Open the account pop-up"
                    onClicked: opener.Open()
                }
                SignUpScreen { Layout.fillWidth: true }
            }
        }
    }
    SignInTest {
        id: signInTest
        visible: false
        onBack: visible = false
    }
    AccountPopupOpener {
        id: opener
        accountPopup: AccountPopup {}
    }
}
