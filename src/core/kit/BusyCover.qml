import QtQuick
import Zintu.Core

// Covers its parent while something is waited for.
Backdrop {
    color: Theme.scrim

    Spinner { anchors.centerIn: parent }
}
