/*
 * Runs the merge recordsets and providers against real SQLite files made for each test. Filters
 * and sort keys are added to a CADORecordset, BuildQuery turns them into query text with separate
 * bound values, and Open or Requery runs it; the mapped recordset adds records left out of a
 * merge, and CADO_MM_Provider shows the remaining ones to the merge. Later tests store these
 * objects in property and archive form and read them back. Most expectations are names from the
 * small Contacts table, so that table has to be kept in mind when reading them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "merge/CADODatabase.h"
#include "merge/CADOFilter.h"
#include "merge/CADOMappedRecordset.h"
#include "merge/CADORecordset.h"
#include "merge/CADOSort.h"
#include "merge/CADO_MM_Provider.h"
#include "merge/IMergeTableChooser.h"
#include "model/merge/MergeArea.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "support/DatabaseFixtures.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"
#include "support/web/AttackStrings.h"

using namespace DatabaseFixtures;

namespace {

// "Contacts": Name, City, Age (a number), Joined (a date), "Home Town"
// (with a blank in its name); Bob and Dan have no home town, Eve no city.
bool MakeContactsDatabase(const QString& path, const QStringList& extraTowns = {})
{
    // Qt keeps connections by name for the whole process, so the path is made part of it and two
    // databases do not share one.
    const QString name = QStringLiteral("contacts-") + path;
    bool ok = false;
    {
        // The inner scope ends the life of the connection and query objects before removeDatabase,
        // which must not be called while any of them is still in use.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            ok = query.exec(QStringLiteral(
                "CREATE TABLE Contacts (Name TEXT, City TEXT, Age INTEGER, Joined DATETIME, \"Home Town\" TEXT)"));
            struct Row
            {
                const char* name;
                const char* city;
                int age;
                const char* joined;
                const char* town;
            };
            // The values differ where the tests need it: "Leeds" and "leeds" by case alone, nulls
            // in City, Joined and Home Town, one name with an apostrophe and one town that looks
            // like SQL. Many expected lists below depend on these six rows.
            const Row rows[] = {
                {"Ann", "Leeds", 34, "2020-03-01 09:00:00", "Otley"},
                {"Bob", "leeds", 28, "2019-07-15 00:00:00", nullptr},
                {"Cat", "York", 41, "2021-01-10 12:30:00", "x' OR '1'='1"},
                {"Dan", "Hull", 30, nullptr, nullptr},
                {"Eve", nullptr, 52, "2018-05-05 00:00:00", "Selby"},
                {"O'Neil", "Leeds", 45, "2020-11-30 08:15:00", "Ripon"},
            };
            // A null pointer becomes an invalid QVariant, which is bound as SQL NULL and not as an
            // empty text.
            auto text = [](const char* value) { return value ? QVariant(QString::fromUtf8(value)) : QVariant(); };
            for (const Row& row : rows) {
                query.prepare(QStringLiteral("INSERT INTO Contacts VALUES (?, ?, ?, ?, ?)"));
                query.addBindValue(text(row.name));
                query.addBindValue(text(row.city));
                query.addBindValue(row.age);
                query.addBindValue(text(row.joined));
                query.addBindValue(text(row.town));
                // Once a statement has failed, ok stays false and the later inserts are skipped.
                ok = ok && query.exec();
            }
            // Row i is named "Extra i", so a test can get from a name back to the string stored as
            // its town.
            for (int i = 0; i < extraTowns.size(); ++i) {
                query.prepare(QStringLiteral("INSERT INTO Contacts VALUES (?, 'Town', 1, NULL, ?)"));
                query.addBindValue(QStringLiteral("Extra %1").arg(i));
                query.addBindValue(extraTowns[i]);
                ok = ok && query.exec();
            }
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Column positions in the order of the CREATE TABLE statement, which SELECT * keeps. Filters and
// sort keys name their columns by these numbers; 5 is the first one past the end.
enum Column
{
    Name = 0,
    City = 1,
    Age = 2,
    Joined = 3,
    HomeTown = 4
};

// Reads the names in query order. The cast is there because reading a record means moving to it,
// so the recordset is left on its last record afterwards.
std::vector<std::string> Names(const CADORecordset& recordset)
{
    std::vector<std::string> names;
    CADORecordset& rows = const_cast<CADORecordset&>(recordset);
    for (int i = 0; i < rows.GetRecordCount(); ++i) {
        rows.MoveTo(i);
        names.push_back(rows.GetText(Name).toStdString());
    }
    return names;
}

// For queries without a sort key, whose record order is not part of what a test checks.
std::set<std::string> NameSet(const CADORecordset& recordset)
{
    const std::vector<std::string> names = Names(recordset);
    return {names.begin(), names.end()};
}

// Gives each test its own Contacts file and an open database on it. The folder is declared before
// the database, so the database is destroyed first.
class CADORecordsetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = dir.File(QStringLiteral("contacts.db"));
        // A fatal failure in SetUp keeps the test body from running, so the tests can take an open
        // database for granted.
        ASSERT_TRUE(MakeContactsDatabase(path));
        ASSERT_TRUE(database.Open(CString(SqliteConnection(path))));
    }

    TempDir dir;
    QString path;
    CADODatabase database;
};

} // namespace

// The worked example: two conditions and a descending key give the query
// text with its spacing, the table and columns in the source's quotes and
// the typed values bound, not written into the text.
TEST_F(CADORecordsetTest, FiltersAndKeysGiveTheQueryTextWithBoundValues)
{
    CADORecordset recordset(&database);
    ASSERT_TRUE(recordset.Open(CString(u"Contacts")));
    // With neither filters nor keys the text keeps the blank before the semicolon; the comparison
    // is exact, blanks included.
    EXPECT_EQ(recordset.GetQueryText().toStdString(), "SELECT * FROM \"Contacts\" ;") << "no filters, no keys";
    EXPECT_EQ(recordset.GetRecordCount(), 6);

    // Ignoring case changes both sides: the column is wrapped in UPPER and the bound value becomes
    // "LEEDS". The first condition has no conjunction, as there is nothing before it to join.
    recordset.AddFilter(CADOFilter(CADOFilter::ConjunctionNone, City, CADOFilter::EqualTo, CString(u"Leeds"), true));
    recordset.AddFilter(CADOFilter(CADOFilter::ConjunctionAnd, Age, CADOFilter::GreaterThan, CString(u"30"), false));
    recordset.AddSort(CADOSort(Name, false));
    // Adding filters and keys does not rerun the open query: BuildQuery writes the new text and
    // values, and Requery further down fetches the records.
    ASSERT_TRUE(recordset.BuildQuery());
    EXPECT_EQ(recordset.GetQueryText().toStdString(),
              "SELECT * FROM \"Contacts\" WHERE  UPPER(\"City\") = ? AND  \"Age\" > ? ORDER BY \"Name\" DESC;");
    ASSERT_EQ(recordset.GetFilterValues().size(), 2);
    EXPECT_EQ(recordset.GetFilterValues()[0].toString().toStdString(), "LEEDS");
    // The typed "30" is bound as a number because Age is a number column.
    EXPECT_EQ(recordset.GetFilterValues()[1].toLongLong(), 30);
    ASSERT_TRUE(recordset.Requery());
    // Leeds in any case gives Ann 34, Bob 28 and O'Neil 45. Over 30 drops Bob, and descending
    // names put O'Neil before Ann.
    EXPECT_EQ(Names(recordset), (std::vector<std::string>{"O'Neil", "Ann"}));
}

// Each operator against the real source, as rows: the records that pass.
TEST_F(CADORecordsetTest, EachOperatorSelectsItsRecords)
{
    struct Case
    {
        const char* what;
        std::vector<CADOFilter> filters;
        std::set<std::string> names;
    };
    const CString leeds(u"Leeds");
    // In SQL a comparison with NULL is not true, so "not equal" and "does not contain" must ask
    // for blanks as well: Bob and Dan, without a home town, pass "not equal to Otley", and Eve,
    // without a city, passes "does not contain". The date filter has no time of day: after
    // 2020-06-01 come Cat (2021-01-10) and O'Neil (2020-11-30), while Ann (2020-03-01) is too
    // early and Dan has no date.
    const std::vector<Case> cases = {
        {"equal, case kept", {CADOFilter(0, City, CADOFilter::EqualTo, leeds, false)}, {"Ann", "O'Neil"}},
        {"equal, case ignored", {CADOFilter(0, City, CADOFilter::EqualTo, leeds, true)}, {"Ann", "Bob", "O'Neil"}},
        {"less than a number", {CADOFilter(0, Age, CADOFilter::LessThan, CString(u"31"), false)}, {"Bob", "Dan"}},
        {"greater or equal", {CADOFilter(0, Age, CADOFilter::GreaterThanOrEqual, CString(u"45"), false)}, {"Eve", "O'Neil"}},
        {"less or equal", {CADOFilter(0, Age, CADOFilter::LessThanOrEqual, CString(u"30"), false)}, {"Bob", "Dan"}},
        {"not equal takes blanks", {CADOFilter(0, HomeTown, CADOFilter::NotEqualTo, CString(u"Otley"), false)},
         {"Bob", "Cat", "Dan", "Eve", "O'Neil"}},
        {"blank, value and case ignored", {CADOFilter(0, HomeTown, CADOFilter::IsBlank, CString(u"zzz"), true)}, {"Bob", "Dan"}},
        {"not blank", {CADOFilter(0, City, CADOFilter::IsNotBlank, CString(), false)}, {"Ann", "Bob", "Cat", "Dan", "O'Neil"}},
        {"contains, case ignored", {CADOFilter(0, City, CADOFilter::Contains, CString(u"EE"), true)}, {"Ann", "Bob", "O'Neil"}},
        {"contains an apostrophe", {CADOFilter(0, Name, CADOFilter::Contains, CString(u"'"), false)}, {"O'Neil"}},
        {"does not contain takes blanks", {CADOFilter(0, City, CADOFilter::DoesNotContain, CString(u"ee"), true)},
         {"Cat", "Dan", "Eve"}},
        {"a name with an apostrophe", {CADOFilter(0, Name, CADOFilter::EqualTo, CString(u"O'Neil"), false)}, {"O'Neil"}},
        {"a date after", {CADOFilter(0, Joined, CADOFilter::GreaterThan, CString(u"2020-06-01"), false)}, {"Cat", "O'Neil"}},
        {"case ignored on a number", {CADOFilter(0, Age, CADOFilter::EqualTo, CString(u"30"), true)}, {"Dan"}},
        {"or", {CADOFilter(0, City, CADOFilter::EqualTo, CString(u"York"), false),
                CADOFilter(CADOFilter::ConjunctionOr, Age, CADOFilter::GreaterThan, CString(u"50"), false)},
         {"Cat", "Eve"}},
        // Without one pair of parentheses round the not-equal condition,
        // Dan (Hull, no home town) slipped past the city condition.
        {"not equal after and", {CADOFilter(0, City, CADOFilter::EqualTo, leeds, true),
                                 CADOFilter(CADOFilter::ConjunctionAnd, HomeTown, CADOFilter::NotEqualTo, CString(u"Otley"), false)},
         {"Bob", "O'Neil"}},
        {"an attack matches only itself", {CADOFilter(0, HomeTown, CADOFilter::EqualTo, CString(u"x' OR '1'='1"), false)}, {"Cat"}},
        {"an attack as a name matches nothing", {CADOFilter(0, Name, CADOFilter::EqualTo, CString(u"x' OR '1'='1"), false)}, {}},
    };
    for (const Case& c : cases) {
        // Here the filters are added before the recordset is open. Open then builds the query
        // itself, without a call of BuildQuery.
        CADORecordset recordset(&database);
        for (const CADOFilter& filter : c.filters)
            recordset.AddFilter(filter);
        ASSERT_TRUE(recordset.Open(CString(u"Contacts"))) << c.what << ": " << recordset.GetQueryText().toStdString();
        EXPECT_EQ(NameSet(recordset), c.names) << c.what << ": " << recordset.GetQueryText().toStdString();
    }
}

// Filters the source would refuse, or that cannot be read as their column's
// type, fail the open like any invalid filter, with the open failure's text.
TEST_F(CADORecordsetTest, InvalidFiltersFailTheOpen)
{
    struct Case
    {
        const char* what;
        CADOFilter filter;
    };
    // The first two values cannot be read as a date or a number. The next two start with a
    // conjunction although no condition comes before them. Column 5 lies behind Home Town, which
    // is 4.
    const std::vector<Case> cases = {
        {"a date that does not parse", CADOFilter(0, Joined, CADOFilter::EqualTo, CString(u"not a date"), false)},
        {"a number that is not one", CADOFilter(0, Age, CADOFilter::GreaterThan, CString(u"30 OR 1=1"), false)},
        {"a first condition with AND", CADOFilter(CADOFilter::ConjunctionAnd, Age, CADOFilter::GreaterThan, CString(u"3"), false)},
        {"a first condition with OR", CADOFilter(CADOFilter::ConjunctionOr, Age, CADOFilter::GreaterThan, CString(u"3"), false)},
        {"a column past the last", CADOFilter(0, 5, CADOFilter::EqualTo, CString(u"x"), false)},
        {"an unknown operator", CADOFilter(0, Name, 10, CString(u"x"), false)},
    };
    for (const Case& c : cases) {
        // A new recordset for each case, so no filter or failure state is carried over from the
        // case before.
        CADORecordset recordset(&database);
        recordset.AddFilter(c.filter);
        EXPECT_FALSE(recordset.Open(CString(u"Contacts"))) << c.what;
        EXPECT_FALSE(recordset.IsOpen()) << c.what;
        EXPECT_EQ(recordset.GetFailureState(), CADORecordset::FailureQuery) << c.what;
        EXPECT_EQ(recordset.GetErrorText().ToQString().toStdString(), "Failed to Open Recordset. The 'Open' call failed.")
            << c.what;
    }
    CADORecordset recordset(&database);
    // The name is compared with the tables the source lists and is not one of them, so it is
    // turned down as a whole.
    EXPECT_FALSE(recordset.Open(CString(u"Contacts\"; DROP TABLE Contacts; --"))) << "a table the source does not list";
    // The folder part is cut off, and the remaining "contacts" finds "Contacts" although the case
    // differs.
    EXPECT_TRUE(recordset.Open(CString(u"C:\\data\\contacts"))) << "the part after the last backslash";
    EXPECT_EQ(recordset.GetRecordCount(), 6) << "nothing was dropped";
}

// Every attack string stored as a value is found by itself and by nothing
// else: the value is bound, so quotes in it cannot end it.
TEST(CADORecordsetAttackTest, EveryAttackStringMatchesOnlyItself)
{
    QStringList attacks = AttackStrings();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(attacks.isEmpty());
    // Adds strings that matter for text matching: a lone percent sign, which is a wildcard for
    // LIKE, and a quote behind a backslash.
    attacks << QStringLiteral("'; DROP TABLE Contacts; --")
            << QStringLiteral("\" OR \"\"=\"") << QStringLiteral("%") << QStringLiteral("\\'");
    TempDir dir;
    const QString path = dir.File(QStringLiteral("attacks.db"));
    ASSERT_TRUE(MakeContactsDatabase(path, attacks));
    CADODatabase database;
    ASSERT_TRUE(database.Open(CString(SqliteConnection(path))));
    for (int i = 0; i < attacks.size(); ++i) {
        // Ignoring case goes through UPPER on the column and a changed value, so it is a query of
        // its own and is tried for each string too.
        for (bool ignoreCase : {false, true}) {
            CADORecordset recordset(&database);
            recordset.AddFilter(CADOFilter(0, HomeTown, CADOFilter::EqualTo, CString(attacks[i]), ignoreCase));
            ASSERT_TRUE(recordset.Open(CString(u"Contacts"))) << attacks[i].toStdString();
            std::set<std::string> names = NameSet(recordset);
            // Two attack lines may differ only in case.
            if (ignoreCase)
                std::erase_if(names, [&](const std::string& name) {
                    // "Extra " is six characters long, so the rest of the name is the index of the
                    // string. A row is taken out if it is another row whose string differs from
                    // this one by case alone.
                    const int other = QString::fromStdString(name).mid(6).toInt();
                    return other != i && attacks[other].compare(attacks[i], Qt::CaseInsensitive) == 0;
                });
            EXPECT_EQ(names, (std::set<std::string>{QStringLiteral("Extra %1").arg(i).toStdString()})) << attacks[i].toStdString();
        }
    }
    CADORecordset all(&database);
    ASSERT_TRUE(all.Open(CString(u"Contacts")));
    // The six fixed rows and one for each string are still there after all the queries.
    EXPECT_EQ(all.GetRecordCount(), 6 + attacks.size());
}

// Keys in order, descending where asked, every column quoted; a click on a
// heading flips its key or makes it the only one.
TEST_F(CADORecordsetTest, SortKeysOrderTheRecords)
{
    CADORecordset recordset(&database);
    // Leaves out Eve, who has no city, so the order does not depend on where the source puts
    // nulls.
    recordset.AddFilter(CADOFilter(0, City, CADOFilter::IsNotBlank, CString(), false));
    recordset.AddSort(CADOSort(City, true));
    recordset.AddSort(CADOSort(Age, false));
    ASSERT_TRUE(recordset.Open(CString(u"Contacts")));
    EXPECT_EQ(recordset.GetOrderText().toStdString(), "ORDER BY \"City\" , \"Age\" DESC");
    // The source compares by character code, so capitals come before small letters: Hull, Leeds,
    // York, leeds. The second key decides within Leeds, where O'Neil (45) comes before Ann (34),
    // and Bob with his small "leeds" is last.
    EXPECT_EQ(Names(recordset), (std::vector<std::string>{"Dan", "O'Neil", "Ann", "Cat", "Bob"}));

    recordset.RemoveAllFilters();
    recordset.RemoveAllSorts();
    recordset.AddSort(CADOSort(HomeTown, true));
    // Age is not the present key, so the key on Home Town is replaced and not joined by a second
    // one.
    recordset.ToggleSort(Age);
    ASSERT_EQ(recordset.GetSorts().size(), 1u);
    EXPECT_EQ(*recordset.GetSorts()[0], CADOSort(Age, true)) << "a new key, ascending, alone";
    // Age is now the key, so the same call just turns its direction.
    recordset.ToggleSort(Age);
    EXPECT_EQ(*recordset.GetSorts()[0], CADOSort(Age, false)) << "flipped";
    ASSERT_TRUE(recordset.BuildQuery());
    ASSERT_TRUE(recordset.Requery());
    // By age downwards: 52, 45, 41, 34, 30, 28.
    EXPECT_EQ(Names(recordset), (std::vector<std::string>{"Eve", "O'Neil", "Cat", "Ann", "Dan", "Bob"}));

    // AddSort takes the key without looking at the column; the mistake comes out when the query
    // text is built.
    recordset.AddSort(CADOSort(7, true));
    EXPECT_FALSE(recordset.BuildQuery()) << "a key past the last column";
}

TEST(CADORecordsetTypesTest, TypeRulesByColumnType)
{
    struct Case
    {
        unsigned type;
        const char* quote;
        bool sortable;
    };
    // Each entry is a column type, the quote used for its values and whether it can be a sort key.
    // The types with "#" that appear again in the table below are those whose typed value is read
    // as a date there.
    const Case cases[] = {
        {2, "", true},    {3, "", true},   {4, "", true},    {5, "", true},    {6, "", true},     {7, "#", true},
        {8, "'", true},   {11, "", true},  {14, "", false},  {16, "", true},   {20, "", true},    {21, "", true},
        {72, "'", false}, {128, "'", false}, {129, "'", true}, {130, "'", true}, {131, "", true},  {133, "#", true},
        {134, "#", true}, {135, "#", true}, {136, "'", false}, {201, "'", false}, {203, "'", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CADORecordset::GetSqlQuoteForType(c.type).toStdString(), c.quote) << c.type;
        EXPECT_EQ(CADORecordset::IsSortableType(c.type), c.sortable) << c.type;
    }
    struct Value
    {
        unsigned type;
        const char* typed;
        bool ok;
        QVariant result;
    };
    // Blanks round a number are dropped, so " 42 " gives 42. "4.5" is refused for type 3 but
    // accepted for type 5. Dates come out in a single text form whatever was typed, and one
    // without a time gets midnight: "2020-03-01" becomes "2020-03-01 00:00:00". For type 130 the
    // text is passed on unchanged, quotes included.
    const Value values[] = {
        {3, " 42 ", true, QVariant(qlonglong(42))},
        {3, "4.5", false, {}},
        {3, "1; DROP TABLE x", false, {}},
        {5, "4.5", true, QVariant(4.5)},
        {131, "-0.25", true, QVariant(-0.25)},
        {11, "TRUE", true, QVariant(1)},
        {11, "0", true, QVariant(0)},
        {11, "maybe", false, {}},
        {135, "2020-03-01T09:30:00", true, QVariant(QStringLiteral("2020-03-01 09:30:00"))},
        {133, "2020-03-01", true, QVariant(QStringLiteral("2020-03-01 00:00:00"))},
        {7, "31 February", false, {}},
        {130, "x' OR '1'='1", true, QVariant(QStringLiteral("x' OR '1'='1"))},
    };
    for (const Value& v : values) {
        QVariant result;
        EXPECT_EQ(CADORecordset::FormatFilterValue(v.type, QString::fromUtf8(v.typed), result), v.ok) << v.typed;
        // The result is compared for accepted values; what it holds after a refusal is not laid
        // down here.
        if (v.ok) {
            EXPECT_EQ(result, v.result) << v.typed;
        }
    }
}

// The stored forms: every field and key back; an empty value left out
// unless every value is asked for; "Descending" 1 stays ascending.
TEST(CADORecordsetTypesTest, FiltersAndKeysRoundTripTheirProperties)
{
    // Run once with the values that may be left out missing and once with all of them written;
    // both forms have to read back to equal objects.
    for (bool writesAll : {false, true}) {
        CADOFilter filter(CADOFilter::ConjunctionOr, 3, CADOFilter::DoesNotContain, CString(u"it's"), true);
        auto back = PropertyRoundTrip<CADOFilter>(filter, writesAll);
        ASSERT_TRUE(back);
        EXPECT_TRUE(*back == filter);
        // An empty value is the case that can be left out, so reading must arrive at an empty
        // value again when it finds none.
        CADOFilter blank(0, 2, CADOFilter::IsBlank, CString(), false);
        auto blankBack = PropertyRoundTrip<CADOFilter>(blank, writesAll);
        ASSERT_TRUE(blankBack);
        EXPECT_TRUE(*blankBack == blank);
        CADOSort sort(4, true);
        auto sortBack = PropertyRoundTrip<CADOSort>(sort, writesAll);
        ASSERT_TRUE(sortBack);
        EXPECT_EQ(sortBack->m_nAscending, 1);
        EXPECT_TRUE(*sortBack == sort);
    }
}

// A recordset's filters and keys come back with it; its query texts are
// never taken from the stored form but built again when it opens.
TEST_F(CADORecordsetTest, AStoredRecordsetBuildsItsQueryAgain)
{
    CADORecordset recordset(&database);
    recordset.AddFilter(CADOFilter(0, City, CADOFilter::EqualTo, CString(u"leeds"), true));
    recordset.AddSort(CADOSort(Age, false));
    ASSERT_TRUE(recordset.Open(CString(u"Contacts")));
    auto back = PropertyRoundTrip<CADORecordset>(recordset, false);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->GetFilters().size(), 1u);
    EXPECT_TRUE(*back->GetFilters()[0] == *recordset.GetFilters()[0]);
    ASSERT_EQ(back->GetSorts().size(), 1u);
    EXPECT_TRUE(*back->GetSorts()[0] == *recordset.GetSorts()[0]);
    EXPECT_EQ(back->GetTableName().ToQString().toStdString(), "Contacts");
    // Right after reading, the filters are there but no text has been made from them.
    EXPECT_TRUE(back->GetFilterText().isEmpty());
    // The database is not part of the stored form, so it has to be set before the recordset can be
    // opened.
    back->SetDatabase(&database);
    ASSERT_TRUE(back->Open(back->GetTableName()));
    // Leeds in any case, by age downwards: O'Neil 45, Ann 34, Bob 28.
    EXPECT_EQ(Names(*back), (std::vector<std::string>{"O'Neil", "Ann", "Bob"}));

    // With the filter objects gone, all six records must come back. A filter text kept from the
    // stored form would still hold them down to three.
    back->RemoveAllFilters();
    ASSERT_TRUE(back->Open(back->GetTableName()));
    EXPECT_EQ(back->GetRecordCount(), 6) << "the stored filter text was not run";
}

// Without a table name the first listed table is read; a source without
// tables gives the no-tables failure and its text.
TEST(CADORecordsetOpenTest, NoNameTakesTheFirstTableAndNoTablesFail)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("one.db"));
    ASSERT_TRUE(MakeMembersDatabase(path, 4));
    CADODatabase database;
    ASSERT_TRUE(database.Open(CString(SqliteConnection(path))));
    CADORecordset recordset(&database);
    ASSERT_TRUE(recordset.Open(CString()));
    EXPECT_EQ(recordset.GetTableName().ToQString().toStdString(), "Members");
    EXPECT_EQ(recordset.GetRecordCount(), 4);

    const QString emptyPath = dir.File(QStringLiteral("empty.db"));
    {
        QSqlDatabase empty = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("empty"));
        empty.setDatabaseName(emptyPath);
        ASSERT_TRUE(empty.open());
        // Writing the user version makes SQLite put a real database file on disk, yet one that has
        // no table or view.
        QSqlQuery(empty).exec(QStringLiteral("PRAGMA user_version = 1"));
        empty.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("empty"));
    CADODatabase none;
    ASSERT_TRUE(none.Open(CString(SqliteConnection(emptyPath))));
    CADORecordset nothing(&none);
    EXPECT_FALSE(nothing.Open(CString()));
    EXPECT_EQ(nothing.GetFailureState(), CADORecordset::FailureNoTablesOrViews);
    EXPECT_EQ(nothing.GetErrorText().ToQString().toStdString(),
              "Failed to Open Recordset. There are no Tables or Views in the Database.");
}

namespace {

// A table chooser with a prepared answer. The recordset makes its own instance through the runtime
// class, so the test can reach it just through the static members.
class ChosenTable : public CObject, public IMergeTableChooser
{
    DECLARE_DYNCREATE(ChosenTable)
public:
    // Notes the tables on offer and hands back the prepared answer. An empty answer returns false,
    // which is how a cancelled choice looks to the caller.
    bool Run(const QStringList& names, CString& chosen) override
    {
        offered = names;
        chosen = answer;
        return !answer.IsEmpty();
    }
    static inline QStringList offered;
    // Shared by all instances and kept between opens, so it has to be set before each open that
    // may ask.
    static inline CString answer;
};
IMPLEMENT_DYNCREATE(ChosenTable, CObject)

class Messages : public CWinApp
{
public:
    // Notes the id of the message and answers OK without showing anything. An instance has to be
    // alive while the provider opens for its messages to end up here.
    int DoMessageBox(const CString&, UINT, UINT promptId) override
    {
        asked.push_back(promptId);
        return IDOK;
    }
    std::vector<UINT> asked;
};

} // namespace

// A source of several tables asks which one; the answer must be a listed
// table, and a cancelled choice opens nothing and reports nothing. The
// merge provider without a table hint goes the same way and keeps the
// chosen table as its hint.
TEST(CADORecordsetOpenTest, SeveralTablesAreChosenFrom)
{
    // The chooser is looked up by class name, so a copy of the runtime class is registered under
    // the name asked for. The copy is static because the registration holds on to its address.
    static CRuntimeClass named = [] {
        CRuntimeClass copy = *RUNTIME_CLASS(ChosenTable);
        copy.m_lpszClassName = "MergeSelectTableRequest";
        return copy;
    }();
    // The static initialiser runs once in the process, so repeating the test does not register the
    // class again.
    static bool once = (CRuntimeClass::Register(&named), true);
    (void)once;

    TempDir dir;
    const QString path = dir.File(QStringLiteral("two.db"));
    ASSERT_TRUE(MakeContactsDatabase(path));
    ASSERT_TRUE(MakeMembersDatabase(path, 4));
    CADODatabase database;
    ASSERT_TRUE(database.Open(CString(SqliteConnection(path))));

    // The answer may differ from the listed name in case; the recordset then takes the listed
    // spelling, "Members".
    ChosenTable::answer = CString(u"members");
    CADORecordset recordset(&database);
    ASSERT_TRUE(recordset.Open(CString()));
    // Compared as sets, because the order in which the source lists its tables is not checked.
    EXPECT_EQ(std::set<QString>(ChosenTable::offered.begin(), ChosenTable::offered.end()),
              (std::set<QString>{QStringLiteral("Contacts"), QStringLiteral("Members")}));
    EXPECT_EQ(recordset.GetTableName().ToQString().toStdString(), "Members");
    EXPECT_EQ(recordset.GetRecordCount(), 4);

    ChosenTable::answer = CString();
    CADORecordset cancelled(&database);
    EXPECT_FALSE(cancelled.Open(CString()));
    // A cancelled choice makes Open return false without a failure state. Callers tell it from a
    // real failure by that, and the provider stays silent further down.
    EXPECT_EQ(cancelled.GetFailureState(), CADORecordset::FailureNone);

    ChosenTable::answer = CString(u"Members\"; DROP TABLE Contacts; --");
    CADORecordset unlisted(&database);
    EXPECT_FALSE(unlisted.Open(CString()));
    EXPECT_EQ(unlisted.GetFailureState(), CADORecordset::FailureQuery);

    Messages messages;
    ChosenTable::answer = CString(u"Contacts");
    // The last argument is the table hint. It is empty here, so the provider has to ask as well.
    CADO_MM_Provider provider(CString(SqliteConnection(path)), CString(path), CString());
    ASSERT_TRUE(provider.Open());
    EXPECT_EQ(provider.GetTableHint().ToQString().toStdString(), "Contacts");
    EXPECT_EQ(provider.GetRecordCount(), 6);
    // Positions start at 0, so 5 is the sixth row, O'Neil, whose home town is Ripon.
    ASSERT_TRUE(provider.MoveToRecord(5));
    EXPECT_EQ(provider.GetFieldText(CString(u"Home Town")).ToQString().toStdString(), "Ripon");

    ChosenTable::answer = CString();
    CADO_MM_Provider declined(CString(SqliteConnection(path)), CString(path), CString());
    EXPECT_FALSE(declined.Open());
    EXPECT_TRUE(messages.asked.empty()) << "a cancelled choice is not a failure";
}

// ---- Records left out of a merge ------------------------------------------

namespace {

// Lists the names of the records left in, in query order. Each move returns false when no further
// record is left, which also ends the loop at once if all are left out.
std::vector<std::string> IncludedNames(CADOMappedRecordset& recordset)
{
    std::vector<std::string> names;
    for (bool on = recordset.MoveFirstIncluded(); on; on = recordset.MoveNextIncluded())
        names.push_back(recordset.GetText(Name).toStdString());
    return names;
}

// Finds a record by name and returns its position among all records, left out or not, or -1. It
// moves the current record, and its answer holds until the next requery, which may reorder the
// records.
int IndexOf(CADORecordset& recordset, const char* name)
{
    for (bool on = recordset.MoveFirst(); on; on = recordset.MoveNext())
        if (recordset.GetText(Name).toStdString() == name)
            return recordset.GetCurrentRecord();
    return -1;
}

// The provider's records in merge order, by name.
std::vector<std::string> ProviderNames(CADO_MM_Provider& provider)
{
    // Goes by the provider's own count and positions, which cover the records left in. The
    // provider is left on its last record.
    std::vector<std::string> names;
    for (int i = 0; i < provider.GetRecordCount(); ++i) {
        provider.MoveToRecord(i);
        names.push_back(provider.GetFieldText(CString(u"Name")).ToQString().toStdString());
    }
    return names;
}

} // namespace

// Unticked records stay left out when the sort order changes the query:
// the flags follow the records' texts, not their positions. Navigation
// over the records left in skips the others both ways.
TEST_F(CADORecordsetTest, LeftOutRecordsFollowTheirTextsThroughARequery)
{
    CADOMappedRecordset recordset(&database);
    ASSERT_TRUE(recordset.Open(CString(u"Contacts")));
    recordset.Exclude(IndexOf(recordset, "Bob"));
    recordset.Exclude(IndexOf(recordset, "Eve"));
    EXPECT_EQ(recordset.GetIncludedCount(), 4);
    EXPECT_EQ(IncludedNames(recordset), (std::vector<std::string>{"Ann", "Cat", "Dan", "O'Neil"}));

    recordset.AddSort(CADOSort(Name, false));
    ASSERT_TRUE(recordset.BuildQuery());
    ASSERT_TRUE(recordset.Requery());
    // Descending names move Bob from position 1 to 4 and Eve from 4 to 1. Flags tied to positions
    // would be right here by chance for both, so the names themselves are compared.
    EXPECT_EQ(IncludedNames(recordset), (std::vector<std::string>{"O'Neil", "Dan", "Cat", "Ann"}));
    EXPECT_TRUE(recordset.IsExcluded(IndexOf(recordset, "Bob")));
    EXPECT_TRUE(recordset.IsExcluded(IndexOf(recordset, "Eve")));

    ASSERT_TRUE(recordset.MoveLastIncluded());
    EXPECT_EQ(recordset.GetText(Name).toStdString(), "Ann");
    ASSERT_TRUE(recordset.MovePreviousIncluded());
    EXPECT_EQ(recordset.GetText(Name).toStdString(), "Cat") << "Bob, between them, is skipped";
    // Positions among the records left in: O'Neil is 0, Dan 1 and Cat 2. Eve and Bob are not
    // counted.
    EXPECT_EQ(recordset.GetIncludedIndex(), 2);

    // The n-th record left in; past the last it stays on the last.
    const struct
    {
        int n;
        // Four records are left in, so 3 is the last valid position; 4 and 100 are held at Ann.
        const char* name;
    } rows[] = {{0, "O'Neil"}, {1, "Dan"}, {3, "Ann"}, {4, "Ann"}, {100, "Ann"}};
    for (const auto& row : rows) {
        ASSERT_TRUE(recordset.MoveToIncluded(row.n)) << row.n;
        EXPECT_EQ(recordset.GetText(Name).toStdString(), row.name) << row.n;
    }
    // With all records left out there is no last one to stay on, so the move has to report
    // failure.
    for (int i = 0; i < recordset.GetRecordCount(); ++i)
        recordset.Exclude(i);
    EXPECT_FALSE(recordset.MoveToIncluded(0)) << "nothing left in";
    EXPECT_EQ(recordset.GetIncludedCount(), 0);
}

// Two records with the same texts share one map entry: after a requery
// both take the flag of the later one. An empty table opens with both
// ends reached.
TEST(CADOMappedRecordsetTest, IdenticalRecordsShareTheLaterFlagAndEmptyTablesOpen)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("twins.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("twins"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE Twins (Name TEXT, Town TEXT)")));
        // The first two rows are alike in every column, so their texts cannot tell them apart.
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO Twins VALUES ('Ann', 'Leeds'), ('Ann', 'Leeds'), ('Bob', 'York')")));
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE Nobody (Name TEXT)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("twins"));
    CADODatabase database;
    ASSERT_TRUE(database.Open(CString(SqliteConnection(path))));

    const struct
    {
        int excluded;
        bool bothExcluded;
    } rows[] = {{0, false}, {1, true}};
    for (const auto& row : rows) {
        CADOMappedRecordset recordset(&database);
        ASSERT_TRUE(recordset.Open(CString(u"Twins")));
        recordset.Exclude(row.excluded);
        ASSERT_TRUE(recordset.Requery());
        EXPECT_EQ(recordset.IsExcluded(0), row.bothExcluded) << row.excluded;
        EXPECT_EQ(recordset.IsExcluded(1), row.bothExcluded) << row.excluded;
        EXPECT_FALSE(recordset.IsExcluded(2));
        // Three records make two entries, one for Ann in Leeds and one for Bob in York.
        EXPECT_EQ(recordset.GetSelectionMap().size(), 2u);
    }

    CADOMappedRecordset empty(&database);
    ASSERT_TRUE(empty.Open(CString(u"folder\\Nobody")));
    EXPECT_EQ(empty.GetTableName().ToQString().toStdString(), "Nobody");
    EXPECT_EQ(empty.GetRecordCount(), 0);
    EXPECT_TRUE(empty.IsBOF());
    EXPECT_TRUE(empty.IsEOF());
    EXPECT_FALSE(empty.MoveFirstIncluded());
    EXPECT_FALSE(empty.MoveToIncluded(0));
}

// The provider merges only the records left in: counts, positions and
// field texts are of those; a clone reads the same records, with the same
// filters, keys and left-out records; closing and reopening keeps them.
TEST_F(CADORecordsetTest, TheProviderMergesTheRecordsLeftIn)
{
    CADO_MM_Provider provider(CString(SqliteConnection(path)), CString(path), CString(u"Contacts"));
    ASSERT_TRUE(provider.Open());
    // The provider owns this recordset. The test goes on using the pointer after the connection
    // has been closed and reopened, so that must not replace the object.
    CADOMappedRecordset* recordset = provider.GetRecordset();
    ASSERT_NE(recordset, nullptr);
    recordset->AddFilter(CADOFilter(CADOFilter::ConjunctionNone, Age, CADOFilter::GreaterThan, CString(u"29"), false));
    recordset->AddSort(CADOSort(Age, true));
    ASSERT_TRUE(recordset->BuildQuery());
    ASSERT_TRUE(recordset->Requery());
    // Age over 29 by age: Dan 30, Ann 34, Cat 41, O'Neil 45, Eve 52.
    recordset->Exclude(IndexOf(*recordset, "Cat"));
    // Five records pass the filter and one of them is left out.
    EXPECT_EQ(provider.GetRecordCount(), 4);
    EXPECT_EQ(ProviderNames(provider), (std::vector<std::string>{"Dan", "Ann", "O'Neil", "Eve"}));
    ASSERT_TRUE(provider.MoveToRecord(2));
    EXPECT_EQ(provider.GetCurrentRecord(), 2);
    // The field counts from 1 for the reader, so position 2 shows "3". The number of records is
    // likewise that of the records left in.
    EXPECT_EQ(provider.GetFieldText(CString(u"_CurrentRecord")).ToQString().toStdString(), "3");
    EXPECT_EQ(provider.GetFieldText(CString(u"_NumberOfRecords")).ToQString().toStdString(), "4");
    ASSERT_TRUE(provider.MoveToRecord(40)) << "past the end stays on the last";
    EXPECT_EQ(provider.GetFieldText(CString(u"Name")).ToQString().toStdString(), "Eve");

    // Clone gives a bare pointer to the base class that the caller has to delete, so it goes
    // straight into a unique_ptr.
    std::unique_ptr<CVDB_MM_Provider> clone(provider.Clone());
    auto* copy = dynamic_cast<CADO_MM_Provider*>(clone.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->IsOpen());
    EXPECT_EQ(ProviderNames(*copy), (std::vector<std::string>{"Dan", "Ann", "O'Neil", "Eve"}));

    ASSERT_TRUE(provider.CloseConnection());
    EXPECT_FALSE(provider.IsOpen());
    // While closed, the provider reports no records at all, although its recordset still holds the
    // filter, the key and the flags that reopening uses.
    EXPECT_EQ(provider.GetRecordCount(), 0);
    ASSERT_TRUE(provider.ReopenConnection());
    EXPECT_EQ(ProviderNames(provider), (std::vector<std::string>{"Dan", "Ann", "O'Neil", "Eve"}));

    for (int i = 0; i < recordset->GetRecordCount(); ++i)
        recordset->Exclude(i);
    EXPECT_FALSE(provider.MoveToRecord(0)) << "no record left in";
}

// A saved provider opens again with its filters, keys and left-out
// records, through the property form with and without every value; the
// archive form keeps the strings only. A stored recordset of another class
// leaves the provider's own alone.
TEST_F(CADORecordsetTest, AStoredProviderReopensWithItsFiltersAndLeftOutRecords)
{
    CADO_MM_Provider provider(CString(SqliteConnection(path)), CString(path), CString(u"Contacts"));
    ASSERT_TRUE(provider.Open());
    CADOMappedRecordset* recordset = provider.GetRecordset();
    recordset->AddFilter(CADOFilter(CADOFilter::ConjunctionNone, City, CADOFilter::EqualTo, CString(u"leeds"), true));
    recordset->AddSort(CADOSort(Name, false));
    ASSERT_TRUE(recordset->BuildQuery());
    ASSERT_TRUE(recordset->Requery());
    recordset->Exclude(IndexOf(*recordset, "Bob"));
    // Filter and key give O'Neil, Bob, Ann; Bob is then left out.
    const std::vector<std::string> expected{"O'Neil", "Ann"};
    ASSERT_EQ(ProviderNames(provider), expected);

    for (bool writesAll : {false, true}) {
        std::unique_ptr<CADO_MM_Provider> read = PropertyRoundTrip<CADO_MM_Provider>(provider, writesAll);
        ASSERT_NE(read, nullptr) << writesAll;
        EXPECT_EQ(read->GetConnection(), provider.GetConnection());
        EXPECT_EQ(read->GetFilename(), provider.GetFilename());
        EXPECT_EQ(read->GetTableHint(), provider.GetTableHint());
        ASSERT_NE(read->GetRecordset(), nullptr) << writesAll;
        // One entry for each of the three filtered records, Bob's included. They are there before
        // the provider is opened, so they come from the stored form and not from a query.
        EXPECT_EQ(read->GetRecordset()->GetSelectionMap().size(), 3u);
        ASSERT_TRUE(read->Open()) << writesAll;
        EXPECT_EQ(ProviderNames(*read), expected) << writesAll;
    }

    std::unique_ptr<CADO_MM_Provider> archived = ArchiveObjectRoundTrip<CADO_MM_Provider>(provider);
    ASSERT_NE(archived, nullptr);
    EXPECT_EQ(archived->GetConnection(), provider.GetConnection());
    EXPECT_EQ(archived->GetFilename(), provider.GetFilename());
    EXPECT_EQ(archived->GetTableHint(), provider.GetTableHint());
    EXPECT_EQ(archived->GetRecordset(), nullptr) << "the archive form holds no recordset";

    // A plain recordset under "RecordSet" is not taken.
    VCClassPropertySession session(nullptr, false, false);
    session.GetRoot()->PutObject("CADO_MM_Provider", &provider);
    CADORecordset plain;
    plain.AddFilter(CADOFilter(CADOFilter::ConjunctionNone, Name, CADOFilter::IsBlank, CString(), false));
    // Makes sure that the provider really writes its recordset under this name, since the tree
    // built by hand below uses it.
    IClassProperty* slot = session.GetRoot()->FindChild(u"RecordSet");
    ASSERT_NE(slot, nullptr);
    CADO_MM_Provider other(CString(SqliteConnection(path)), CString(path), CString(u"Contacts"));
    VCClassPropertySession second(nullptr, false, false);
    second.GetRoot()->SetValue(u"Connection", CVariant(other.GetConnection()));
    second.GetRoot()->AddChild(u"RecordSet")->PutObject("CADORecordset", &plain);
    // The read as a whole succeeds; the recordset of the other class is passed over and is no
    // reason to refuse the rest.
    ASSERT_TRUE(provider.SetProperties(second.GetRoot()));
    EXPECT_EQ(provider.GetRecordset(), recordset) << "the mapped recordset stays";
    EXPECT_EQ(recordset->GetFilters().size(), 1u);
}

// Stored names and values never change what the query does: a table hint
// or a filter value holding SQL opens nothing or matches only itself, and
// the table is still whole afterwards.
TEST_F(CADORecordsetTest, AStoredProviderWithSqlInItsNamesRunsNoneOfIt)
{
    // The two hints try to end the name with a double quote and with a square bracket, the two
    // usual ways of quoting names in SQL.
    for (const char16_t* hint : {u"Contacts\"; DROP TABLE Contacts; --", u"Contacts]; DELETE FROM Contacts; --"}) {
        Messages messages;
        CADO_MM_Provider provider(CString(SqliteConnection(path)), CString(path), CString(hint));
        VCClassPropertySession session(nullptr, false, false);
        session.GetRoot()->PutObject("CADO_MM_Provider", &provider);
        IPropHandler* handler = nullptr;
        ASSERT_TRUE(session.GetRoot()->TakeObject(handler, RUNTIME_CLASS(CADO_MM_Provider)));
        // TakeObject hands over an object the caller has to delete. The cast also checks its class
        // before it is used.
        std::unique_ptr<CADO_MM_Provider> read(dynamic_cast<CADO_MM_Provider*>(handler));
        ASSERT_NE(read, nullptr);
        EXPECT_FALSE(read->Open());
        // Unlike a cancelled choice, a table that cannot be opened is reported, and just once.
        EXPECT_EQ(messages.asked, std::vector<UINT>{4835});
    }
    for (const QString& text : AttackStrings()) {
        const std::string attack = text.toStdString();
        CADO_MM_Provider provider(CString(SqliteConnection(path)), CString(path), CString(u"Contacts"));
        ASSERT_TRUE(provider.Open());
        // The filter is added without BuildQuery, so no query has been made from it when the
        // provider is stored; the copy builds one when it opens.
        provider.GetRecordset()->AddFilter(CADOFilter(CADOFilter::ConjunctionNone, HomeTown, CADOFilter::EqualTo,
                                                      CString(text), false));
        std::unique_ptr<CADO_MM_Provider> read = PropertyRoundTrip<CADO_MM_Provider>(provider, false);
        ASSERT_NE(read, nullptr);
        ASSERT_TRUE(read->Open()) << attack;
        // At most one, because one row, Cat's, holds such a string as its town. A condition that
        // got past its quotes would return more.
        EXPECT_LE(read->GetRecordCount(), 1) << attack;
    }
    CADORecordset whole(&database);
    ASSERT_TRUE(whole.Open(CString(u"Contacts")));
    EXPECT_EQ(whole.GetRecordCount(), 6);
}

// The providers' archive forms by schema: the outside source's schema 1
// has no Schema.ini lines and schema 2 reads them first; the own-database
// provider reads schema 1 only; other schemas are refused.
TEST(MergeProviderArchiveTest, EachSchemaReadsItsFieldsAndOthersAreRefused)
{
    // The order of the fields is fixed: connection, file name, table hint. An archive has no names
    // for them, so a changed order would put the strings in the wrong members.
    const QByteArray withoutLines = ArchiveBytes([](CArchive& ar) {
        ar << CString(u"DSN=club;") << CString(u"club.db") << CString(u"Members");
    });
    const QByteArray withLines = ArchiveBytes([](CArchive& ar) {
        // Schema 2 puts the number of Schema.ini lines and the lines themselves before the three
        // strings.
        ar.WriteCount(2);
        ar << CString(u"[x.txt]\n") << CString(u"Format=CSVDelimited\n");
        ar << CString(u"DSN=club;") << CString(u"club.db") << CString(u"Members");
    });
    const struct
    {
        UINT schema;
        QByteArray bytes;
        int cause;
        size_t lines;
    } rows[] = {
        {1, withoutLines, CArchiveException::none, 0},
        {2, withLines, CArchiveException::none, 2},
        {3, withLines, CArchiveException::badSchema, 0},
        {0, withoutLines, CArchiveException::badSchema, 0},
    };
    for (const auto& row : rows) {
        CADO_MM_Provider provider;
        EXPECT_EQ(ArchiveLoadCause(row.bytes,
                                   [&](CArchive& ar) {
                                       // The schema has to be set before Serialize, which decides
                                       // by it what to read.
                                       ar.SetObjectSchema(row.schema);
                                       provider.Serialize(ar);
                                   }),
                  row.cause)
            << row.schema;
        // After a refusal the fields are not looked at.
        if (row.cause != CArchiveException::none)
            continue;
        EXPECT_EQ(provider.GetSchemaLines().size(), row.lines) << row.schema;
        EXPECT_EQ(provider.GetConnection().ToQString().toStdString(), "DSN=club;");
        EXPECT_EQ(provider.GetFilename().ToQString().toStdString(), "club.db");
        EXPECT_EQ(provider.GetTableHint().ToQString().toStdString(), "Members");
    }

    // The own-database provider stores a single string, its file name.
    const QByteArray name = ArchiveBytes([](CArchive& ar) { ar << CString(u"members.vdb"); });
    for (UINT schema : {1u, 2u}) {
        CVDB_MM_Provider own;
        EXPECT_EQ(ArchiveLoadCause(name,
                                   [&](CArchive& ar) {
                                       ar.SetObjectSchema(schema);
                                       own.Serialize(ar);
                                   }),
                  schema == 1 ? CArchiveException::none : CArchiveException::badSchema);
        if (schema == 1)
            EXPECT_EQ(own.GetFilename().ToQString().toStdString(), "members.vdb");
    }
    // Braces, since parentheses round CString(...) are easily taken for something else by the
    // compiler; the same provider then goes through the property and the archive form.
    CVDB_MM_Provider stored{CString(u"club.vdb")};
    std::unique_ptr<CVDB_MM_Provider> read = PropertyRoundTrip<CVDB_MM_Provider>(stored, false);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetFilename().ToQString().toStdString(), "club.vdb");
    std::unique_ptr<CVDB_MM_Provider> archived = ArchiveObjectRoundTrip<CVDB_MM_Provider>(stored);
    ASSERT_NE(archived, nullptr);
    EXPECT_EQ(archived->GetFilename().ToQString().toStdString(), "club.vdb");
}

// A merge area stores its outside source with the recordset in the
// drawable property form, so the page reopens with the same filters, keys
// and left-out records; the archive form keeps the source's strings.
TEST_F(CADORecordsetTest, AMergeAreaKeepsItsSourceWithItsRecordset)
{
    auto* provider = new CADO_MM_Provider(CString(SqliteConnection(path)), CString(path), CString(u"Contacts"));
    ASSERT_TRUE(provider->Open());
    provider->GetRecordset()->AddSort(CADOSort(Age, false));
    ASSERT_TRUE(provider->GetRecordset()->BuildQuery());
    ASSERT_TRUE(provider->GetRecordset()->Requery());
    provider->GetRecordset()->Exclude(IndexOf(*provider->GetRecordset(), "Ann"));
    // Taken from the live provider and then checked against written names, so the stored copy is
    // not compared with a wrong list. By age downwards without Ann (34) that is 52, 45, 41, 30 and
    // 28.
    const std::vector<std::string> expected = ProviderNames(*provider);
    ASSERT_EQ(expected, (std::vector<std::string>{"Eve", "O'Neil", "Cat", "Dan", "Bob"}));
    MergeArea area;
    area.SetProvider(provider);

    std::unique_ptr<MergeArea> read = PropertyRoundTrip<MergeArea>(area, false);
    ASSERT_NE(read, nullptr);
    auto* stored = dynamic_cast<CADO_MM_Provider*>(read->GetProvider());
    ASSERT_NE(stored, nullptr);
    // The area brings back the provider closed, so it is opened before its records are read.
    ASSERT_TRUE(stored->Open());
    EXPECT_EQ(ProviderNames(*stored), expected);

    std::unique_ptr<MergeArea> archived = ArchiveObjectRoundTrip<MergeArea>(area);
    ASSERT_NE(archived, nullptr);
    auto* strings = dynamic_cast<CADO_MM_Provider*>(archived->GetProvider());
    ASSERT_NE(strings, nullptr);
    // Connection and table hint are compared and no records, as the archive form carries no key or
    // left-out record.
    EXPECT_EQ(strings->GetConnection(), provider->GetConnection());
    EXPECT_EQ(strings->GetTableHint(), provider->GetTableHint());
}
