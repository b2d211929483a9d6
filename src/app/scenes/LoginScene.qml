import QtQuick
import Zintu.App

AppScene {}
