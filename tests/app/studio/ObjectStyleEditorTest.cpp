#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <vector>

#include "StartedStudio.h"
#include "model/Border.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_Border.h"
#include "model/styles/ObStyleAtt_BrushFill.h"
#include "model/styles/ObStyleAtt_BrushTransparency.h"
#include "model/styles/ObStyleAtt_LineFill.h"
#include "model/styles/ObStyleAtt_LineStyle.h"
#include "dialogs/object/PropertyFill.h"
#include "dialogs/object/PropertyFillSolid.h"
#include "dialogs/object/PropertyOutline.h"
#include "dialogs/object/PropertyOutlineDlg.h"
#include "dialogs/object/PropertyTrans.h"
#include "dialogs/object/PropertyTransSolid.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "model/styles/ObStyleAtt_FilterEffect.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/common/VCCmdStack.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/COuterGlowEffect.h"
#include "platform/raster/CShadowEffect.h"
#include "platform/ui/story/CFontPreviewCombo.h"
#include "platform/ui/grids/CGridCategoryCtrl.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogService.h"
#include "styles/AppObjectStyleSheet.h"
#include "support/RoundTrip.h"
#include "ui/panels/CStylesPropertiesDlg.h"
#include "ui/panels/DNDockPane.h"
#include "ui/panels/ObStyleAttsEditDlg.h"
#include "ui/panels/ObStyleAttsEditTree.h"
#include "ui/panels/ObStyleBrowseDlg.h"
#include "ui/panels/ObjectStyleBorder.h"
#include "ui/panels/ObjectStyleBorderDlg.h"
#include "ui/panels/ObjectStyleCatNameDlg.h"
#include "ui/panels/ObjectStyleCell.h"
#include "ui/panels/ObjectStyleFontDlg.h"
#include "ui/panels/ObjectStylesManager.h"
#include "ui/previews/ObStyleAttPreviewWnd.h"

// Failures show the texts.
static void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace {

constexpr UINT kUndo = 57643;
constexpr UINT kCreateStyle = 34886;
constexpr UINT kStylesManager = 34189;
using Panel = CStylesPropertiesDlg;
using Editor = ObStyleAttsEditDlg;

// Ids of the filter effects' rows.
constexpr int kShadow = 401;
constexpr int kShadowOpacity = 403;
constexpr int kGlow = 475;
constexpr int kGlowOpacity = 477;

CLayerEffects ShadowAndGlow(bool glow)
{
    CLayerEffects effects;
    CShadowEffect shadow;
    shadow.SetAngleAndDistance(0.8, 12.0);
    effects.SetEffect(shadow);
    if (glow)
        effects.SetEffect(COuterGlowEffect());
    return effects;
}

// A style carrying a shadow and (with glow) an outer glow, of which it
// defines only the shadow.
ObStylePtr ShadowStyle(const char16_t* name, bool glow)
{
    ObStylePtr style(new ObStyle);
    style->SetLabel(CString(name));
    const CLayerEffects effects = ShadowAndGlow(glow);
    auto* attribute = new ObStyleAtt_FilterEffect(&effects);
    attribute->SetReferenceRect(CRect(0, 0, 50000, 50000));
    style->AddAttribute(attribute);
    attribute->SyncIdsFromEffects(*style);
    for (int id = 475; id <= 481; ++id)
        style->GetDefinedIds().Remove(id);
    return style;
}

bool IsTicked(QTreeWidgetItem* item)
{
    return item && item->checkState(0) == Qt::Checked;
}

// Ticks or clears a row as a click on its box does.
void Tick(QTreeWidgetItem* item, bool ticked)
{
    ASSERT_NE(item, nullptr);
    item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

// The started program's new site with two squares on its first page; in
// its sheet the category "Boxes" with the sub-category "Soft", holding
// "Near" (shadow, a glow it does not define) and "Far"; and "Others".
class ObjectStyleEditing : public ::testing::Test
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(m_studio.IsStarted());
        m_document = m_studio.Document();
        ASSERT_NE(m_document, nullptr);
        m_layer = m_studio.View()->GetCurrentSpread()->GetNextLayer();
        m_boxes = {AddBox(36000, 100000), AddBox(150000, 100000)};
        ObStyleSheet& sheet = m_document->GetObjectStyleSheet();
        m_main = new ObStyleCategory(CString(u"Boxes"), sheet.NewId(), true);
        m_main->SetOrder(0);
        m_soft = new ObStyleCategory(CString(u"Soft"), sheet.NewId(), true);
        m_near = ShadowStyle(u"Near", true);
        m_near->SetOrder(0);
        m_far = ShadowStyle(u"Far", false);
        m_far->SetOrder(1);
        m_soft->AddStyle(m_near.get());
        m_soft->AddStyle(m_far.get());
        m_main->AddCategory(m_soft.get());
        sheet.AddCategory(m_main.get());
        m_others = new ObStyleCategory(CString(u"Others"), sheet.NewId(), true);
        m_others->SetOrder(1);
        sheet.AddCategory(m_others.get());
        m_document->GetCmdStack()->Clear();
    }
    void TearDown() override { m_env.m_boxes.Answer(IDNO); }

    PolyCurveObject* AddBox(LONG left, LONG top)
    {
        V2DPolyCurve curves;
        curves.AddCurve(ShapeTest::Square(left, top, 36000));
        auto* box = new PolyCurveObject;
        box->SetCurve(curves);
        m_layer->AddObject(box, true);
        return box;
    }
    void Select(const std::vector<DrawObject*>& objects)
    {
        Selection chosen(m_document);
        for (DrawObject* object : objects)
            chosen.AddObject(object);
        m_studio.View()->SelectObjects(chosen, true, false);
        QCoreApplication::processEvents();
    }
    Panel* ShowPanel()
    {
        DNDockPane* pane = m_studio.TabManager().FindPaneByCommand(Panel::kCommandId);
        m_studio.TabManager().SetFrontPane(pane);
        auto* panel = dynamic_cast<Panel*>(m_studio.TabManager().FindPanelByCommand(Panel::kCommandId));
        QCoreApplication::processEvents();
        if (panel) {
            panel->repaint();
            panel->OnHint(43, nullptr);
        }
        return panel;
    }
    static bool HasGlow(const DrawObject* object)
    {
        const CLayerEffects* effects = object->GetEffects();
        const CLayerEffect* glow = effects ? effects->GetEffect(CLayerEffect::OuterGlow) : nullptr;
        return glow && glow->IsEnabled();
    }
    std::vector<QString> UndoSteps() const
    {
        std::vector<QString> steps;
        VCCmdStack& stack = *m_document->GetCmdStack();
        for (int i = 0; i < stack.UndoSize(); ++i)
            steps.push_back(stack.GetUndoDescription(i, 100).ToQString());
        return steps;
    }
    void Undo()
    {
        m_studio.Run(kUndo);
        QCoreApplication::processEvents();
    }
    QVector<VCCryptoID> SoftPath() const { return {m_main->GetId(), m_soft->GetId()}; }

    AppTestEnvironment m_env;
    StartedStudio m_studio{m_env};
    DornelDoc* m_document = nullptr;
    Layer* m_layer = nullptr;
    std::vector<DrawObject*> m_boxes;
    ObStyleCategoryPtr m_main;
    ObStyleCategoryPtr m_soft;
    ObStyleCategoryPtr m_others;
    ObStylePtr m_near;
    ObStylePtr m_far;
};

// The tree shows what the style defines; a tick spreads up and down, a
// cleared last tick clears its ancestors, a disabled row never stays
// ticked; the style's ids follow every change.
TEST_F(ObjectStyleEditing, TheTreeTicksAsTheStyleDefinesAndSpreadsEachChange)
{
    Editor editor(*m_far, m_document, nullptr, nullptr);
    editor.InitDialog();
    ObStyleAttsEditTree* tree = editor.GetTree();
    QStringList roots;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        roots << tree->topLevelItem(i)->text(0);
    EXPECT_EQ(roots, (QStringList{QStringLiteral("General"), QStringLiteral("Text"), QStringLiteral("Filter Effects")}));
    QTreeWidgetItem* shadow = tree->FindItemById(kShadow);
    QTreeWidgetItem* opacity = tree->FindItemById(kShadowOpacity);
    ASSERT_NE(shadow, nullptr);
    ASSERT_EQ(opacity ? opacity->parent() : nullptr, shadow) << "the shadow's rows sit in its group";
    EXPECT_TRUE(IsTicked(shadow));
    EXPECT_TRUE(IsTicked(tree->topLevelItem(2))) << "the ancestors of a ticked row are ticked";
    EXPECT_FALSE(IsTicked(tree->topLevelItem(0)));
    const ObStyle& edited = *editor.GetStyle();

    struct Row
    {
        const char* name;
        int id;
        bool tick;
        bool shadowAfter;
        bool rootAfter;
        bool definesShadowOpacity;
        bool definesGlow;
    };
    const Row rows[] = {
        // Far holds no glow: its rows (but the root) are disabled.
        {"a disabled row stays clear", kGlowOpacity, true, true, true, true, false},
        {"a cleared group clears the rows below and the emptied ancestors", kShadow, false, false, false, false,
         false},
        {"a ticked row ticks its ancestors", kShadowOpacity, true, true, true, true, false},
        {"a group ticks only its enabled rows", kGlow, true, true, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Tick(tree->FindItemById(row.id), row.tick);
        EXPECT_EQ(IsTicked(tree->FindItemById(row.id)), row.tick && row.id != kGlowOpacity);
        EXPECT_EQ(IsTicked(shadow), row.shadowAfter);
        EXPECT_EQ(IsTicked(tree->topLevelItem(2)), row.rootAfter);
        EXPECT_EQ(edited.Defines(kShadowOpacity), row.definesShadowOpacity);
        EXPECT_EQ(edited.Defines(kGlow), row.definesGlow);
        EXPECT_FALSE(edited.Defines(kGlowOpacity)) << "a disabled attribute is never defined";
    }
    EXPECT_TRUE(m_far->Defines(kShadow)) << "the editor works on a copy";
    // The keyboard: a row found by its first letters, the space bar ticks.
    tree->setCurrentItem(tree->topLevelItem(0));
    Tick(tree->FindItemById(kGlow), false);
    QTest::keyClicks(tree, QStringLiteral("Outer"));
    EXPECT_EQ(tree->currentItem(), tree->FindItemById(kGlow));
    QTest::keyClick(tree, Qt::Key_Space);
    EXPECT_TRUE(IsTicked(tree->FindItemById(kGlow)));
    EXPECT_TRUE(edited.Defines(kGlow));
}

// The category field names the sub-category; a main category alone stands
// for its first sub-category, which joins the path; an unknown path shows
// nothing. The start page follows the selected object.
TEST_F(ObjectStyleEditing, TheCategoryFieldAndTheStartPage)
{
    struct Row
    {
        const char* name;
        QVector<VCCryptoID> path;
        QString text;
        QVector<VCCryptoID> pathAfter;
    };
    const Row rows[] = {
        {"a sub-category", SoftPath(), QStringLiteral("Soft"), SoftPath()},
        {"a main category alone", {m_main->GetId()}, QStringLiteral("Soft"), SoftPath()},
        {"a main category without sub-categories", {m_others->GetId()}, QString(), {m_others->GetId()}},
        {"an unknown path", {VCCryptoID::GenerateId()}, QString(), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Editor editor(*m_near, m_document, nullptr, &row.path);
        editor.InitDialog();
        EXPECT_EQ(editor.GetCategoryEdit()->text(), row.text);
        if (!row.pathAfter.isEmpty()) {
            EXPECT_EQ(editor.GetPath(), row.pathAfter);
        }
        EXPECT_TRUE(editor.GetCategoryEdit()->isReadOnly());
    }
    Selection box(m_document, m_boxes[0]);
    Editor onBox(*m_near, m_document, &box, nullptr);
    onBox.InitDialog();
    EXPECT_EQ(onBox.GetStartPage(), Editor::kObjectPage);
    EXPECT_FALSE(onBox.findChild<QWidget*>(QStringLiteral("25880"))->isHidden());
    EXPECT_TRUE(onBox.findChild<QWidget*>(QStringLiteral("25881"))->isHidden());
    onBox.ShowPage(Editor::kArtTextPage);
    EXPECT_FALSE(onBox.GetPreview(Editor::IDC_PREVIEW_ART_TEXT)->isHidden());
    EXPECT_FALSE(onBox.GetPreview(Editor::IDC_PREVIEW_ART_SELECTION)->isHidden());
    EXPECT_TRUE(onBox.GetPreview(Editor::IDC_PREVIEW_OBJECT)->isHidden());
    // The preview draws the edited style.
    ObStyleAttPreviewWnd* preview = onBox.GetPreview(Editor::IDC_PREVIEW_ART_TEXT);
    EXPECT_EQ(preview->GetAttributes(), onBox.GetStyle());
    preview->resize(120, 120);
    preview->UpdatePreview();
    EXPECT_EQ(preview->GetPreviewImage().size(), QSize(120, 120));
    // The tree opens on its first row, which has no dialog: Edit waits for
    // a row whose attribute has one.
    EXPECT_EQ(onBox.GetTree()->currentItem(), onBox.GetTree()->topLevelItem(0));
    EXPECT_FALSE(onBox.GetEditButton()->isEnabled());
    onBox.GetTree()->setCurrentItem(onBox.GetTree()->FindItemById(kShadow));
    EXPECT_TRUE(onBox.GetEditButton()->isEnabled());
}

// The category browser preselects the path, starts on the first entries
// without one, lists the categories again after a sheet change without
// doubling them, and maps the preview types to its radios.
TEST_F(ObjectStyleEditing, TheCategoryBrowser)
{
    {
        ObStyleBrowseDlg browse(m_document, SoftPath());
        browse.InitDialog();
        EXPECT_EQ(browse.GetMainList()->currentText(), QStringLiteral("Boxes"));
        ASSERT_NE(browse.GetSubList()->currentItem(), nullptr);
        EXPECT_EQ(browse.GetSubList()->currentItem()->text(), QStringLiteral("Soft"));
        const int count = browse.GetMainList()->count();
        browse.OnHint(43, nullptr);
        EXPECT_EQ(browse.GetMainList()->count(), count) << "refilled, not doubled";
        // Others has no sub-category: OK does nothing then.
        browse.GetMainList()->setCurrentIndex(browse.GetMainList()->findText(QStringLiteral("Others")));
        EXPECT_FALSE(browse.GetSubList()->isEnabled());
    }
    struct Row
    {
        int type;
        const char* radio;
        int readBack;
    };
    for (const Row& row : {Row{0, "26152", 0}, Row{3, "26154", 3}, Row{2, "26157", 2}, Row{1, "26150", 1},
                           Row{9, "26152", 0}}) {
        SCOPED_TRACE(row.type);
        ObStyleBrowseDlg browse(m_document, {});
        browse.SetPreviewType(row.type);
        browse.InitDialog();
        EXPECT_TRUE(browse.findChild<QRadioButton*>(QString::fromLatin1(row.radio))->isChecked());
        EXPECT_EQ(browse.GetPreviewType(), row.readBack);
        EXPECT_EQ(browse.GetMainList()->currentText(), QStringLiteral("Boxes")) << "the first main category";
        ASSERT_NE(browse.GetSubList()->currentItem(), nullptr);
        EXPECT_EQ(browse.GetSubList()->currentItem()->text(), QStringLiteral("Soft"));
    }
    // Through the editor's Browse: the chosen path and type come back.
    Editor editor(*m_near, m_document, nullptr, nullptr);
    editor.InitDialog();
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        window.findChild<QRadioButton*>(QStringLiteral("26154"))->setChecked(true);
    });
    editor.findChild<QPushButton*>(QStringLiteral("25872"))->click();
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    EXPECT_EQ(editor.GetPath(), SoftPath());
    EXPECT_EQ(editor.GetCategoryEdit()->text(), QStringLiteral("Soft"));
    EXPECT_EQ(editor.GetPreviewType(), 3);
    EXPECT_EQ(editor.GetStyle()->GetPreviewStyle(), 3u);
}

// Edit from the cell menu: a newly defined glow and a new name are one
// step, and the object that uses the style takes the glow in it; Undo
// takes back all of it. Cancel changes nothing.
TEST_F(ObjectStyleEditing, EditingAStyleReappliesItToItsObjectsInOneStep)
{
    Panel* panel = ShowPanel();
    ASSERT_NE(panel, nullptr);
    m_boxes[0]->SetObjectStyle(m_near.get());
    ObjectStyleCell* cell = panel->FindCell(m_near->GetId());
    ASSERT_NE(cell, nullptr);
    panel->SetMenuCell(cell);
    ASSERT_TRUE(panel->IsCommandEnabled(Panel::ID_EDIT));
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel([](QWidget& window) {
            auto& editor = dynamic_cast<Editor&>(window);
            Tick(editor.GetTree()->FindItemById(kGlow), true);
        });
        panel->OnCommand(Panel::ID_EDIT);
        EXPECT_FALSE(m_near->Defines(kGlow));
        EXPECT_TRUE(UndoSteps().empty());
    }
    panel->SetMenuCell(panel->FindCell(m_near->GetId()));
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        auto& editor = dynamic_cast<Editor&>(window);
        EXPECT_EQ(editor.GetCategoryEdit()->text(), QStringLiteral("Soft"));
        Tick(editor.GetTree()->FindItemById(kGlow), true);
        editor.GetNameEdit()->setText(QStringLiteral("Nearer"));
    });
    panel->OnCommand(Panel::ID_EDIT);
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    EXPECT_TRUE(m_near->Defines(kGlow));
    EXPECT_TRUE(m_near->Defines(kShadow));
    EXPECT_EQ(m_near->GetLabel(), CString(u"Nearer"));
    EXPECT_EQ(m_boxes[0]->GetObjectStyle(), m_near.get());
    EXPECT_TRUE(HasGlow(m_boxes[0])) << "the styled object follows the style";
    EXPECT_FALSE(HasGlow(m_boxes[1]));
    EXPECT_EQ(m_document->GetCmdStack()->UndoSize(), 1);
    ASSERT_NE(panel->FindCell(m_near->GetId()), nullptr);
    EXPECT_EQ(panel->FindCell(m_near->GetId())->GetText(), QStringLiteral("Nearer"));
    Undo();
    EXPECT_FALSE(m_near->Defines(kGlow));
    EXPECT_EQ(m_near->GetLabel(), CString(u"Near"));
    EXPECT_FALSE(HasGlow(m_boxes[0]));
    m_boxes[0]->SetObjectStyle(nullptr);
}

// The border row's own dialog from the editor: its OK with the editor's
// changes the style in one step, which Undo takes back to the stored style;
// the editor's Cancel after the border's OK leaves the style as stored.
TEST_F(ObjectStyleEditing, TheBorderEditedInTheEditorIsOneStepUndoneToTheStoredStyle)
{
    // The shipped border designs.
    m_env.UseInstalledRegistry();
    Border beads;
    beads.SetSideName(u"Beads");
    beads.SetCornerName(u"Beads");
    beads.SetWidth(9000);
    m_near->SetAttribute(new ObStyleAtt_Border(&beads), true);
    const auto stored = [this] { return ArchiveBytes([&](CArchive& ar) { m_near->Serialize(ar); }); };
    const auto borderOf = [this] {
        const auto* attribute =
            dynamic_cast<const ObStyleAtt_Border*>(m_near->FindAttribute(ObStyleKind::Border));
        return attribute && attribute->GetValue() ? attribute->GetValue()->GetSideName() : CString();
    };
    const QByteArray before = stored();
    Panel* panel = ShowPanel();
    ASSERT_NE(panel, nullptr);
    // The border's dialog, opened from the editor's selected border row.
    const auto editBorder = [](QWidget& window) {
        auto& editor = dynamic_cast<Editor&>(window);
        QTreeWidgetItem* row = editor.GetTree()->FindItemById(ObStyleKind::Border);
        ASSERT_NE(row, nullptr);
        editor.GetTree()->setCurrentItem(row);
        ASSERT_TRUE(editor.CanEditSelectedItem());
        editor.EditSelectedItem();
    };
    const auto pickRibbon = [](QWidget& window) {
        PropertyBorder& page = *dynamic_cast<ObjectStyleBorderDlg&>(window).GetBorderPage();
        page.GetSideList()->setCurrentIndex(page.GetSideList()->findText(QStringLiteral("Ribbon")));
        page.OnSideChanged();
    };
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "editor OK" : "editor Cancel");
        ObjectStyleCell* cell = panel->FindCell(m_near->GetId());
        ASSERT_NE(cell, nullptr);
        panel->SetMenuCell(cell);
        ASSERT_TRUE(panel->IsCommandEnabled(Panel::ID_EDIT));
        ScriptedDialogs dialogs;
        dialogs.Answer(keep ? IDOK : IDCANCEL, editBorder);
        dialogs.AnswerOK(pickRibbon);
        panel->OnCommand(Panel::ID_EDIT);
        EXPECT_EQ(dialogs.GetRemaining(), 0);
        EXPECT_EQ(dialogs.GetShown(), (std::vector<QString>{QStringLiteral("ObStyleAttsEditDlg"),
                                                            QStringLiteral("ObjectStyleBorderDlg")}));
        if (!keep) {
            EXPECT_EQ(stored(), before);
            EXPECT_TRUE(UndoSteps().empty());
        }
    }
    EXPECT_EQ(borderOf(), CString(u"Ribbon"));
    EXPECT_EQ(m_document->GetCmdStack()->UndoSize(), 1);
    Undo();
    EXPECT_EQ(borderOf(), CString(u"Beads"));
    EXPECT_EQ(stored(), before);
}

// Each kind's own dialog reached from the editor's row: OK there and in
// the editor changes the style in one step, which Undo takes back to the
// stored bytes; the editor's Cancel after the kind's OK changes nothing.
TEST_F(ObjectStyleEditing, EachKindEditedInTheEditorIsOneStepUndoneToTheStoredStyle)
{
    const VorelGDI::CFillSolid red(0x0000FFu), blue(0xFF0000u);
    const VorelGDI::CTransparencyFlat quarter(PropertyTrans::PercentToGrey(25));
    const VorelGDI::CLineStyleSolid line(2000);
    m_near->SetAttribute(new ObStyleAtt_BrushFill(&red), true);
    m_near->SetAttribute(new ObStyleAtt_BrushTransparency(&quarter), true);
    m_near->SetAttribute(new ObStyleAtt_LineFill(&blue), true);
    // As a captured line style, with its components.
    auto* lineStyle = new ObStyleAtt_LineStyle(&line);
    lineStyle->SetReferenceRect(CRect(0, 0, 100000, 100000));
    m_near->SetAttribute(lineStyle, false);
    m_near->GetDefinedIds().Add(52);
    const struct
    {
        const char* name;
        int row;
        const char* dialog;
        std::function<void(QWidget&)> answer;
    } kinds[] = {
        {"fill", ObStyleKind::BrushFill, "PropertyFill",
         [](QWidget& w) { dynamic_cast<PropertyFill&>(w).GetSolidPage()->OnSwatchPicked(0); }},
        {"line colour", ObStyleKind::LineFill, "PropertyFill",
         [](QWidget& w) { dynamic_cast<PropertyFill&>(w).GetSolidPage()->OnSwatchPicked(0); }},
        {"transparency", ObStyleKind::BrushTransparency, "PropertyTrans",
         [](QWidget& w) {
             auto& dialog = dynamic_cast<PropertyTrans&>(w);
             dialog.GetSolidPage()->GetPercentEdit()->setText(QStringLiteral("60"));
             dialog.GetSolidPage()->OnPercentEdited();
         }},
        {"line style", ObStyleKind::LineStyle, "PropertyOutlineDlg",
         [](QWidget& w) {
             PropertyOutline& page = *dynamic_cast<PropertyOutlineDlg&>(w).GetLinePage();
             page.GetWeightEdit()->setText(QStringLiteral("5pt"));
             page.ApplyControls();
         }},
    };
    const auto stored = [this] { return ArchiveBytes([&](CArchive& ar) { m_near->Serialize(ar); }); };
    Panel* panel = ShowPanel();
    ASSERT_NE(panel, nullptr);
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const QByteArray before = stored();
        const int row = kind.row;
        const auto editRow = [row](QWidget& window) {
            auto& editor = dynamic_cast<Editor&>(window);
            QTreeWidgetItem* item = editor.GetTree()->FindItemById(row);
            ASSERT_NE(item, nullptr);
            editor.GetTree()->setCurrentItem(item);
            ASSERT_TRUE(editor.CanEditSelectedItem());
            editor.EditSelectedItem();
        };
        for (const bool keep : {false, true}) {
            ObjectStyleCell* cell = panel->FindCell(m_near->GetId());
            ASSERT_NE(cell, nullptr);
            panel->SetMenuCell(cell);
            ScriptedDialogs dialogs;
            dialogs.Answer(keep ? IDOK : IDCANCEL, editRow);
            dialogs.AnswerOK(kind.answer);
            panel->OnCommand(Panel::ID_EDIT);
            EXPECT_EQ(dialogs.GetRemaining(), 0);
            EXPECT_EQ(dialogs.GetShown(),
                      (std::vector<QString>{QStringLiteral("ObStyleAttsEditDlg"), QString::fromUtf8(kind.dialog)}));
            if (!keep)
                EXPECT_EQ(stored(), before) << "the editor's Cancel";
        }
        EXPECT_NE(stored(), before) << "the kind's OK and the editor's";
        EXPECT_EQ(m_document->GetCmdStack()->UndoSize(), 1);
        Undo();
        EXPECT_EQ(stored(), before);
        m_document->GetCmdStack()->Clear();
    }
}

// Copy names the copy "Copy of ..." and adds it, a style of its own, to the
// category chosen in the editor, as one step.
TEST_F(ObjectStyleEditing, CopyAddsANewStyleToTheChosenCategory)
{
    Panel* panel = ShowPanel();
    ASSERT_NE(panel, nullptr);
    panel->SetMenuCell(panel->FindCell(m_far->GetId()));
    ASSERT_TRUE(panel->IsCommandEnabled(Panel::ID_COPY));
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        auto& editor = dynamic_cast<Editor&>(window);
        EXPECT_EQ(editor.GetNameEdit()->text(), QStringLiteral("Copy of Far"));
    });
    panel->OnCommand(Panel::ID_COPY);
    ASSERT_EQ(m_soft->GetStyleCount(), 3);
    ObStyle* copy = m_soft->GetStyle(2);
    EXPECT_EQ(copy->GetLabel(), CString(u"Copy of Far"));
    EXPECT_FALSE(copy->GetId() == m_far->GetId()) << "the copy has an id of its own";
    EXPECT_TRUE(copy->IsEqual(*m_far));
    EXPECT_EQ(m_document->GetCmdStack()->UndoSize(), 1);
    Undo();
    EXPECT_EQ(m_soft->GetStyleCount(), 2);
}

// Create makes a style of the selected object (its effects), named in the
// editor, adds it to the default category and gives it to the object, as
// one step; a group or no object leaves it disabled.
TEST_F(ObjectStyleEditing, CreateMakesAStyleOfTheObjectAndAppliesIt)
{
    const CLayerEffects effects = ShadowAndGlow(true);
    *m_boxes[1]->GetEffects(true) = effects;
    Select({});
    EXPECT_FALSE(m_studio.Enabled(kCreateStyle));
    Select({m_boxes[1]});
    ASSERT_TRUE(m_studio.Enabled(kCreateStyle));
    ObStyleSheet& sheet = m_document->GetObjectStyleSheet();
    // The default category, when Create has to make it, is part of the step.
    const bool hadDefaults = sheet.GetDefaultCategory(false) != nullptr;
    const bool defaultsHidden = sheet.IsCategoryHidden(VCCryptoID::GetDefaultCatId());
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        auto& editor = dynamic_cast<Editor&>(window);
        EXPECT_TRUE(IsTicked(editor.GetTree()->FindItemById(kGlow))) << "the object's effects are captured";
        editor.GetNameEdit()->setText(QStringLiteral("Captured"));
    });
    m_studio.Run(kCreateStyle);
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    ObStyle* made = m_boxes[1]->GetObjectStyle();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetLabel(), CString(u"Captured"));
    EXPECT_TRUE(made->Defines(kGlow));
    ObStyleCategory* defaults = sheet.GetDefaultCategory(false);
    ASSERT_NE(defaults, nullptr);
    EXPECT_TRUE(defaults->ContainsStyle(made->GetId()));
    EXPECT_EQ(m_document->GetCmdStack()->UndoSize(), 1);
    Undo();
    EXPECT_EQ(m_boxes[1]->GetObjectStyle(), nullptr);
    EXPECT_FALSE(defaults->ContainsStyle(made ? made->GetId() : VCCryptoID()));
    EXPECT_EQ(sheet.GetDefaultCategory(false) != nullptr, hadDefaults);
    EXPECT_EQ(sheet.IsCategoryHidden(VCCryptoID::GetDefaultCatId()), defaultsHidden);
}

// The manager lists the merged categories and a sub-category's styles; its
// category commands are one step each; removing an application category
// hides it from the document and leaves the application's file alone;
// renaming one makes a document copy with its id and order; moves past
// either end do nothing.
TEST_F(ObjectStyleEditing, TheManagerOrganisesTheCategories)
{
    AppObjectStyleSheet& application = GetAppObjectStyleSheet();
    const ObStyleCategoryPtr shipped(new ObStyleCategory(CString(u"Shipped"), application.NewId(), true));
    shipped->SetOrder(2);
    application.AddCategory(shipped.get());
    struct Remove
    {
        AppObjectStyleSheet& sheet;
        ObStyleCategory* category;
        ~Remove() { sheet.RemoveCategory(category, true); }
    } remove{application, shipped.get()};
    const auto names = [](QListWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    };
    ObStyleSheet& own = m_document->GetObjectStyleSheet();
    {
        ObjectStylesManager manager(m_document);
        manager.InitDialog();
        EXPECT_EQ(names(manager.GetMainList()),
                  (QStringList{QStringLiteral("Boxes"), QStringLiteral("Others"), QStringLiteral("Shipped")}));
        EXPECT_EQ(names(manager.GetSubList()), QStringList{QStringLiteral("Soft")});
        ASSERT_EQ(manager.GetGrid()->GetCellCount(0), 2);
        EXPECT_EQ(manager.CellAt(0)->GetStyle(), m_near.get());
        EXPECT_EQ(manager.GetGrid()->GetCellSize(), QSize(50, 50));

        // Styles: down swaps the orders; past the end nothing happens.
        manager.MoveStyle(1);
        EXPECT_EQ(m_near->GetOrder(), 1);
        EXPECT_EQ(m_far->GetOrder(), 0);
        EXPECT_EQ(manager.CellAt(1)->GetStyle(), m_near.get());
        manager.MoveStyle(1);
        EXPECT_EQ(m_near->GetOrder(), 1);
        // Categories: the first cannot go up; down swaps the stored orders.
        manager.GetMainList()->setCurrentRow(0);
        manager.MoveCategory(false, -1);
        EXPECT_EQ(names(manager.GetMainList()).front(), QStringLiteral("Boxes"));
        manager.MoveCategory(false, 1);
        EXPECT_EQ(names(manager.GetMainList()),
                  (QStringList{QStringLiteral("Others"), QStringLiteral("Boxes"), QStringLiteral("Shipped")}));
        EXPECT_EQ(m_main->GetOrder(), 1);
        EXPECT_EQ(m_others->GetOrder(), 0);
        EXPECT_EQ(m_document->GetCmdStack()->UndoSize(), 0) << "orders are written as they stand";

        // Rename the application's category: a document copy, same id and
        // order.
        manager.GetMainList()->setCurrentRow(2);
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([](QWidget& window) {
            dynamic_cast<ObjectStyleCatNameDlg&>(window).GetEdit()->setText(QStringLiteral("Delivered"));
        });
        manager.RenameCategory(false);
        ObStyleCategory* copy = own.FindCategory(QVector<VCCryptoID>{shipped->GetId()});
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetName(), CString(u"Delivered"));
        EXPECT_EQ(copy->GetOrder(), shipped->GetOrder());
        EXPECT_EQ(shipped->GetName(), CString(u"Shipped"));
        EXPECT_EQ(manager.GetMainList()->item(2)->text(), QStringLiteral("Delivered"));
        EXPECT_EQ(m_document->GetCmdStack()->UndoSize(), 1);
        // The document's copy goes again (it hid the application's).
        m_document->GetCmdStack()->Clear();
        own.RemoveCategory(copy, true);
        own.UnhideCategory(shipped->GetId());

        // Remove it: hidden in this document, still in the application's.
        manager.GetMainList()->setCurrentRow(2);
        manager.RemoveCategory(false);
        EXPECT_EQ(names(manager.GetMainList()), (QStringList{QStringLiteral("Others"), QStringLiteral("Boxes")}));
        EXPECT_TRUE(own.IsCategoryHidden(shipped->GetId()));
        EXPECT_NE(application.FindCategory(QVector<VCCryptoID>{shipped->GetId()}), nullptr);
        EXPECT_EQ(m_document->GetCmdStack()->UndoSize(), 1);
        Undo();
        EXPECT_FALSE(own.IsCategoryHidden(shipped->GetId()));
        m_document->GetCmdStack()->Clear();

        // Add a sub-category under Boxes: the last entry, chosen.
        manager.GetMainList()->setCurrentRow(1);
        dialogs.AnswerOK([](QWidget& window) {
            dynamic_cast<ObjectStyleCatNameDlg&>(window).GetEdit()->setText(QStringLiteral("Hard"));
        });
        manager.AddCategory(true);
        EXPECT_EQ(names(manager.GetSubList()), (QStringList{QStringLiteral("Soft"), QStringLiteral("Hard")}));
        EXPECT_EQ(manager.GetSubList()->currentRow(), 1);
        EXPECT_EQ(manager.GetGrid()->GetCellCount(0), 0);
        EXPECT_EQ(m_main->GetCategoryCount(), 2);
        EXPECT_EQ(m_document->GetCmdStack()->UndoSize(), 1);
        Undo();
        EXPECT_EQ(m_main->GetCategoryCount(), 1);
    }
    // From the tab menu's command: the manager runs, then hint 54 refills.
    Panel* panel = ShowPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(m_studio.Enabled(kStylesManager));
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) { EXPECT_NE(dynamic_cast<ObjectStylesManager*>(&window), nullptr); });
    m_studio.Run(kStylesManager);
    EXPECT_EQ(dialogs.GetRemaining(), 0);
}

// With no category anywhere the manager opens with empty lists and grid.
TEST(ObjectStylesManagerEmpty, OpensEmptyWithoutCategories)
{
    AppTestEnvironment env;
    StartedStudio studio(env);
    ASSERT_TRUE(studio.IsStarted());
    ASSERT_TRUE(ObjectStyleHelper().ListCategories(studio.Document()).isEmpty());
    ObjectStylesManager manager(studio.Document());
    manager.InitDialog();
    EXPECT_EQ(manager.GetMainList()->count(), 0);
    EXPECT_EQ(manager.GetSubList()->count(), 0);
    EXPECT_EQ(manager.GetGrid()->GetTotalCellCount(), 0);
    manager.RemoveCategory(false);
    manager.MoveCategory(true, 1);
    manager.MoveStyle(-1);
    EXPECT_EQ(studio.Document()->GetCmdStack()->UndoSize(), 0);
    env.m_boxes.Answer(IDNO);
}

} // namespace

// The style font dialog opens on the initial face, takes a face chosen in
// the list, and takes a face typed exactly as listed (its entry chosen, the
// typed text left unselected); other typing changes nothing.
TEST(ObjectStyleFontDialog, TakesTheChosenOrExactlyTypedFace)
{
    ObjectStyleFontDlg probe{CString()};
    probe.InitDialog();
    ASSERT_GE(probe.GetCombo()->count(), 2) << "the test fonts are installed";
    const QString first = probe.GetCombo()->itemText(0);
    const QString second = probe.GetCombo()->itemText(1);

    ObjectStyleFontDlg dialog{CString(second)};
    dialog.InitDialog();
    CFontPreviewCombo* combo = dialog.GetCombo();
    EXPECT_EQ(combo->currentText(), second);
    EXPECT_EQ(dialog.GetFace().ToQString(), second);
    combo->setCurrentIndex(0);
    EXPECT_EQ(dialog.GetFace().ToQString(), first);

    QLineEdit* edit = combo->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->clear();
    emit edit->textEdited(QStringLiteral("no such face"));
    EXPECT_EQ(dialog.GetFace().ToQString(), first);
    edit->setText(second);
    edit->selectAll();
    emit edit->textEdited(second);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(dialog.GetFace().ToQString(), second);
    EXPECT_FALSE(edit->hasSelectedText());
}
