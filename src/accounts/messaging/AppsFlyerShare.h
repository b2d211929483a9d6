#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// Has invite links made, and hands them to the share sheet.
class AppsFlyerShare : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString storyKey = QStringLiteral("story");
    static inline const QString seasonKey = QStringLiteral("season");
    static inline const QString episodeKey = QStringLiteral("episode");
    static inline const QString sharedByKey = QStringLiteral("shared_by");

    /// For a whole story the last two are empty.
    Q_INVOKABLE void GenerateShareLink(const QString& storyID, const QString& seasonID, const QString& episodeID);
};

} // namespace Zintu
