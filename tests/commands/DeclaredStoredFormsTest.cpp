// The stored forms of the classes that list their state in attribute
// tables beside the drawable's, each filled with values other than its
// defaults, compared byte for byte with the files kept in tests/data/stored
// (support/KeptFiles.h): declaring a class's state must not move a byte.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QDateTime>

#include "model/CPageHint.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/DocModelFolding.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/docmodel/DocModelSpecialFolding.h"
#include "model/forms/WebFormObjectInfo.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/table/CTable.h"
#include "platform/table/CellFormat.h"
#include "support/KeptFiles.h"
#include "support/RoundTrip.h"

namespace {

// The session owns the property tree, so the tree is turned into bytes before the session goes out
// of scope. With writesAll false, values equal to their defaults are left out.
QByteArray PropertyXml(const std::function<void(IClassProperty*)>& write, bool writesAll)
{
    VCClassPropertySession session(nullptr, writesAll, false);
    write(session.GetRoot());
    return VCPropertyXml::Write(*session.GetRoot());
}

// Both property forms (values that differ from the default, and every
// value) and, where the class has one, the archive form.
void ExpectKeptForms(const char* name, const std::function<void(IClassProperty*)>& properties,
                     const std::function<void(CArchive&)>& archive)
{
    // For "table" this leads to declared/table.xml, declared/table-all.xml and declared/table.arc.
    // Renaming a test's form therefore means renaming its kept files.
    const std::string base = std::string("declared/") + name;
    ExpectSameAsKept((base + ".xml").c_str(), PropertyXml(properties, false));
    ExpectSameAsKept((base + "-all.xml").c_str(), PropertyXml(properties, true));
    if (archive)
        ExpectSameAsKept((base + ".arc").c_str(), ArchiveBytes(archive));
}

// For classes stored as whole objects. The property form carries the runtime class name, and
// WriteObject puts the class into the archive ahead of the content, so a renamed class changes the
// bytes too. Classes that are only written as part of something else call ExpectKeptForms
// directly.
void ExpectKeptObjectForms(const char* name, VCObject& object)
{
    ExpectKeptForms(
        name,
        [&](IClassProperty* root) {
            root->AddChild(u"Object")->PutObject(object.GetRuntimeClass()->m_lpszClassName, &object);
        },
        [&](CArchive& ar) { ar.WriteObject(&object); });
}

// A model given its settings the way a file gives them.
template <typename Model> std::unique_ptr<Model> ReadModel(const std::function<void(IClassProperty*)>& values)
{
    auto model = std::make_unique<Model>();
    VCClassPropertySession session(nullptr, false, false);
    values(session.GetRoot());
    // EXPECT and not ASSERT, because the fatal macros return without a value and so cannot be used
    // in a function that returns one. After a failure here the comparison still runs.
    EXPECT_TRUE(model->SetProperties(session.GetRoot()));
    return model;
}

// Shared by the multiple and the folding model, so a change here alters the kept files of both.
void MultipleValues(IClassProperty* node)
{
    node->SetValue(u"IsPortrait", CVariant(false));
    node->SetValue(u"Facing", CVariant(true));
    node->SetValue(u"LeftStart", CVariant(true));
    node->SetValue(u"Vertical", CVariant(true));
    node->SetValue(u"DoubleMasterPage", CVariant(true));
}

// Fixes the clock for each test, since a time of creation taken from the real clock would make the
// stored bytes differ from run to run.
class DeclaredStoredFormsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        COleDateTime::SetClock([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 30, 0)); });
    }
    // The clock is shared by the whole process, so it is taken back here; otherwise later tests
    // would go on living in the fixed moment.
    void TearDown() override { COleDateTime::SetClock({}); }
};

TEST_F(DeclaredStoredFormsTest, PageHint)
{
    CPageHint hint;
    hint.SetContents(u"Check the prices");
    // One coordinate is negative, so that the kept bytes also pin down how a sign is stored.
    hint.SetLocation(CPoint(1200, -340));
    hint.SetIcon(Comment);
    hint.SetWindowLocation(CPoint(5000, 6000));
    hint.SetWindowSize(CSize(210, 90));
    hint.SetWindowState(PageHintClosed);
    hint.SetAuthorName(u"Ann");
    ExpectKeptObjectForms("page-hint", hint);
}

TEST_F(DeclaredStoredFormsTest, PageArrangementModels)
{
    std::unique_ptr<DocModel> single =
        ReadModel<DocModel>([](IClassProperty* node) { node->SetValue(u"IsPortrait", CVariant(false)); });
    ExpectKeptObjectForms("doc-model", *single);
    std::unique_ptr<DocModelMultiple> multiple = ReadModel<DocModelMultiple>(&MultipleValues);
    ExpectKeptObjectForms("doc-model-multiple", *multiple);
    std::unique_ptr<DocModelFolding> folding = ReadModel<DocModelFolding>([](IClassProperty* node) {
        // The shared settings go in first and the two that belong to folding are added to the same
        // node, so one read takes them all.
        MultipleValues(node);
        node->SetValue(u"FoldType", CVariant(CString(u"TopFoldBooklet")));
        node->SetValue(u"DoubleSided", CVariant(false));
    });
    ExpectKeptObjectForms("doc-model-folding", *folding);
    std::unique_ptr<DocModelSpecialFolding> special =
        ReadModel<DocModelSpecialFolding>([](IClassProperty* node) {
            // Only these two settings are given; the ones in MultipleValues are not applied to
            // this model.
            node->SetValue(u"IsPortrait", CVariant(false));
            node->SetValue(u"FoldType", CVariant(CString(u"TopMenuFold")));
        });
    ExpectKeptObjectForms("doc-model-special-folding", *special);
}

TEST_F(DeclaredStoredFormsTest, WebFormObjectInfo)
{
    WebFormObjectInfo info;
    info.SetLabelNextWebFormItem(true);
    info.SetImageButton(true);
    info.SetImageButtonAction(WebFormObjectInfo::ActionReset);
    info.SetECommType(WebFormObjectInfo::ECommPricePrompt);
    // The three numbers 4, 2 and 3 all differ, so two fields swapped in the table would change the
    // stored bytes.
    info.SetItemIndex(4);
    info.SetOption(2);
    info.SetRadioIndex(3);
    ExpectKeptForms(
        "web-form-object-info", [&](IClassProperty* root) { EXPECT_TRUE(info.GetProperties(root)); },
        [&](CArchive& ar) { info.Serialize(ar); });
}

TEST_F(DeclaredStoredFormsTest, CellFormat)
{
    // Colours are stored with red in the lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
    const VorelGDI::CFillSolid red(0x0000FF), blue(0xFF0000);
    const VorelGDI::CLineStyleSolid thick(3000);
    Table::CellFormat format(CString(u"Head"));
    format.SetBrushFill(&red);
    // Border 3 gets a line and a fill while border 1 is only hidden, so the stored form must keep
    // the borders apart by index and each property on its own.
    format.GetBorder(3).SetLineStyle(&thick);
    format.GetBorder(3).SetPenFill(&blue);
    format.GetBorder(1).SetHidden(true);
    const Table::CTableFormat money(Table::CTableFormat::Currency, 2);
    format.SetNumberFormat(&money);
    // Four different margins, so that two sides stored in the wrong order would be noticed.
    format.SetMargin(CRect(10, 20, 30, 40));
    ExpectKeptForms(
        "cell-format",
        [&](IClassProperty* root) {
            // ExchangeProperties serves both directions; Store makes it write the format into the
            // tree. The format is compared in its property forms only, so a null archive function
            // is passed below.
            PropertyExchange ex(root, PropertyExchange::Store);
            EXPECT_TRUE(format.ExchangeProperties(ex));
        },
        nullptr);
}

TEST_F(DeclaredStoredFormsTest, Table)
{
    Kernel::CPtr<Table::CTable> table(new Table::CTable);
    // Create sets up the grid with uniform sizes and has to come first, as the calls below address
    // a column and a row by index. Changing just one of each makes the table store a mix of given
    // and uniform sizes.
    table->Create(3, 2, 9000, 4000);
    table->SetName(u"Prices");
    table->SetUnit(1440);
    table->SetColWidth(1, 12000);
    table->SetRowHeight(0, 5000);
    ExpectKeptForms(
        "table", [&](IClassProperty* root) { EXPECT_TRUE(table->GetProperties(root)); },
        [&](CArchive& ar) { table->Serialize(ar); });
}

} // namespace
