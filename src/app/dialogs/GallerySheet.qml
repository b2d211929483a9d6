import Qt.labs.folderlistmodel
import QtQuick
import QtQuick.Layouts
import Zintu.App
import Zintu.Core
import Zintu.Desktop

// The gallery of a desktop: a file dialog that shows folders and pictures, and takes a typed path.
Sheet {
    id: sheet

    required property DesktopDialogs dialogs

    title: dialogs.current.title || "Choose a picture"
    onDismissed: dialogs.Dismiss()

    RowLayout {
        spacing: Theme.gap

        IconButton {
            text: "Parent folder"
            iconName: "arrow_upward"
            fill: Theme.raised
            onClicked: sheet.dialogs.Browse("..")
        }
        TextField {
            id: path
            Layout.fillWidth: true
            placeholderText: "Path of a picture or a folder"
            onAccepted: {
                sheet.dialogs.Browse(text)
                path.clear()
            }
        }
    }
    Caption {
        Layout.fillWidth: true
        text: sheet.dialogs.folder
        wrapMode: Text.NoWrap
        elide: Text.ElideLeft
    }
    ScrollList {
        id: list
        Layout.fillWidth: true
        Layout.preferredHeight: sheet.height / 2

        model: FolderListModel {
            id: files
            folder: sheet.dialogs.folderUrl
            nameFilters: ["*.png", "*.jpg", "*.jpeg"]
            caseSensitive: false
            sortCaseSensitive: false
            showDirsFirst: true
            showOnlyReadable: true
        }
        delegate: ChoiceRow {
            required property string fileName
            required property url fileUrl
            required property bool fileIsDir

            width: list.width
            text: fileName
            iconName: fileIsDir ? "folder" : "image"
            picture: fileIsDir ? "" : fileUrl
            onClicked: sheet.dialogs.Browse(fileName)
        }

        EmptyState {
            width: list.width
            anchors.verticalCenter: parent.verticalCenter
            visible: list.count === 0 && files.status === FolderListModel.Ready
            iconName: "photo_library"
            title: "No pictures in this folder"
        }
    }
}
