/*
 * Runs the document store through writes, field transforms, tallies, queries, refusals and offline
 * reads. Several tests compare type names besides values, because QVariant treats an integer and a
 * double of the same value as equal. Transforms and tallies are checked by writing a known state,
 * applying one call or a series, and reading the document back.
 */
#include "platform/contract/ContractTest.h"

#include <limits>

namespace Zintu::Test {

using Code = Error::Code;

class DocumentContract : public ContractTest {
protected:
    static DocumentStore& Store() { return *Services::Current().documents; }

    // Set, Update and Merge share one signature, so a pointer to any of them fits and the tests
    // can name the kind of write.
    static Result<> Write(decltype(&DocumentStore::Set) write, const QString& path, const DocumentMap& fields)
    {
        return Await([&](auto answer) { std::invoke(write, Store(), path, fields, answer); });
    }

    // Joins the ids in the order the query gave them, so one string checks both the selection and
    // the order. No match gives an empty string.
    static QString Ids(const Query& query)
    {
        QStringList ids;
        const auto run = [&](auto answer) { Store().Run(query, Source::ServerOnly, answer); };
        for (const Document& document : ValueOf(Await<QList<Document>>(run)))
            ids.append(document.id);
        return ids.join(' ');
    }
};

TEST_P(DocumentContract, KeepsEveryKindOfValueAndItsType)
{
    // Each value sits at an edge: the largest integer would be rounded as a double, 2.0 could come
    // back as an integer, the time lies before 1970 and has milliseconds, and the dot in "no.map"
    // belongs to the name.
    const DocumentMap fields{
        {"text", "Żółw 🐢 \"quoted\"\n"},
        {"empty", ""},
        {"big", CoversEveryCorner() ? std::numeric_limits<qint64>::max() : qint64(1) << 52},
        {"whole double", 2.0},
        {"infinite", -qInf()},
        {"flag", false},
        {"time", QDateTime({1969, 7, 20}, {20, 17, 40, 123}, Qt::UTC)},
        {"nothing", QVariant()},
        {"list", QVariantList{qint64(1), "two", QVariantMap{{"three", QVariantList{3.5}}}}},
        {"no list", QVariantList()},
        {"no.map", QVariantMap()},
    };
    Put("things/Top Stories?#%", fields);

    const DocumentMap read = Read("things/Top Stories?#%");
    EXPECT_EQ(read, fields);
    for (const QString& name : fields.keys())
        EXPECT_STREQ(read[name].typeName(), fields[name].typeName()) << name.toStdString();
}

TEST_P(DocumentContract, WidensWhatWritesAlsoTake)
{
    // Narrower types are accepted, but reading gives back the wide one.
    Put("things/a", {{"int", 7}, {"float", 0.5F}, {"texts", QStringList{"x"}}});

    const DocumentMap read = Read("things/a");
    EXPECT_STREQ(read["int"].typeName(), "qlonglong");
    EXPECT_STREQ(read["float"].typeName(), "double");
    EXPECT_STREQ(read["texts"].typeName(), "QVariantList");
}

TEST_P(DocumentContract, SetReplacesWhileUpdateAndMergeChangeOnlyTheNamedFields)
{
    // Update needs an existing document and must not create one, while the Merge below does.
    EXPECT_EQ(CodeOf(Write(&DocumentStore::Update, "users/a", {{"x", 1}})), Code::NotFound);
    EXPECT_FALSE(Exists("users/a"));

    ValueOf(Write(&DocumentStore::Merge, "users/a", {{"x", 1}, {"y", 1}}));
    ValueOf(Write(&DocumentStore::Merge, "users/a", {{"y", 2}}));
    ValueOf(Write(&DocumentStore::Update, "users/a", {{"z", 3}}));
    EXPECT_EQ(Read("users/a"), (DocumentMap{{"x", 1}, {"y", 2}, {"z", 3}}));

    // Setting no fields leaves an empty document, which is not the same as a missing one.
    ValueOf(Write(&DocumentStore::Set, "users/a", {}));
    EXPECT_EQ(Find("users/a"), DocumentMap());
}

TEST_P(DocumentContract, TransformsWorkFromWhatTheFieldHolds)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    const std::optional<QVariant> missing;
    // An empty before or after means that the field is absent. Text counts as absent for Increment
    // and Maximum, so "7" plus 2 gives 2. The largest integer stays put instead of overflowing,
    // ArrayRemove takes out every "a", and in the tie of 5 with 5.0 the stored integer stays.
    const struct {
        std::optional<QVariant> before;
        QVariant transform;
        std::optional<QVariant> after;
    } cases[] = {
        {5, FieldValue::Increment(-1), qint64(4)},
        {5, FieldValue::Increment(0.5), 5.5},
        {missing, FieldValue::Increment(2), qint64(2)},
        {"7", FieldValue::Increment(2), qint64(2)},
        {most, FieldValue::Increment(1), most},
        {QVariantList{"a", 1}, FieldValue::ArrayUnion({"b", "a", 1, "b"}), QVariantList{"a", 1, "b"}},
        {"a", FieldValue::ArrayUnion({"b"}), QVariantList{"b"}},
        {QVariantList{"a", "b", "a"}, FieldValue::ArrayRemove({"a", "c"}), QVariantList{"b"}},
        {missing, FieldValue::ArrayRemove({"a"}), QVariantList()},
        {"a", FieldValue::Delete(), missing},
        {5, FieldValue::Maximum(3), qint64(5)},
        {5, FieldValue::Maximum(7.5), 7.5},
        {0.5, FieldValue::Maximum(0.25), 0.5},
        {5, FieldValue::Maximum(5.0), qint64(5)},
        {missing, FieldValue::Maximum(0.25), 0.25},
        {"9", FieldValue::Maximum(2), qint64(2)},
    };
    for (const auto& [before, transform, after] : cases) {
        if (before == QVariant(most) && !CoversEveryCorner())
            continue;
        SCOPED_TRACE(testing::PrintToString(before));
        // Each case starts from a fresh document, which must exist even without the field because
        // Update refuses a missing one.
        Put("things/a", before ? DocumentMap{{"field", *before}} : DocumentMap());
        ValueOf(Write(&DocumentStore::Update, "things/a", {{"field", transform}}));

        const DocumentMap read = Read("things/a");
        EXPECT_EQ(read, (after ? DocumentMap{{"field", *after}} : DocumentMap()));
        // For an absent field both sides are an invalid QVariant, so the type names still agree.
        EXPECT_STREQ(read["field"].typeName(), after.value_or(QVariant()).typeName());
    }
}

TEST_P(DocumentContract, ATallyGainsWhatItsDocumentGainedInTheSameStep)
{
    const auto raise = [](double progress, const QString& tallyPath = "tallies/sum") {
        return Await([&](auto answer) {
            Store().MergeAndTally("places/a", {{"progress", FieldValue::Maximum(progress)}, {"at", progress}},
                                  tallyPath, {{"total", FieldValue::GainOf("progress")}, {"last", progress}}, answer);
        });
    };
    // The total grows only when the maximum does: by 0.25, 0.4, 0, 0.25 and 0, which makes 0.9.
    // Adding up the raw values would give 3.2.
    for (const double progress : {0.25, 0.65, 0.5, 0.9, 0.9})
        ValueOf(raise(progress));
    EXPECT_EQ(Read("places/a"), (DocumentMap{{"progress", 0.9}, {"at", 0.9}}));
    EXPECT_EQ(Read("tallies/sum"), (DocumentMap{{"total", 0.9}, {"last", 0.9}}));

    // A tally may not be the document itself, nor may its path name a collection.
    EXPECT_EQ(CodeOf(raise(1, "places/a")), Code::InvalidArgument);
    EXPECT_EQ(CodeOf(raise(1, "tallies")), Code::InvalidArgument);
    const auto gainOfNothing = [](auto answer) {
        Store().MergeAndTally("places/a", {{"at", 1}}, "tallies/sum", {{"total", FieldValue::GainOf("other")}}, answer);
    };
    EXPECT_EQ(CodeOf(Await(gainOfNothing)), Code::InvalidArgument);
    // The refused calls would have set this to 1, so no part of them was written.
    EXPECT_EQ(Read("places/a")["at"], 0.9);
}

TEST_P(DocumentContract, QueriesFilterOrderAndLimitOneCollection)
{
    Put("rows/d", {{"index", 10}, {"by", "ann"}});
    Put("rows/c", {{"index", 2.5}, {"by", "bob"}});
    Put("rows/b", {{"index", 10}, {"by", "ann"}});
    Put("rows/a", {{"by", "ann"}});
    Put("rows/e", {{"index", "1"}});
    Put("rows/f", {{"index", QVariant()}});
    // These two lie in a collection below and in one with a similar name, and must not appear
    // among the rows.
    Put("rows/a/rows/below", {{"index", 0}});
    Put("rows2/beside", {{"index", 0}});

    EXPECT_EQ(Ids({"rows"}), "a b c d e f");
    EXPECT_EQ(Ids({.collection = "rows", .whereField = "by", .equals = "ann"}), "a b d");
    EXPECT_EQ(Ids({"nothing"}), "");
    if (CoversEveryCorner()) {
        // Null comes first, then numbers by value, then text. The two tens are ordered by id, and
        // "a" drops out because it lacks the field.
        EXPECT_EQ(Ids({"rows", "index"}), "f c b d e");
        // Descending order turns the tie round as well, so d comes before b, and the limit cuts
        // after sorting.
        EXPECT_EQ(Ids({.collection = "rows", .orderBy = "index", .descending = true, .limit = 3}), "e d b");
        EXPECT_EQ(Ids({.collection = "rows", .whereField = "index", .equals = 10.0}), "b d");
    }

    // Sorted as text, 10, 11 and 9 would give "x z y", so the expected "y x z" proves a numeric
    // order.
    for (const auto& [id, index] : {std::pair{"x", 10}, {"y", 9}, {"z", 11}})
        Put(QString("plain/") + id, {{"index", index}});
    Put("plain/without");
    EXPECT_EQ(Ids({"plain", "index"}), "y x z");
    EXPECT_EQ(Ids({.collection = "plain", .orderBy = "index", .descending = true, .limit = 2}), "z x");
}

TEST_P(DocumentContract, AddsUnderNewIdsAndDeletesOnlyTheDocumentItself)
{
    const auto add = [] { return ValueOf(Await<QString>([](auto answer) { Store().Add("a", {{"x", 1}}, answer); })); };
    const QString first = add();
    const QString second = add();
    Put("a/" + first + "/b/below");

    Remove("a/" + first);
    Remove("a/never");
    // This also shows that the two ids differ, since otherwise nothing would be left.
    EXPECT_EQ(Ids({"a"}), second);
    EXPECT_TRUE(Exists("a/" + first + "/b/below"));
}

TEST_P(DocumentContract, WritesTakeEffectInTheOrderAsked)
{
    const auto succeed = [](const Result<>& written) { ValueOf(written); };
    Store().Set("things/a", {}, succeed);
    // No call waits for the one before. Each appends its number, so the list records the order in
    // which they took effect, and an Update that overtook the Set would find no document.
    for (int i = 0; i < 5; ++i)
        Store().Update("things/a", {{"order", FieldValue::ArrayUnion({i})}}, succeed);

    EXPECT_EQ(Read("things/a")["order"].toList(), (QVariantList{0, 1, 2, 3, 4}));
}

TEST_P(DocumentContract, RefusesBadPathsAndValues)
{
    // A document path needs pairs of collection and id, with no part empty, "." or "..".
    for (const QString path : {"", "users", "users/", "/users/a", "users//a/b", "users/..", "users/./a/b"}) {
        SCOPED_TRACE(path.toStdString());
        const auto get = [&](auto answer) { Store().Get(path, Source::ServerOrCache, answer); };
        EXPECT_EQ(CodeOf(Await<MaybeDocument>(get)), Code::InvalidArgument);
        EXPECT_EQ(CodeOf(Write(&DocumentStore::Merge, path, {{"x", 1}})), Code::InvalidArgument);
    }
    // A query is the reverse case: it needs a collection, and this path names a document.
    const auto run = [](auto answer) { Store().Run({"users/a"}, Source::ServerOrCache, answer); };
    EXPECT_EQ(CodeOf(Await<QList<Document>>(run)), Code::InvalidArgument);
    EXPECT_EQ(CodeOf(Await<QString>([](auto answer) { Store().Add("", {}, answer); })), Code::InvalidArgument);

    // A list directly inside a list is refused, though one inside a map inside a list is allowed.
    const QVariant nested = QVariantList{QVariant(QVariantList{1}), 2};
    for (const QVariant& value : {nested, QVariant(QDateTime()), FieldValue::Delete(), FieldValue::Increment("1")})
        EXPECT_EQ(CodeOf(Write(&DocumentStore::Set, "users/a", {{"x", value}})), Code::InvalidArgument);
    EXPECT_EQ(Ids({"users"}), "");
}

TEST_P(DocumentContract, OfflineWhatWasReadStaysReadableButNotFromTheServer)
{
    Put("stories/a", {{"name", "A"}});
    // This read is what puts the document within reach once the app is offline.
    Read("stories/a");
    Restart({"--offline"});

    EXPECT_EQ(Read("stories/a")["name"], "A");
    // ServerOnly must fail even though the device can still supply the document.
    const auto get = [](auto answer) { Store().Get("stories/a", Source::ServerOnly, answer); };
    EXPECT_EQ(CodeOf(Await<MaybeDocument>(get)), Code::Unavailable);
}

RUN_ON_EVERY_BACKEND(DocumentContract);

} // namespace Zintu::Test
