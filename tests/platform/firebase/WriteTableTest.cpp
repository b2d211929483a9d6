/*
 * Opens queues whose table has the columns of different builds, lets the table be created over
 * them, and checks that a tallied write can be stored and found while an older row stays first in
 * line. A fresh database goes through the same steps.
 */
#include "platform/firebase/documents/WriteTable.h"

#include "platform/runtime/Database.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Zintu::Test {

TEST(WriteTable, MendsAQueueThatAnOlderBuildLeftAtAnyStep)
{
    // Left without its closing bracket, so that each case can add columns.
    const QString before = "CREATE TABLE writes (id INTEGER PRIMARY KEY AUTOINCREMENT, owner TEXT, kind INTEGER, "
                           "path TEXT, collection TEXT, fields TEXT";
    const struct {
        const char* name;
        QString schema;
    } cases[] = {
        {"before tallies", before + ")"},
        {"ended between its two columns", before + ", tally_path TEXT NOT NULL DEFAULT '')"},
        {"as it is now", {}},
    };
    for (const auto& [name, schema] : cases) {
        SCOPED_TRACE(name);
        QTemporaryDir folder;
        Database database(folder.filePath("queue.sqlite"));
        if (!schema.isEmpty()) {
            database.Execute(schema);
            // The row needs a value for each column: six for the oldest table, seven where
            // tally_path exists.
            database.Execute("INSERT INTO writes VALUES (NULL, '', 2, 'a/old', 'a', '{}'" +
                             QString(schema.contains("tally_path") ? ", ''" : "") + ")");
        }

        WriteTable::Create(database);
        // The second call finds a table already mended and must leave it working.
        WriteTable::Create(database);
        PendingWrite tallied;
        tallied.kind = DocumentWrite::Kind::Merge;
        tallied.path = "places/a";
        tallied.tallyPath = "tallies/sum";
        tallied.tally = {{"total", FieldValue::GainOf("progress")}};
        tallied.owner = "ann";
        const qint64 id = WriteTable::Append(database, tallied);

        const QList<PendingWrite> writes = WriteTable::To(database, "ann", "tallies");
        ASSERT_EQ(writes.size(), 1);
        EXPECT_EQ(writes[0].id, id);
        EXPECT_EQ(writes[0].tallyPath, "tallies/sum");
        // The old row has an empty owner and is still the first to be sent for "ann". Only the
        // fresh table starts with the new write.
        EXPECT_EQ(WriteTable::Oldest(database, "ann")->path, schema.isEmpty() ? "places/a" : "a/old");
    }
}

} // namespace Zintu::Test
