#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// A cover whose progress is only simulated: it counts up at its own pace, and its text never passes 99%.
class LoadinScrenWithProgress : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(LoadinScrenWithProgressBase)
    SHOWN(QString, progressText, "0%")
    SHOWN(qreal, progressImage)
    SHOWN(qreal, waitFotSecondsSpeed, 0.05) // Seconds between two steps.
    SHOWN(int, steps, 200)

signals:
    void finished();

protected:
    void OnEnable() override;

private:
    Routine CountUp();
};

} // namespace Zintu
