import QtQuick
import Zintu.Core

// The cover that the app starts behind.
Backdrop {
    Wordmark {
        anchors.centerIn: parent
        size: 1.5 * Theme.displaySize
    }
}
