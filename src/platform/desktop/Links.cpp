/*
 * Writes invite links and reads them back, together with links of the app's own scheme. An
 * invite's parameters travel as JSON in Base64, in the last segment of the path after the
 * template's id. ParseLink gives nothing for text that fits neither form.
 */
#include "platform/desktop/Links.h"

#include "platform/services/Paths.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace Zintu {

namespace {

constexpr QLatin1StringView inviteHost("invite.zintu.example");
// The URL-safe alphabet has no slash, so the payload stays one segment and fileName finds it
// whole.
constexpr auto encoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

} // namespace

QString MakeInviteLink(const QString& templateId, const LinkParameters& parameters)
{
    QJsonObject object;
    for (const auto& [key, value] : parameters)
        object.insert(key, value);
    const QByteArray payload = QJsonDocument(object).toJson(QJsonDocument::Compact).toBase64(encoding);
    return "https://" + inviteHost + '/' + QUrl::toPercentEncoding(templateId) + '/' + payload;
}

std::optional<IncomingLink> ParseLink(const QString& text)
{
    if (const QUrl url(text.trimmed()); url.scheme() == "zintu") {
        if (!IsOwnLink(url.host(), url.path()))
            return std::nullopt;
        return IncomingLink{.data = {{"host", url.host()}, {"path", url.path()}}};
    }

    // Line breaks count as spaces here, so for "Read this", a line break and a link, the link is
    // the last word.
    const QUrl url(text.simplified().section(' ', -1));
    const QJsonDocument payload = QJsonDocument::fromJson(QByteArray::fromBase64(url.fileName().toLatin1(), encoding));
    if (url.host() != inviteHost || !payload.isObject())
        return std::nullopt;
    // An invite names a story, and may name one of its episodes.
    const QVariantMap parameters = payload.object().toVariantMap();
    // The type is checked first, so a JSON number such as 7 is refused, not read as "7".
    const auto isId = [&](const QString& key) {
        const QVariant id = parameters.value(key);
        return id.typeId() == QMetaType::QString && IsValidId(id.toString());
    };
    // These two may be absent, but a bad one rejects the whole link.
    for (const char* key : {"season", "episode"}) {
        if (parameters.contains(key) && !isId(key))
            return std::nullopt;
    }
    if (!isId("story"))
        return std::nullopt;
    return IncomingLink{.isInvite = true, .data = parameters};
}

} // namespace Zintu
