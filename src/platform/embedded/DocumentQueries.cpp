/*
 * Filters, sorts and cuts lists of documents in memory. CompareValues ranks two values by kind and
 * hands equal kinds to a comparison of their own; those for arrays and maps call it back for what
 * they contain. RunQuery uses the same order for equality and for sorting, so a filter on 1 also
 * finds 1.0.
 */
#include "platform/embedded/DocumentQueries.h"

#include "platform/embedded/DocumentCodec.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace Zintu {

namespace {

/// By UTF-8 bytes, which differs from QString's own order for emoji.
std::weak_ordering CompareTexts(const QString& left, const QString& right)
{
    // In UTF-16 an emoji starts with a surrogate such as D83D and sorts before U+FF5E; in UTF-8 it
    // sorts after it.
    return left.toUtf8().compare(right.toUtf8()) <=> 0;
}

std::weak_ordering CompareNumbers(const QVariant& left, const QVariant& right)
{
    // Compared as integers, because doubles would merge neighbours above 2^53.
    if (IsInteger(left) && IsInteger(right))
        return left.toLongLong() <=> right.toLongLong();
    const double a = left.toDouble();
    const double b = right.toDouble();
    // With NaN on the left and 5 on the right this is false <=> true, hence less. Two NaNs are
    // equivalent, which keeps the order consistent for sorting.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(b) <=> std::isnan(a); // NaN comes before every number.
    // For 1 and 2 this is false <=> true, hence less. Comparing the doubles with <=> would give a
    // partial ordering, which does not convert to the weak one returned.
    return (a > b) <=> (a < b);
}

std::weak_ordering CompareArrays(const QVariantList& left, const QVariantList& right)
{
    for (qsizetype i = 0; i < std::min(left.size(), right.size()); ++i) {
        if (const auto order = CompareValues(left[i], right[i]); std::is_neq(order))
            return order;
    }
    // With a common start the shorter comes first: [1, 2] before [1, 2, 0].
    return left.size() <=> right.size();
}

QVariantList NamesAndValues(const QVariantMap& map)
{
    QVariantList flat;
    // {"a": 1, "b": 2} becomes ["a", 1, "b", 2], in the map's order of names, so the first name or
    // value that differs decides.
    for (const auto& [name, value] : map.asKeyValueRange())
        flat << name << value;
    return flat;
}

bool Matches(const Query& query, const DocumentMap& fields)
{
    // A document without the field to sort by is left out of the result; one that holds null there
    // stays.
    if (!query.orderBy.isEmpty() && !fields.contains(query.orderBy))
        return false;
    return query.whereField.isEmpty() ||
           (fields.contains(query.whereField) && std::is_eq(CompareValues(fields[query.whereField], query.equals)));
}

} // namespace

std::weak_ordering CompareValues(const QVariant& left, const QVariant& right)
{
    // Relies on the order in which ValueType lists its kinds.
    if (TypeOf(left) != TypeOf(right))
        return TypeOf(left) <=> TypeOf(right);

    switch (TypeOf(left)) {
    case ValueType::Boolean:
        return left.toBool() <=> right.toBool();
    case ValueType::Number:
        return CompareNumbers(left, right);
    case ValueType::Time:
        return left.toDateTime().toMSecsSinceEpoch() <=> right.toDateTime().toMSecsSinceEpoch();
    case ValueType::Text:
        return CompareTexts(left.toString(), right.toString());
    case ValueType::Array:
        return CompareArrays(left.toList(), right.toList());
    case ValueType::Map:
        return CompareArrays(NamesAndValues(left.toMap()), NamesAndValues(right.toMap()));
    default:
        return std::weak_ordering::equivalent;
    }
}

QList<Document> RunQuery(const Query& query, QList<Document> documents)
{
    documents.removeIf([&](const Document& document) { return !Matches(query, document.fields); });
    std::sort(documents.begin(), documents.end(), [&](const Document& left, const Document& right) {
        auto order = CompareValues(left.fields.value(query.orderBy), right.fields.value(query.orderBy));
        // The id breaks ties, so the limit cuts at the same place each time. Descending reverses
        // the ids as well.
        if (std::is_eq(order))
            order = CompareTexts(left.id, right.id);
        return query.descending ? std::is_gt(order) : std::is_lt(order);
    });
    // A limit of zero or less means no limit.
    if (query.limit > 0 && documents.size() > query.limit)
        documents.resize(query.limit);
    return documents;
}

} // namespace Zintu
