/*
 * Implements Functions with one request per call, sent through the session so that it carries the
 * user's token.
 */
#pragma once

#include "platform/services/Functions.h"

#include <memory>

namespace Zintu {

// A declaration is enough here, as the header holds no more than a shared pointer to it.
class FirebaseSession;

/// The project's callable Cloud Functions.
class FirebaseFunctions final : public Functions {
public:
    explicit FirebaseFunctions(std::shared_ptr<FirebaseSession> session) : m_session(std::move(session)) {}

    void Call(const QString& name, const QVariantMap& data, Answer<QVariant> answer) override;

private:
    std::shared_ptr<FirebaseSession> m_session;
};

} // namespace Zintu
