#pragma once

#include "platform/embedded/BucketFolder.h"
#include "platform/services/Web.h"

#include <memory>

namespace Zintu {

class Device;

/// Answers http://bucket.localhost/ from the embedded bucket, and leaves every other address to the real web.
/// The root is the XML listing, `pageSize` files at a time; "?marker=" + its `NextMarker` asks for the next page.
class EmbeddedWeb final : public Web {
public:
    EmbeddedWeb(BucketFolder files, int pageSize, const Device& device, std::shared_ptr<Web> elsewhere);

    void Get(const QUrl& url, Answer<QByteArray> answer) override;

private:
    BucketFolder m_files;
    int m_pageSize;
    const Device& m_device;
    std::shared_ptr<Web> m_elsewhere;
};

} // namespace Zintu
