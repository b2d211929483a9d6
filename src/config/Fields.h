#pragma once

#include "platform/services/DocumentStore.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace Zintu {

/// A document's value as text: "12" for 12 and for 12.0, "True" or "False" for a boolean, "" for null.
QString TextForm(const QVariant& value);

/// Reads a document's fields through their text form, so that 12 and "12" are the same to a screen. Each takes a
/// `DocumentMap` too, and gives nothing for a missing document, or for a field that is absent, null or unreadable.
namespace Fields {

std::optional<QString> Text(const MaybeDocument& document, const QString& key);
std::optional<int> Int(const MaybeDocument& document, const QString& key);
std::optional<qint64> Int64(const MaybeDocument& document, const QString& key);
/// Always finite.
std::optional<double> Number(const MaybeDocument& document, const QString& key);
std::optional<bool> Bool(const MaybeDocument& document, const QString& key);
/// As `Config::ToStringList` lists it.
std::optional<QStringList> StringList(const MaybeDocument& document, const QString& key);
std::optional<QDateTime> Time(const MaybeDocument& document, const QString& key);

/// The text, or "" when there is none.
QString TextOrEmpty(const MaybeDocument& document, const QString& key);
/// The document's id, or "" when it came without.
QString Id(const MaybeDocument& document);

} // namespace Fields

} // namespace Zintu
