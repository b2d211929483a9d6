import Zintu.Core
import Zintu.Runtime

// A story's title as a picture. Where there is none, nothing shows.
ImageViewer {
    fillMode: Picture.Fit
    isDisableIfFail: true
}
