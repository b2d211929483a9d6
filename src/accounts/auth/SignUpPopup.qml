import QtQuick
import Zintu.Accounts
import Zintu.Core

// The account screen as it lies over the reader. Give it the `storyID` and show it: it hides itself again.
AccountMenu {
    id: popup

    isPopup: true
    visible: false

    Ease on opacity { running: popup.visible; from: 0; to: 1 }

    // It comes up by itself, while the reader may still be tapping.
    SettleGuard {}
}
