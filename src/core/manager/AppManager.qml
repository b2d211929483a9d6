import QtQuick
import Zintu.Core

AppManagerBase {
    updatePopup: AppUpdatePopop {}
    alertPopup: AlertPopup {}
    datePicker: DatePicker {}
}
