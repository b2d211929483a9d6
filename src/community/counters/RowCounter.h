#pragma once

#include "platform/runtime/Fields.h"

#include <QQmlEngine>

namespace Zintu {

/// Names a list together with its length: "Reviews" while it is empty, and then "Reviews (3)".
class RowCounter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, prefix)
    SHOWN(int, count)
    SHOWN(QString, counterText)

public:
    explicit RowCounter(QObject* parent = nullptr) : QObject(parent)
    {
        counterText.setBinding(
            [this] { return count > 0 ? prefix.value() + QString(" (%1)").arg(count.value()) : prefix.value(); });
    }
};

} // namespace Zintu
