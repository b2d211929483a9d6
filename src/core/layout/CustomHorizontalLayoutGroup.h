#pragma once

#include "core/layout/CustomHorizontalOrVerticalLayoutGroup.h"

namespace Zintu {

/// A row in which each child is a step narrower than the one before it would be.
class CustomHorizontalLayoutGroup : public Zintu::CustomHorizontalOrVerticalLayoutGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CustomHorizontalLayoutGroup(QQuickItem* parent = nullptr) : CustomHorizontalOrVerticalLayoutGroup(parent)
    {
    }

protected:
    void updatePolish() override;

private:
    void PlaceHorizontally(const Demand& total);
    void PlaceVertically();
};

} // namespace Zintu
