#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// Fits the picture that it lies in to the width of that picture's parent, and gives the parent its implicit height.
class ImageFitter : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(bool, ExecuteInEdit) // Fits again whenever the picture or the width changes.

public:
    /// A picture that is too wide shrinks in proportion; a narrower one keeps its size.
    static QSize FittedSize(const QSize& picture, int width);

    Q_INVOKABLE void Resize();

protected:
    void OnCreate() override;
};

} // namespace Zintu
