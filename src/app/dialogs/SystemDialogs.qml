import QtQuick
import Zintu.Desktop

// Shows the current one of the desktop's dialogs. Each is loaded only when it is asked for.
Loader {
    id: overlay

    required property DesktopDialogs dialogs
    readonly property var views: ({
        "": "",
        "alert": "SystemAlert.qml",
        "share": "ShareSheet.qml",
        "gallery": "GallerySheet.qml",
        "account": "AccountChooser.qml"
    })
    property Item focusBehind

    // Keys go to the dialog while it shows, and then back to what had them.
    function show(view) {
        if (!item)
            focusBehind = Window.activeFocusItem
        setSource(view, { dialogs: dialogs })
        focus = false
        const receiver = item ?? focusBehind
        receiver?.forceActiveFocus()
    }

    Keys.onEscapePressed: dialogs.Dismiss()

    Connections {
        target: overlay.dialogs

        function onCurrentChanged() { overlay.show(overlay.views[overlay.dialogs.current.kind]) }
    }
}
