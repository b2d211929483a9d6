#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// A reaction's icon on a segment of the progress bar.
class BarPin : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(BarPinBase)
    SHOWN(QString, icon) // An emoji.
    SHOWN(qreal, share)  // How far along the segment it sits, from 0 to 1.
};

} // namespace Zintu
