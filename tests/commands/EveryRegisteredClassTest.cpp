// Every class registered by name, walked through the run-time class
// registry: a stored class registered tomorrow is covered here without a new
// line, and one without a table fails by name. Each row of each table is
// given a value other than its default, made by its value handler, and must
// come through the stored forms, the copy, a snapshot and the application's
// defaults.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "StoredClassExemptions.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/RegisteredClasses.h"
#include "support/RoundTrip.h"

void TessaryRegisterAllClasses();
void RegisterPlantedStoredClass();

namespace {

constexpr const char* kPlantVariable = "TESSARY_PLANT_STORED_CLASS";

// The classes the libraries register, taken once before any test runs (the
// suite's rows are made before main registers the classes, and registering
// twice keeps one); the stand-ins tests register later are not the
// program's. A run asked to plant a stored class without a table registers
// it as a library would.
const std::vector<const CRuntimeClass*>& Registered()
{
    static const std::vector<const CRuntimeClass*> classes = [] {
        TessaryRegisterAllClasses();
        if (std::getenv(kPlantVariable))
            RegisterPlantedStoredClass();
        return RegisteredClasses();
    }();
    return classes;
}

// A class made by name with a schema: what an archive stores and creates.
bool IsStoredClass(const CRuntimeClass& cls)
{
    return cls.m_pfnCreateObject && cls.m_wSchema != 0xFFFFu;
}

// The tables of the registered classes, found through the registry.
std::vector<const AttributeTableBase*> DeclaredTables()
{
    std::vector<const AttributeTableBase*> tables;
    for (const CRuntimeClass* cls : Registered())
        if (const AttributeTableBase* table = cls->m_pfnCreateObject ? AttributeTableBase::Find(cls) : nullptr)
            tables.push_back(table);
    return tables;
}

struct Row
{
    const AttributeTableBase* table;
    std::size_t index;
};

// The rows of the class's table and of every table it chains to.
std::vector<Row> RowsOf(const AttributeTableBase& table)
{
    std::vector<Row> rows;
    for (const AttributeTableBase* t = &table; t; t = t->GetBase())
        for (std::size_t i = 0; i < t->GetCount(); ++i)
            rows.push_back({t, i});
    return rows;
}

// A class an archive stores without any of its state, its base's
// included (it lives in the property form alone).
bool ArchivesItsClassAlone(const AttributeTableBase& table)
{
    const auto& classes = ClassesWithoutArchiveForm();
    return std::any_of(classes.begin(), classes.end(), [&](const StoredClassExemption& listed) {
        return std::string(listed.name) == table.GetClass()->m_lpszClassName;
    });
}

// A class made by name but not archived (a style that lives only in the
// property form) has no archive form to round-trip.
bool HasArchiveForm(const AttributeTableBase& table)
{
    return table.GetClass()->m_wSchema != 0xFFFFu && !ArchivesItsClassAlone(table);
}

std::unique_ptr<CObject> NewObject(const AttributeTableBase& table)
{
    return std::unique_ptr<CObject>(table.GetClass()->CreateObject());
}

std::unique_ptr<CObject> ThroughProperties(CObject& object)
{
    auto* handler = dynamic_cast<IPropHandler*>(&object);
    if (!handler)
        return nullptr;
    std::unique_ptr<CObject> read = PropertyRoundTrip<CObject>(*handler, false);
    return read;
}

std::unique_ptr<CObject> ThroughArchive(CObject& object)
{
    CObject* read = nullptr;
    ArchiveRoundTrip([&](CArchive& ar) { ar.WriteObject(&object); },
                     [&](CArchive& ar) { read = ar.ReadObject(RUNTIME_CLASS(CObject)); });
    return std::unique_ptr<CObject>(read);
}

std::string Name(const AttributeTableBase& table, const Row& row)
{
    return std::string(table.GetClass()->m_lpszClassName) + "." + CString(row.table->GetKey(row.index)).ToQString().toStdString();
}

// Whether the class fixes the row's value when it reads its property form.
bool KindFixes(const AttributeTableBase& table, const Row& row)
{
    const std::string key = CString(row.table->GetKey(row.index)).ToQString().toStdString();
    return std::any_of(RowsAKindFixes().begin(), RowsAKindFixes().end(), [&](const FixedRow& fixed) {
        return std::string(fixed.className) == table.GetClass()->m_lpszClassName && key == fixed.key;
    });
}

std::string KeyOf(const Row& row)
{
    return CString(row.table->GetKey(row.index)).ToQString().toStdString();
}

// The rows the class's row is valid only together with, itself included,
// and the seed of their other values; the row alone when it stands by
// itself.
struct Together
{
    std::vector<Row> rows;
    int seed = 0;
};

Together SetTogether(const AttributeTableBase& table, const Row& row)
{
    const std::vector<Row> rows = RowsOf(table);
    for (const RowsSetTogether& together : RowsValidOnlyTogether()) {
        const auto has = [&](const Row& r) {
            return std::any_of(together.keys.begin(), together.keys.end(),
                               [&](const char* key) { return KeyOf(r) == key; });
        };
        if (std::string(together.className) != table.GetClass()->m_lpszClassName || !has(row))
            continue;
        Together group{{}, together.seed};
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(group.rows), has);
        return group;
    }
    return {{row}};
}

class EveryRegisteredClass : public testing::TestWithParam<const AttributeTableBase*>
{
};

// A value that a stored form carries comes back, and reading it again
// gives the same object (the reader's own rules, such as exclusive fit
// flags, hold from the first read on).
void ExpectRowsSurvive(const AttributeTableBase& table, unsigned flag,
                       std::unique_ptr<CObject> (*roundTrip)(CObject&))
{
    const std::unique_ptr<CObject> fresh = NewObject(table);
    for (const Row& row : RowsOf(table)) {
        if (!(row.table->GetFlags(row.index) & flag))
            continue;
        if (flag == Attr::Property && KindFixes(table, row))
            continue;
        SCOPED_TRACE(Name(table, row));
        // A value other than the new object's: the handler's other value, or
        // the row's default where the kind starts from another value.
        std::unique_ptr<CObject> object = NewObject(table);
        const Together together = SetTogether(table, row);
        for (const Row& partner : together.rows)
            partner.table->SetOther(*object, partner.index, together.seed);
        if (table.Equal(*object, *fresh, flag))
            row.table->Reset(*object, row.index);
        std::unique_ptr<CObject> once = roundTrip(*object);
        ASSERT_TRUE(once);
        ASSERT_EQ(once->GetRuntimeClass(), table.GetClass());
        std::unique_ptr<CObject> twice = roundTrip(*once);
        ASSERT_TRUE(twice);
        EXPECT_TRUE(table.Equal(*once, *twice, flag)) << CString(table.Differences(*once, *twice, flag)).ToQString().toStdString();
        EXPECT_FALSE(table.Equal(*once, *fresh, flag)) << "the value was lost";
    }
}

TEST_P(EveryRegisteredClass, PropertyFormCarriesEveryRow)
{
    ExpectRowsSurvive(*GetParam(), Attr::Property, &ThroughProperties);
}

TEST_P(EveryRegisteredClass, ArchiveFormCarriesEveryRow)
{
    if (ArchivesItsClassAlone(*GetParam())) {
        // Its own rows claim no place in an archive, and none of its values
        // reaches one: every row changed, it writes what a new object writes.
        const AttributeTableBase& table = *GetParam();
        for (std::size_t i = 0; i < table.GetCount(); ++i)
            EXPECT_FALSE(table.GetFlags(i) & Attr::Archive) << Name(table, {&table, i});
        std::unique_ptr<CObject> changed = NewObject(table);
        for (const Row& row : RowsOf(table))
            row.table->SetOther(*changed, row.index, 3);
        const std::unique_ptr<CObject> fresh = NewObject(table);
        const auto bytesOf = [](CObject& object) {
            return ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&object); });
        };
        EXPECT_EQ(bytesOf(*changed), bytesOf(*fresh));
        std::unique_ptr<CObject> read = ThroughArchive(*changed);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetRuntimeClass(), table.GetClass());
        return;
    }
    if (!HasArchiveForm(*GetParam())) {
        // Then no row may claim a place in one.
        for (const Row& row : RowsOf(*GetParam()))
            EXPECT_FALSE(row.table->GetFlags(row.index) & Attr::Archive) << Name(*GetParam(), row);
        return;
    }
    ExpectRowsSurvive(*GetParam(), Attr::Archive, &ThroughArchive);
}

TEST_P(EveryRegisteredClass, AllRowsChangedComeBackThroughBothForms)
{
    const AttributeTableBase& table = *GetParam();
    std::unique_ptr<CObject> object = NewObject(table);
    for (const Row& row : RowsOf(table))
        row.table->SetOther(*object, row.index, 1);
    for (auto* roundTrip : {&ThroughProperties, &ThroughArchive}) {
        const unsigned flag = roundTrip == &ThroughProperties ? unsigned(Attr::Property) : unsigned(Attr::Archive);
        if (roundTrip == &ThroughArchive && !HasArchiveForm(table))
            continue;
        std::unique_ptr<CObject> once = roundTrip(*object);
        ASSERT_TRUE(once);
        std::unique_ptr<CObject> twice = roundTrip(*once);
        ASSERT_TRUE(twice);
        EXPECT_TRUE(table.Equal(*once, *twice, flag)) << CString(table.Differences(*once, *twice, flag)).ToQString().toStdString();
    }
}

TEST_P(EveryRegisteredClass, CopyTakesEveryCopiedRow)
{
    const AttributeTableBase& table = *GetParam();
    std::unique_ptr<CObject> object = NewObject(table);
    for (const Row& row : RowsOf(table))
        row.table->SetOther(*object, row.index, 2);
    std::unique_ptr<CObject> copy = NewObject(table);
    table.CopyObject(*copy, *object);
    EXPECT_TRUE(table.Equal(*copy, *object, Attr::Copied))
        << CString(table.Differences(*copy, *object, Attr::Copied)).ToQString().toStdString();
}

TEST_P(EveryRegisteredClass, SnapshotPutsBackWhatChangedSinceIt)
{
    const AttributeTableBase& table = *GetParam();
    for (const unsigned flag : {unsigned(Attr::Snapshot), unsigned(Attr::SnapshotFull)}) {
        std::unique_ptr<CObject> object = NewObject(table);
        for (const Row& row : RowsOf(table))
            row.table->SetOther(*object, row.index, 5);
        std::unique_ptr<CObject> before = NewObject(table);
        table.CopyObject(*before, *object);
        std::vector<std::vector<std::unique_ptr<AttributeValue>>> kept;
        for (const AttributeTableBase* t = &table; t; t = t->GetBase())
            kept.push_back(t->Record(*object, flag));
        for (const Row& row : RowsOf(table))
            if (row.table->GetFlags(row.index) & flag)
                row.table->Reset(*object, row.index);
        std::size_t level = 0;
        for (const AttributeTableBase* t = &table; t; t = t->GetBase())
            t->Restore(*object, kept[level++], flag);
        EXPECT_TRUE(table.Equal(*object, *before, flag))
            << CString(table.Differences(*object, *before, flag)).ToQString().toStdString();
    }
}

TEST_P(EveryRegisteredClass, DefaultsFromASettingsFileLandInTheirRows)
{
    const AttributeTableBase& table = *GetParam();
    VCAttributesMgr written;
    std::unique_ptr<CObject> expected = NewObject(table);
    int keys = 0;
    for (const Row& row : RowsOf(table)) {
        const char16_t* key = row.table->GetDefaultsKey(row.index);
        if (!key)
            continue;
        const char16_t* set = row.table->GetDefaultsSet();
        row.table->StoreOther(written, row.index, CString(key) + (set ? CString(set) : CString()), 4);
        row.table->SetOther(*expected, row.index, 4);
        ++keys;
    }
    if (keys == 0)
        GTEST_SKIP() << "no row takes an application default";
    // Through the settings file's own form.
    VCClassPropertySession write(nullptr, false, false);
    ASSERT_TRUE(written.GetProperties(write.GetRoot()));
    VCClassPropertySession parse(nullptr, false, false);
    VCPropertyXml::Read(VCPropertyXml::Write(*write.GetRoot()), *parse.GetRoot());
    VCAttributesMgr read;
    ASSERT_TRUE(read.SetProperties(parse.GetRoot()));
    std::unique_ptr<CObject> object = NewObject(table);
    EXPECT_EQ(table.LoadDefaults(*object, read), keys);
    // Every row, the rows that only take a default included.
    EXPECT_TRUE(table.Equal(*object, *expected, 0))
        << CString(table.Differences(*object, *expected, 0)).ToQString().toStdString();
}

TEST_P(EveryRegisteredClass, EachDefaultsKeyReachesItsOwnRow)
{
    // One key at a time given another value than the rest: a row that reads
    // its key into another member, or reads another row's key, shows. The
    // other keys stay, so the rows a kind takes only in some states are taken.
    const AttributeTableBase& table = *GetParam();
    const std::vector<Row> rows = RowsOf(table);
    const auto keyOf = [](const Row& row) {
        const char16_t* set = row.table->GetDefaultsSet();
        return CString(row.table->GetDefaultsKey(row.index)) + (set ? CString(set) : CString());
    };
    const auto withSeeds = [&](const Row* odd, VCAttributesMgr* written) {
        std::unique_ptr<CObject> object = NewObject(table);
        for (const Row& row : rows) {
            if (!row.table->GetDefaultsKey(row.index))
                continue;
            const int seed = &row == odd ? 6 : 4;
            row.table->SetOther(*object, row.index, seed);
            if (written)
                row.table->StoreOther(*written, row.index, keyOf(row), seed);
        }
        return object;
    };
    for (const Row& row : rows) {
        if (!row.table->GetDefaultsKey(row.index))
            continue;
        SCOPED_TRACE(Name(table, row));
        const QString key = CString(row.table->GetKey(row.index)).ToQString();
        const auto differ = [&](const CObject& a, const CObject& b) {
            return CString(table.Differences(a, b, 0)).ToQString().split(u' ').contains(key);
        };
        // What the row sets is what it reads back.
        std::unique_ptr<CObject> six = NewObject(table);
        std::unique_ptr<CObject> four = NewObject(table);
        row.table->SetOther(*six, row.index, 6);
        row.table->SetOther(*four, row.index, 4);
        EXPECT_TRUE(differ(*six, *NewObject(table))) << "the row's value was not set";
        if (!differ(*six, *four))
            continue; // the handler has one other value only
        VCAttributesMgr written;
        const std::unique_ptr<CObject> expected = withSeeds(&row, &written);
        std::unique_ptr<CObject> object = NewObject(table);
        table.LoadDefaults(*object, written);
        EXPECT_TRUE(table.Equal(*object, *expected, 0))
            << CString(table.Differences(*object, *expected, 0)).ToQString().toStdString();
    }
}

std::string TableName(const testing::TestParamInfo<const AttributeTableBase*>& info)
{
    return info.param->GetClass()->m_lpszClassName;
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryRegisteredClass, testing::ValuesIn(DeclaredTables()), TableName);

TEST(EveryRegisteredClassList, HoldsTheDeclaredClasses)
{
    // The suite above is only as wide as the registry.
    for (const char* name : {"DrawObject", "WrapOutline", "HyperlinkTarget", "ECommActionInfo", "CPageHint",
                             "DocModel", "DocModelMultiple", "DocModelFolding", "DocModelSpecialFolding",
                             "WebFormObjectInfo", "CellFormat", "TableAttributes", "FeatherParams",
                             "ReflectionParams", "DropShadowParams", "TransparencyBitmap", "LineStyleTable",
                             "AppLineStyleTable"}) {
        const CRuntimeClass* cls = CRuntimeClass::FromName(name);
        ASSERT_TRUE(cls) << name;
        EXPECT_TRUE(AttributeTableBase::Find(cls)) << name;
    }
}

} // namespace

namespace {

bool IsAwaitingTable(const char* name)
{
    const auto& awaiting = StoredClassesWithoutTablesYet();
    return std::any_of(awaiting.begin(), awaiting.end(), [&](const char* n) { return std::string(n) == name; });
}

const StoredClassExemption* FindExemption(const char* name)
{
    for (const StoredClassExemption& exemption : StoredClassExemptions())
        if (std::string(exemption.name) == name)
            return &exemption;
    return nullptr;
}

TEST(EveryRegisteredStoredClass, HasATable)
{
    int stored = 0;
    int declared = 0;
    int awaiting = 0;
    for (const CRuntimeClass* cls : Registered()) {
        if (!IsStoredClass(*cls))
            continue;
        ++stored;
        const char* name = cls->m_lpszClassName;
        if (AttributeTableBase::Find(cls))
            ++declared;
        else if (IsAwaitingTable(name))
            ++awaiting;
        else if (!FindExemption(name))
            ADD_FAILURE() << name << " is a registered stored class without an attribute table";
    }
    // Kept in the output to follow, not a gate.
    std::printf("[ count    ] registered stored classes with a table: %d of %d; still without one: %d\n", declared,
                stored, awaiting);
    for (const StoredClassExemption& exemption : StoredClassExemptions())
        std::printf("[ exempt   ] %s: %s\n", exemption.name, exemption.reason);
    for (const FixedRow& row : RowsAKindFixes())
        std::printf("[ fixed    ] %s.%s: %s\n", row.className, row.key, row.reason);
    for (const RowsSetTogether& together : RowsValidOnlyTogether())
        std::printf("[ together ] %s: %s\n", together.className, together.reason);
    for (const StoredClassExemption& listed : ClassesWithoutArchiveForm())
        std::printf("[ no arc   ] %s: %s\n", listed.name, listed.reason);
}

TEST(EveryRegisteredStoredClass, ListsNameRegisteredStoredClassesWithoutTables)
{
    Registered();
    std::vector<const char*> listed(StoredClassesWithoutTablesYet().begin(), StoredClassesWithoutTablesYet().end());
    for (const StoredClassExemption& exemption : StoredClassExemptions()) {
        EXPECT_TRUE(exemption.reason && *exemption.reason) << exemption.name << " is exempt without a reason";
        EXPECT_FALSE(IsAwaitingTable(exemption.name)) << exemption.name << " is on both lists";
        listed.push_back(exemption.name);
    }
    for (const char* name : listed) {
        const CRuntimeClass* cls = CRuntimeClass::FromName(name);
        ASSERT_TRUE(cls) << name << " is listed but not registered";
        EXPECT_TRUE(IsStoredClass(*cls)) << name << " is listed but not a stored class";
        EXPECT_FALSE(AttributeTableBase::Find(cls)) << name << " has a table now: take it off the list";
    }
    // A class stored without an archive form has a table, and says why.
    for (const StoredClassExemption& listed : ClassesWithoutArchiveForm()) {
        const CRuntimeClass* cls = CRuntimeClass::FromName(listed.name);
        ASSERT_TRUE(cls) << listed.name << " is listed but not registered";
        EXPECT_TRUE(IsStoredClass(*cls)) << listed.name << " is listed but not a stored class";
        EXPECT_TRUE(AttributeTableBase::Find(cls)) << listed.name << " is listed without a table";
        EXPECT_TRUE(listed.reason && *listed.reason) << listed.name;
    }
    // A fixed row names a row its class walks, and says why.
    for (const FixedRow& fixed : RowsAKindFixes()) {
        const CRuntimeClass* cls = CRuntimeClass::FromName(fixed.className);
        ASSERT_TRUE(cls) << fixed.className;
        const AttributeTableBase* table = AttributeTableBase::Find(cls);
        ASSERT_TRUE(table) << fixed.className;
        const std::vector<Row> rows = RowsOf(*table);
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const Row& row) {
            return CString(row.table->GetKey(row.index)).ToQString().toStdString() == fixed.key;
        })) << fixed.className << "." << fixed.key << " is no row of the class";
        EXPECT_TRUE(fixed.reason && *fixed.reason) << fixed.className << "." << fixed.key;
    }
    // So does each key of rows set together.
    for (const RowsSetTogether& together : RowsValidOnlyTogether()) {
        const CRuntimeClass* cls = CRuntimeClass::FromName(together.className);
        ASSERT_TRUE(cls) << together.className;
        const AttributeTableBase* table = AttributeTableBase::Find(cls);
        ASSERT_TRUE(table) << together.className;
        const std::vector<Row> rows = RowsOf(*table);
        for (const char* key : together.keys)
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const Row& row) { return KeyOf(row) == key; }))
                << together.className << "." << key << " is no row of the class";
        EXPECT_TRUE(together.reason && *together.reason) << together.className;
    }
}

// Written, read and written again, an object gives the same bytes and the
// same property text: what the rows cannot check is checked as a whole.
TEST(EveryRegisteredStoredClass, ClassesWithoutTablesRoundTripBothForms)
{
    Registered();
    std::vector<const char*> names;
    for (const StoredClassExemption& exemption : StoredClassExemptions())
        names.push_back(exemption.name);
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const CRuntimeClass* cls = CRuntimeClass::FromName(name);
        ASSERT_TRUE(cls);
        std::unique_ptr<CObject> object(cls->CreateObject());
        ASSERT_TRUE(object);
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(object.get()); });
        CObject* read = nullptr;
        EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read = ar.ReadObject(RUNTIME_CLASS(CObject)); }), 0);
        std::unique_ptr<CObject> kept(read);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->GetRuntimeClass(), cls);
        EXPECT_EQ(ArchiveBytes([&](CArchive& ar) { ar.WriteObject(kept.get()); }), bytes);
        auto* handler = dynamic_cast<IPropHandler*>(object.get());
        if (!handler)
            continue;
        const auto xmlOf = [&](IPropHandler& h) {
            VCClassPropertySession session(nullptr, true, false);
            session.GetRoot()->PutObject(name, &h);
            return VCPropertyXml::Write(*session.GetRoot());
        };
        const QByteArray xml = xmlOf(*handler);
        std::unique_ptr<CObject> again(PropertyRoundTripUnder<CObject>(name, *handler, true, nullptr));
        ASSERT_TRUE(again);
        EXPECT_EQ(xmlOf(*dynamic_cast<IPropHandler*>(again.get())), xml);
    }
}

// The walk above is only worth what it catches: a run that registers a
// stored class without a table must fail, naming the class.
TEST(EveryRegisteredStoredClass, FailsNamingAPlantedClassWithoutATable)
{
    if (std::getenv(kPlantVariable))
        GTEST_SKIP() << "the planted run itself";
    // User folders of its own: the run empties the folders it is given.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kPlantVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("TESSARY_TEST_HOME"), home.path());
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=EveryRegisteredStoredClass.HasATable")});
    ASSERT_TRUE(run.waitForFinished(240000));
    const QString output = QString::fromUtf8(run.readAll());
    EXPECT_NE(run.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("PlantedStoredClass is a registered stored class without an attribute table")))
        << output.toStdString();
}

} // namespace
