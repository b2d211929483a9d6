/*
 * Checks writes to documents and works out their results, without touching a database. CheckWrite
 * comes first and refuses bad paths and values; the other functions rely on it and do not check
 * again. ApplyWrite then makes the new document from the old one, running transforms against the
 * values held. For a write with a tally, TallyOf compares the two versions and gives a second
 * write, itself meant for ApplyWrite.
 */
#include "platform/embedded/DocumentWrites.h"

#include "platform/embedded/DocumentCodec.h"
#include "platform/embedded/DocumentQueries.h"
#include "platform/services/Paths.h"
#include "platform/services/Support.h"

#include <algorithm>
#include <limits>

namespace Zintu {

namespace {

constexpr int documentIdLength = 20;

bool IsWritable(const QVariant& value, const DocumentWrite& write, bool isTally = false)
{
    const FieldValue* transform = AsTransform(value);
    // Transforms are recognised at the top level of the fields alone. One inside a map or array is
    // of an unsupported kind, so IsStorable refuses it.
    if (!transform)
        return IsStorable(value);
    switch (transform->kind) {
    case FieldValue::Kind::Delete:
        // A write that is not partial starts from no fields, so it has nothing to delete.
        return write.IsPartial();
    case FieldValue::Kind::Increment:
    case FieldValue::Kind::Maximum:
        return TypeOf(transform->operand) == ValueType::Number;
    case FieldValue::Kind::GainOf:
        // Allowed just in a tally, and for a field that the same write sets.
        return isTally && write.fields.contains(transform->operand.toString());
    default:
        return IsStorable(transform->operand);
    }
}

Error UnstorableField(const QString& name)
{
    return {Error::Code::InvalidArgument, QString("The field \"%1\" cannot be stored.").arg(name)};
}

/// Of two numbers, the larger; of equal ones, the one held.
QVariant Maximum(const QVariant& current, const QVariant& amount)
{
    // A missing value, or one that is no number, gives way to the amount.
    if (TypeOf(current) != ValueType::Number)
        return amount;
    return std::is_lt(CompareValues(current, amount)) ? amount : current;
}

QVariant NumberIn(const MaybeDocument& document, const QString& name)
{
    const QVariant value = document ? document->value(name) : QVariant();
    // A missing document or field counts as 0, as does a value of another kind. The zero is a
    // qint64, so that the gain of an integer stays an integer.
    return TypeOf(value) == ValueType::Number ? value : QVariant(qint64(0));
}

// From 0.1 to 0.3 the doubles differ by 0.19999999999999998, which 15 digits turn into 0.2.
QVariant Gain(const QVariant& before, const QVariant& after)
{
    if (IsInteger(before) && IsInteger(after))
        return after.toLongLong() - before.toLongLong();
    // To 15 digits, so that numbers with a few decimals differ by as many, with no binary remainder.
    return QString::number(after.toDouble() - before.toDouble(), 'g', 15).toDouble();
}

QVariant Increment(const QVariant& current, const QVariant& amount)
{
    if (TypeOf(current) != ValueType::Number)
        return amount;
    // One double among the two makes the sum a double.
    if (!IsInteger(current) || !IsInteger(amount))
        return current.toDouble() + amount.toDouble();

    using Limits = std::numeric_limits<qint64>;
    qint64 sum = 0;
    // A sum out of range stops at the limit: the largest qint64 plus 1 stays as it is. Overflow
    // needs two numbers of the same sign, so the sign of the amount tells which limit.
    if (qAddOverflow(current.toLongLong(), amount.toLongLong(), &sum))
        return amount.toLongLong() > 0 ? Limits::max() : Limits::min();
    return sum;
}

QVariant Transform(const QVariant& current, const FieldValue& transform)
{
    if (transform.kind == FieldValue::Kind::Increment)
        return Increment(current, transform.operand);
    if (transform.kind == FieldValue::Kind::Maximum)
        return Maximum(current, transform.operand);

    // A held value that is no array is replaced as if it had been an empty one.
    QVariantList elements = TypeOf(current) == ValueType::Array ? current.toList() : QVariantList();
    for (const QVariant& operand : transform.operand.toList()) {
        // Equality is that of CompareValues, so adding [2.0, 3] to [1, 2] gives [1, 2, 3]. An
        // operand given twice is added once, because the list being searched grows; removing takes
        // out each equal element.
        const auto isOperand = [&](const QVariant& element) { return std::is_eq(CompareValues(element, operand)); };
        if (transform.kind == FieldValue::Kind::ArrayRemove)
            elements.removeIf(isOperand);
        else if (std::ranges::none_of(elements, isOperand))
            elements.append(operand);
    }
    return elements;
}

/// The value as a later read gives it: an int has become a qint64, a local time UTC.
QVariant AsStored(const QVariant& value)
{
    return DecodeValue(EncodeValue(value));
}

} // namespace

const FieldValue* AsTransform(const QVariant& value)
{
    // The pointer leads into the variant itself, so it must not be used after the variant is
    // changed or gone.
    return value.metaType() == QMetaType::fromType<FieldValue>() ? static_cast<const FieldValue*>(value.constData())
                                                                 : nullptr;
}

QString NewDocumentId()
{
    return RandomId(documentIdLength);
}

Error InvalidPathError(const QString& path)
{
    return {Error::Code::InvalidArgument, QString("\"%1\" is not a valid path here.").arg(path)};
}

Result<> CheckWrite(const DocumentWrite& write)
{
    if (!IsDocumentPath(write.path))
        return InvalidPathError(write.path);
    for (const auto& [name, value] : write.fields.asKeyValueRange()) {
        if (name.isEmpty() || !IsWritable(value, write))
            return UnstorableField(name);
    }
    if (write.tallyPath.isEmpty())
        return {};
    // A tally goes with a Merge alone, and onto a document other than the one written.
    if (write.kind != DocumentWrite::Kind::Merge || !IsDocumentPath(write.tallyPath) || write.tallyPath == write.path)
        return InvalidPathError(write.tallyPath);
    for (const auto& [name, value] : write.tally.asKeyValueRange()) {
        if (name.isEmpty() || !IsWritable(value, write, true))
            return UnstorableField(name);
    }
    return {};
}

Result<MaybeDocument> ApplyWrite(const DocumentWrite& write, const MaybeDocument& before)
{
    // Deleting a document that does not exist succeeds as well.
    if (write.kind == DocumentWrite::Kind::Delete)
        return MaybeDocument();
    // Just an Update demands that the document exists; the other kinds make it.
    if (write.kind == DocumentWrite::Kind::Update && !before)
        return Error{Error::Code::NotFound, "There is no document to update: " + write.path};

    // A partial write keeps the fields it does not name, others drop them. This also decides what
    // a transform sees: an Increment by 2 on a held 5 gives 7 in a partial write, and 2 in a full
    // one.
    DocumentMap fields = before && write.IsPartial() ? *before : DocumentMap();
    for (const auto& [name, value] : write.fields.asKeyValueRange()) {
        const FieldValue* transform = AsTransform(value);
        if (transform && transform->kind == FieldValue::Kind::Delete)
            fields.remove(name);
        else
            fields.insert(name, AsStored(transform ? Transform(fields.value(name), *transform) : value));
    }
    return MaybeDocument(fields);
}

DocumentWrite TallyOf(const DocumentWrite& write, const MaybeDocument& before, const MaybeDocument& after)
{
    DocumentMap fields = write.tally;
    // The pairs refer into the copied map, so assigning to the value changes the tally that is
    // returned.
    for (auto [name, value] : fields.asKeyValueRange()) {
        if (const FieldValue* gain = AsTransform(value); gain && gain->kind == FieldValue::Kind::GainOf) {
            // Copied out first, as the pointer leads into the value that the next line overwrites.
            const QString gauge = gain->operand.toString();
            // A field that goes from 3 to 5 becomes an Increment by 2, which takes a total of 10
            // to 12. For a new document the whole number is the gain.
            value = FieldValue::Increment(Gain(NumberIn(before, gauge), NumberIn(after, gauge)));
        }
    }
    // Carries no tally path of its own, so tallies do not chain.
    return {DocumentWrite::Kind::Merge, write.tallyPath, fields};
}

} // namespace Zintu
