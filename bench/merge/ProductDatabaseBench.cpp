// Reading every value of a product database of 10,000 records through the
// provider, against the same rows of a SQLite table read through unixODBC
// in the same run. Aim: at most 3x.
#include <benchmark/benchmark.h>

#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <vector>

#include "merge/CVDBEdit.h"
#include "platform/data/DataConnection.h"
#include "platform/data/DataRowset.h"
#include "platform/data/DataSession.h"
#include "web/ecommerce/EComm_MM_Provider.h"

namespace {

constexpr int kRecords = 10000;
// The order matters: Value numbers the fields by it, and the columns and the five placeholders of
// the SQL statements below repeat it by hand. A change here has to be made there too.
const char16_t* const kFields[] = {u"product", u"scode", u"price", u"qty", u"ShortDesc"};
constexpr int kFieldCount = int(std::size(kFields));

// Feeds both stores, so they hold the same texts. The first arg fills %1 and the second %2:
// Value(3, 2) gives: value 2 of record 3, "quoted". The comma and the quotes are characters that
// delimited text has to escape.
QString Value(int record, int field)
{
    return QStringLiteral("value %1 of record %2, \"quoted\"").arg(field).arg(record);
}

struct Products
{
    Products()
    {
        QLocale::setDefault(QLocale::c());
        vdb = dir.filePath(QStringLiteral("products.vdb"));
        sqlite = dir.filePath(QStringLiteral("products.sqlite"));
        CVDBEdit database;
        std::vector<CString> names;
        for (const char16_t* name : kFields)
            names.emplace_back(name);
        database.SetFieldNames(names);
        for (int r = 0; r < kRecords; ++r) {
            database.AddRecord();
            std::vector<CString> values;
            for (int f = 0; f < kFieldCount; ++f)
                values.emplace_back(Value(r, f));
            database.SetCurrentRecord(values);
        }
        database.Save(CString(vdb));
        {
            // The inner braces end the life of the connection object and the query before
            // removeDatabase is called, as Qt requires that neither still uses the connection by
            // then.
            QSqlDatabase sql = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
            sql.setDatabaseName(sqlite);
            sql.open();
            QSqlQuery query(sql);
            query.exec(QStringLiteral("CREATE TABLE Products (product TEXT, scode TEXT, price TEXT, qty TEXT, "
                                      "ShortDesc TEXT)"));
            // One transaction around the inserts; otherwise SQLite would commit 10,000 times,
            // which makes the set-up far slower.
            sql.transaction();
            for (int r = 0; r < kRecords; ++r) {
                query.prepare(QStringLiteral("INSERT INTO Products VALUES (?, ?, ?, ?, ?)"));
                // Values bind by position, so the loop has to run in column order.
                for (int f = 0; f < kFieldCount; ++f)
                    query.addBindValue(Value(r, f));
                query.exec();
            }
            sql.commit();
            sql.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    }
    QTemporaryDir dir;
    QString vdb;
    QString sqlite;
};

// Builds the files on the first call and keeps them until the program ends. The library may call
// the benchmark function several times while it looks for an iteration count, and the later calls
// reuse them.
Products& Shared()
{
    static Products products;
    return products;
}

// Every value of every record through the provider; the characters read.
qsizetype ReadProvider(const QString& path)
{
    // The braces are needed: with round brackets this line would declare a function that takes a
    // CString named path.
    EComm_MM_Provider provider{CString(path)};
    provider.Open();
    qsizetype characters = 0;
    // Converted once ahead of the loop, so that the timing does not include making the names anew
    // for each record.
    std::vector<CString> names;
    for (const char16_t* name : kFields)
        names.emplace_back(name);
    for (int r = 0; r < provider.GetRecordCount(); ++r) {
        provider.SetCurrentRecord(r);
        for (const CString& name : names)
            characters += provider.GetFieldValue(name).GetLength();
    }
    provider.Close();
    return characters;
}

// Opens the file through the ODBC driver registered as SQLite3, so the machine needs a driver
// under that name. Values are fetched by column number here, by field name in ReadProvider. The
// rowset, the session and the connection are destroyed in that order, the reverse of their
// declaration.
qsizetype ReadSqlite(const QString& path)
{
    DataConnection connection;
    connection.Open(CString(QStringLiteral("Driver={SQLite3};Database=%1;").arg(path)));
    DataSession session(&connection);
    DataRowset rows;
    session.OpenRowset(QStringLiteral("Products"), rows);
    qsizetype characters = 0;
    for (int r = 0; r < rows.GetRowCount(); ++r) {
        rows.MoveTo(r);
        for (int c = 0; c < rows.GetColumnCount(); ++c)
            characters += rows.GetValue(c).toString().size();
    }
    return characters;
}

// The callable must return a value; passing it to DoNotOptimize keeps the compiler from dropping
// the reads that produce it.
template <typename F> double Milliseconds(F&& run)
{
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(run());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_ProductDatabaseRead10000(benchmark::State& state)
{
    Products& products = Shared();
    std::vector<double> ratios;
    double provider = 0;
    double sqlite = 0;
    for (auto _ : state) {
        // Opening and closing count on both sides, as each reader does them itself.
        provider = Milliseconds([&] { return ReadProvider(products.vdb); });
        state.PauseTiming();
        sqlite = Milliseconds([&] { return ReadSqlite(products.sqlite); });
        state.ResumeTiming();
        if (sqlite > 0)
            ratios.push_back(provider / sqlite);
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["provider_ms"] = provider;
    state.counters["sqlite_odbc_ms"] = sqlite;
    // The median keeps one disturbed iteration from deciding the figure: ratios of 2.0, 2.4 and
    // 9.0 give 2.4.
    state.counters["vs_sqlite_odbc"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
}

} // namespace

BENCHMARK(BM_ProductDatabaseRead10000)->Unit(benchmark::kMillisecond);
