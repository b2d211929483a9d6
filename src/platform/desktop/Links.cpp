#include "platform/desktop/Links.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace Zintu {

namespace {

constexpr QLatin1StringView inviteHost("invite.zintu.example");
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
    if (const QUrl url(text.trimmed()); url.scheme() == "zintu" && !url.host().isEmpty())
        return IncomingLink{.data = {{"host", url.host()}, {"path", url.path()}}};

    const QUrl url(text.simplified().section(' ', -1));
    const QJsonDocument payload = QJsonDocument::fromJson(QByteArray::fromBase64(url.fileName().toLatin1(), encoding));
    if (url.host() != inviteHost || !payload.isObject())
        return std::nullopt;
    return IncomingLink{.isInvite = true, .data = payload.object().toVariantMap()};
}

} // namespace Zintu
