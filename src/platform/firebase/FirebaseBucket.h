#pragma once

#include "platform/firebase/Http.h"
#include "platform/runtime/Tether.h"
#include "platform/services/Bucket.h"

#include <memory>

namespace Zintu {

class FirebaseSession;

/// The files in Cloud Storage.
class FirebaseBucket final : public Bucket {
public:
    explicit FirebaseBucket(std::shared_ptr<FirebaseSession> session) : m_session(std::move(session)) {}

    void GetMetadata(const QString& path, Answer<ObjectMetadata> answer) override;
    void Download(const QString& path, const QString& localFile, Answer<> answer) override;
    void Upload(const QString& localFile, const QString& path, Answer<> answer) override;
    void Delete(const QString& path, Answer<> answer) override;

private:
    QString UrlOf(const QString& path) const;
    /// A request about a path that could be no file is answered as for a missing one.
    void Send(const QString& path, const HttpRequest& request, Http::Done done);

    std::shared_ptr<FirebaseSession> m_session;
    Tether m_tether;
};

} // namespace Zintu
