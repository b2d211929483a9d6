/*
 * Keeps pending writes as rows that outlive the program, with their fields as text. Append splits
 * plain values from transforms on the way in and Select joins them again on the way out, so both
 * must agree on the stored layout. Oldest and To share Select, which limits them to the rows of
 * the user and the guest.
 */
#include "platform/firebase/documents/WriteTable.h"

#include "platform/embedded/DocumentCodec.h"
#include "platform/runtime/Database.h"
#include "platform/services/Paths.h"

namespace Zintu::WriteTable {

namespace {

/// A transform is no value that a document can hold, so each is kept apart, as a map.
QVariantMap ToStored(const DocumentMap& fields)
{
    DocumentMap values;
    DocumentMap transforms;
    for (const auto& [name, value] : fields.asKeyValueRange()) {
        // Kinds are stored as their numbers, here and in the kind column, so renumbering the enums
        // would misread queues already on disk. An Increment of 2 on n goes to transforms under n,
        // with operand 2.
        if (const FieldValue* change = AsTransform(value))
            transforms.insert(name, QVariantMap{{"kind", int(change->kind)}, {"operand", change->operand}});
        else
            values.insert(name, value);
    }
    return {{"values", values}, {"transforms", transforms}};
}

DocumentMap FromStored(const QVariantMap& kept)
{
    const DocumentMap transforms = kept["transforms"].toMap();
    DocumentMap fields = kept["values"].toMap();
    for (const auto& [name, value] : transforms.asKeyValueRange()) {
        const QVariantMap change = value.toMap();
        fields[name].setValue(FieldValue{FieldValue::Kind(change["kind"].toInt()), change["operand"]});
    }
    return fields;
}

QString ToText(const DocumentWrite& write)
{
    QVariantMap kept = ToStored(write.fields);
    if (!write.tallyPath.isEmpty())
        kept.insert("tally", ToStored(write.tally));
    return FieldsToText(kept);
}

QList<PendingWrite> Select(Database& database, const QString& rest, const QVariantList& values)
{
    // The first placeholder is the user's id, so callers put it first in values, and rest
    // continues the statement after the WHERE.
    const QString own = "SELECT kind, path, fields, owner, id, tally_path FROM writes WHERE (owner = '' OR owner = ?) ";
    QList<PendingWrite> writes;
    for (const QVariantList& row : database.Execute(own + rest, values)) {
        const DocumentMap kept = FieldsFromText(row[2].toString());
        const DocumentWrite write{DocumentWrite::Kind(row[0].toInt()), row[1].toString(), FromStored(kept),
                                  row[5].toString(), FromStored(kept["tally"].toMap())};
        writes.append({write, row[3].toString(), row[4].toLongLong()});
    }
    return writes;
}

} // namespace

void Create(Database& database)
{
    database.Transaction([&] {
        // AUTOINCREMENT never gives an id twice. Without it, removing the newest row would free
        // its id for the next write, and the patience call of the old write would answer the new
        // one's writer.
        database.Execute("CREATE TABLE IF NOT EXISTS writes (id INTEGER PRIMARY KEY AUTOINCREMENT, owner TEXT, "
                         "kind INTEGER, path TEXT, collection TEXT, fields TEXT)");
        // A queue from before tallies were written has neither column, and one that an older build left half
        // changed, as it was ended between the two, has the first alone.
        for (const char* column : {"tally_path", "tally_collection"}) {
            if (database.Execute("SELECT 1 FROM pragma_table_info('writes') WHERE name = ?", {column}).isEmpty())
                database.Execute("ALTER TABLE writes ADD COLUMN " + QString(column) + " TEXT NOT NULL DEFAULT ''");
        }
    });
}

qint64 Append(Database& database, const PendingWrite& write)
{
    // Were a null string stored as NULL, the test for owner = '' would miss the row, and the tally
    // columns would refuse it.
    database.Execute("INSERT INTO writes (owner, kind, path, collection, fields, tally_path, tally_collection) "
                     "VALUES (coalesce(?, ''), ?, ?, ?, ?, coalesce(?, ''), coalesce(?, ''))",
                     {write.owner, int(write.kind), write.path, ParentOf(write.path), ToText(write), write.tallyPath,
                      ParentOf(write.tallyPath)});
    // This is the connection's latest insert, so no other may come between the two statements.
    return database.Execute("SELECT last_insert_rowid()")[0][0].toLongLong();
}

void Remove(Database& database, qint64 id)
{
    database.Execute("DELETE FROM writes WHERE id = ?", {id});
}

std::optional<PendingWrite> Oldest(Database& database, const QString& uid)
{
    const QList<PendingWrite> writes = Select(database, "ORDER BY id LIMIT 1", {uid});
    return writes.isEmpty() ? std::nullopt : std::optional(writes.first());
}

QList<PendingWrite> To(Database& database, const QString& uid, const QString& path)
{
    // A write to a/b is found by a/b and by a.
    return Select(database, "AND ? IN (path, collection, tally_path, tally_collection) ORDER BY id", {uid, path});
}

} // namespace Zintu::WriteTable
