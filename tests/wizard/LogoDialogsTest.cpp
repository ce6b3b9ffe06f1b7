/*
 * Drives the dialogs that insert a logo and edit its parameters, along with their zooming preview
 * and the LogoVisitor that finds the parameters. The helpers look up the shipped template in the
 * LogoWizard catalogue, open it as a DornelDoc and take a LogoObject from a page; WriteDesign
 * saves altered copies with other page counts, labels or colour sets. Input arrives as widget
 * setters, clicks on children found by their command id, or Qt events sent straight to a widget.
 * Many expected values belong to the template itself: three pages, two parameters to a logo and
 * two colour sets, so a change to it shows up here. The rectangle InsertLogoDlg remembers is
 * shared by its dialogs, and the test that relies on it clears it first and last.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSplitter>
#include <QToolButton>
#include <QElapsedTimer>
#include <QPainter>
#include <QWheelEvent>

#include <memory>
#include <string>
#include <vector>

#include "commands/web/AddWebPageCmd.h"
#include "document/DornelDoc.h"
#include "document/templates/WizardCategoryHelper.h"
#include "model/ColourScheme.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/logo/LogoObject.h"
#include "model/logo/LogoVisitor.h"
#include "model/text/frames/Frame.h"
#include "model/visitors/InfoVisitor.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/Layer.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "platform/ui/grids/CGridCategoryCtrl.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/gdi/colour/CColour.h"
#include "settings/ColourSchemeTable.h"
#include "support/TempDir.h"
#include "ui/controls/ComboBoxWithReturn.h"
#include "wizard/CLogoParamsChildDlg.h"
#include "ui/controls/SchemeCombo.h"
#include "wizard/CLogoParamTextElementDlg.h"
#include "wizard/CLogoParamsChildDlg.h"
#include "wizard/CLogoParamsDlg.h"
#include "ui/previews/DocumentSpreadCell.h"
#include "wizard/InsertLogoDlg.h"
#include "wizard/InsertSingleLogoDlg.h"
#include "wizard/PanZoomDoPreviewWnd.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"

namespace {

// The shipped logo template, as the installation's registry names it.
QString LogoTemplatePath()
{
    WizardCategoryHelper catalogue(CString(u"LogoWizard"), false);
    catalogue.Populate();
    // The first path that ends in the template's file name wins. If the catalogue lists none, the
    // result is an empty string, which the tests assert against or which makes OpenLogoTemplate
    // return null.
    for (const auto& entry : catalogue.GetRootEntries())
        for (const CString& path : entry->m_files)
            if (path.ToQString().endsWith(QLatin1String("emblems.tsy")))
                return path.ToQString();
    return QString();
}

// Gives null when the document cannot be opened, so callers check the pointer before they use it.
std::unique_ptr<DornelDoc> OpenLogoTemplate()
{
    auto document = std::make_unique<DornelDoc>();
    // Both settings come before OnOpenDocument so that they already hold while the file is
    // loading.
    document->SetQuiet(true);
    document->SuspendBackgroundWork(true, true, true);
    if (!document->OnOpenDocument(CString(LogoTemplatePath())))
        return nullptr;
    return document;
}

// Returns the first logo among the objects the visitor collects from the spread, or null for a
// page that has none. The document owns the logo, so the pointer must not be used after the
// document has gone.
LogoObject* LogoOnPage(DornelDoc& document, int page)
{
    InfoVisitor objects(&document, true, false);
    objects.VisitSpread(document.GetSpread(page));
    for (int i = 0; i < objects.Objects.GetCount(); ++i)
        if (auto* logo = dynamic_cast<LogoObject*>(objects.Objects.GetAt(i)))
            return logo;
    return nullptr;
}

// The names come in grid order, as std::string so that a failed comparison prints them legibly.
std::vector<std::string> PageCells(const InsertLogoDlg& dialog)
{
    std::vector<std::string> names;
    for (const DocTemplateSpreadCell* cell : dialog.GetPageCells())
        names.push_back(cell->GetName().toStdString());
    return names;
}

// A zoom typed into the box and Enter: the zoom then and the box's text.
struct TypedZoom
{
    const char* typed;
    // The zoom is a factor and the text a percentage, so a typed 300 is expected as 3.0. The text
    // differs between the dialogs: one writes the per-cent sign and the other does not.
    double expected;
    const char* shown;
};

// A template because it needs nothing of a dialog but GetZoomBox and GetZoom. The rows run on one
// dialog in order, each starting from the zoom the row before it left.
template <class Dialog> void CheckTypedZooms(Dialog& dialog, std::initializer_list<TypedZoom> rows)
{
    for (const TypedZoom& typed : rows) {
        SCOPED_TRACE(typed.typed);
        dialog.GetZoomBox()->setEditText(QString::fromLatin1(typed.typed));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // The key goes to the combo box's line edit, where typing lands. sendEvent returns only
        // after the event is handled, so the zoom can be read at once.
        QCoreApplication::sendEvent(dialog.GetZoomBox()->lineEdit(), &enter);
        EXPECT_DOUBLE_EQ(dialog.GetZoom(), typed.expected);
        EXPECT_EQ(dialog.GetZoomBox()->currentText().toStdString(), typed.shown);
    }
}

} // namespace

// Walks the dialog from template to page to colour set to OK and reads the choice back; a second
// dialog does the same with the colour-set box cleared and no page picked.
TEST(InsertLogoDlg, OffersTheShippedLogosAndChoosesThePagesOwnSpread)
{
    const QString path = LogoTemplatePath();
    ASSERT_FALSE(path.isEmpty());
    InsertLogoDlg dialog(nullptr, CString(u"LogoWizard"), nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    ASSERT_TRUE(dialog.GetDocumentGrid()->GetTotalCellCount() >= 1);
    dialog.SelectTemplate(CString(path));
    ASSERT_EQ(dialog.GetLoadedPath().ToQString(), path);
    EXPECT_EQ(PageCells(dialog), (std::vector<std::string>{"Badge", "Banner", "Seal"}));
    EXPECT_TRUE(dialog.GetApplyScheme()->isEnabled());
    EXPECT_EQ(dialog.GetSchemeCombo()->count(), 2);

    // The cells stand in page order, so index 2 is "Seal" and has to come back as spread 2 of the
    // template document.
    dialog.SelectPageCell(2);
    dialog.GetSchemeCombo()->setCurrentIndex(1);
    dialog.findChild<QWidget*>(QString::number(IDOK))->setFocus();
    // The button carries its command id as its object name, and invoking click by name spares the
    // test from knowing the button's class.
    QMetaObject::invokeMethod(dialog.findChild<QObject*>(QString::number(IDOK)), "click");
    ASSERT_TRUE(dialog.IsEnded());
    DornelDoc* logos = dialog.GetTemplateDocument();
    ASSERT_NE(logos, nullptr);
    // Compared as pointers: the dialog returns a spread of its own template document and not a
    // copy, so the spread is good only as long as that document.
    EXPECT_EQ(dialog.GetChosenSpread(), logos->GetSpread(2));
    ASSERT_NE(dialog.GetChosenScheme(), nullptr);
    EXPECT_EQ(dialog.GetChosenScheme()->GetName().ToQString(), QStringLiteral("Emblem Leaf"));
    EXPECT_FALSE(dialog.GetChosenIdentifier().IsEmpty());

    // With the box cleared no scheme is chosen.
    InsertLogoDlg plain(nullptr, CString(u"LogoWizard"), nullptr);
    ASSERT_TRUE(plain.InitDialog());
    plain.SelectTemplate(CString(path));
    plain.GetApplyScheme()->click();
    EXPECT_FALSE(plain.GetSchemeCombo()->isEnabled());
    QMetaObject::invokeMethod(plain.findChild<QObject*>(QString::number(IDOK)), "click");
    EXPECT_EQ(plain.GetChosenScheme(), nullptr);
    // No page cell was selected here, so the first spread is the choice by default.
    EXPECT_EQ(plain.GetChosenSpread(), plain.GetTemplateDocument()->GetSpread(0));
}

TEST(InsertLogoDlg, TheCellSizeSnapsAndStaysInRange)
{
    InsertLogoDlg dialog(nullptr, CString(u"LogoWizard"), nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    struct Row
    {
        const char* what;
        int from;
        int step; // 0 set, 1 zoom in, -1 zoom out
        int expected;
    };
    // A step is 20 and the range runs from 50 to 450. So 90 goes out to 70 and 300 in to 320,
    // while 60 would reach 40 and stops at 50, and 440 would reach 460 and stops at 450. Near 100
    // the size snaps: 95 and 104 both become 100, but 105 is kept.
    const Row rows[] = {
        {"95 snaps", 95, 0, 100},     {"104 snaps", 104, 0, 100},   {"105 stays", 105, 0, 105},
        {"out from 60", 60, -1, 50},  {"out from 70", 70, -1, 50},  {"out from 90", 90, -1, 70},
        {"in from 440", 440, 1, 450}, {"in from 300", 300, 1, 320}, {"below the range", 10, 0, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        dialog.GetZoomSlider()->setValue(row.from);
        if (row.step == 1)
            dialog.OnZoomIn();
        else if (row.step == -1)
            dialog.OnZoomOut();
        EXPECT_EQ(dialog.GetCellSize(), row.expected);
        // The slider has to follow the corrected size: set to 95, its handle must end at 100 and
        // not stay where it was put.
        EXPECT_EQ(dialog.GetZoomSlider()->value(), row.expected);
    }
}

// The order is checked as well as the content: on each page the picture comes before the company
// name. The tests that take the text as element 1 depend on this.
TEST(LogoParameters, TheShippedLogosAskForTheirNameAndPicture)
{
    std::unique_ptr<DornelDoc> logos = OpenLogoTemplate();
    ASSERT_NE(logos, nullptr);
    for (int page = 0; page < logos->GetSpreadCount(); ++page) {
        SCOPED_TRACE(page);
        LogoObject* logo = LogoOnPage(*logos, page);
        ASSERT_NE(logo, nullptr);
        EXPECT_TRUE(HasLogoParameters(logo));
        LogoVisitor params(false);
        params.Visit(logo);
        ASSERT_EQ(params.GetParams().size(), 2u);
        EXPECT_EQ(params.GetParams()[0].GetName(), CString(u"Picture"));
        EXPECT_EQ(params.GetParams()[0].GetKind(), int(LogoParam::Picture));
        EXPECT_EQ(params.GetParams()[1].GetName(), CString(u"Company Name"));
        EXPECT_EQ(params.GetParams()[1].GetKind(), int(LogoParam::Text));
    }
    // A null logo is accepted and has no parameters, so the result of a failed lookup can be
    // passed straight in.
    EXPECT_FALSE(HasLogoParameters(nullptr));
}

// The same label on two texts and a picture gives a text parameter of both
// texts and a picture parameter; "Unnamed", no label and a text without
// text are no parameters.
TEST(LogoParameters, OneLabelOfTwoKindsIsTwoParameters)
{
    std::unique_ptr<DornelDoc> logos = OpenLogoTemplate();
    ASSERT_NE(logos, nullptr);
    LogoObject* logo = LogoOnPage(*logos, 0);
    ASSERT_NE(logo, nullptr);
    DrawObject* picture = nullptr;
    DrawObject* text = nullptr;
    // Only the logo's direct children are visited; the template's labels tell the picture from the
    // text.
    for (Tree* node = logo->GetFirstChild(); node; node = node->GetNextSibling()) {
        auto* object = dynamic_cast<DrawObject*>(node);
        if (object && object->GetLabel() == CString(u"Picture"))
            picture = object;
        if (object && object->GetLabel() == CString(u"Company Name"))
            text = object;
    }
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(text, nullptr);
    std::unique_ptr<DrawObject> second(DrawObject::Duplicate(text));
    ASSERT_NE(second, nullptr);
    // The duplicate belongs to the test until release hands it over to the logo. From then on the
    // unique_ptr holds nothing, and the logo's tree owns the object.
    logo->AddObject(second.release(), true);
    // Three objects now share one label, two texts and a picture. They are grouped by label and
    // kind together, which gives two parameters and not one or three.
    picture->SetLabel(CString(u"Company Name"));
    LogoVisitor params(false);
    params.Visit(logo);
    ASSERT_EQ(params.GetParams().size(), 2u);
    EXPECT_EQ(params.GetParams()[0].GetKind(), int(LogoParam::Picture));
    EXPECT_EQ(params.GetParams()[1].GetKind(), int(LogoParam::Text));
    EXPECT_EQ(params.GetParams()[1].GetObjects().size(), 2u);

    // The second pass leaves the children with an empty label. The blank frame added below is then
    // the one labelled object, so an empty result there can only be its doing.
    for (const char16_t* label : {u"Unnamed", u""}) {
        for (Tree* node = logo->GetFirstChild(); node; node = node->GetNextSibling())
            if (auto* object = dynamic_cast<DrawObject*>(node))
                object->SetLabel(CString(label));
        EXPECT_FALSE(HasLogoParameters(logo)) << QString::fromUtf16(label).toStdString();
    }
    // A frame that holds no text yet.
    auto* blank = new Frame;
    blank->SetLabel(CString(u"Company Name"));
    // The logo's tree takes over the frame, so it is not deleted here.
    logo->AddObject(blank, true);
    LogoVisitor empty(false);
    empty.Visit(logo);
    EXPECT_TRUE(empty.GetParams().empty()) << "a labelled text without text is no parameter";
}

TEST(LogoParameters, EditingATextChangesEveryTextOfItAndNothingLeavesASpace)
{
    std::unique_ptr<DornelDoc> logos = OpenLogoTemplate();
    ASSERT_NE(logos, nullptr);
    LogoObject* logo = LogoOnPage(*logos, 1);
    ASSERT_NE(logo, nullptr);
    CLogoParamsDlg dialog(logo, logos.get(), nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    ASSERT_EQ(dialog.GetElementList()->GetElements().size(), 2u);
    // Element 1 is the text, since the picture comes first. The cast gives null for an element of
    // another kind, which the assertion below catches.
    auto* text = dynamic_cast<CLogoParamTextElementDlg*>(dialog.GetElementList()->GetElements()[1]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetEdit()->text(), QStringLiteral("Blue Harbour"));
    // The pointer is taken once and read again after each edit, so an edit has to change this very
    // object and not put another in its place.
    DrawObject* frame = text->GetParam().GetFirstObject();
    text->GetEdit()->setText(QStringLiteral("Quayside"));
    // Called directly after setText, so the check does not depend on which signal of the line edit
    // the dialog listens to.
    text->OnTextChanged();
    // Only the beginning is compared, which leaves room for anything the frame keeps after the
    // typed text.
    EXPECT_TRUE(frame->GetText().ToQString().startsWith(QStringLiteral("Quayside")));
    text->GetEdit()->clear();
    text->OnTextChanged();
    // A cleared box puts a space in the frame and does not leave it empty; LogoVisitor does not
    // report a labelled text without text as a parameter.
    EXPECT_TRUE(frame->GetText().ToQString().startsWith(QStringLiteral(" ")));
    EXPECT_FALSE(frame->GetText().ToQString().startsWith(QStringLiteral("Quayside")));
}

TEST(LogoParamsDlg, ZoomStaysBetweenAnEighthAndEightTimes)
{
    std::unique_ptr<DornelDoc> logos = OpenLogoTemplate();
    ASSERT_NE(logos, nullptr);
    CLogoParamsDlg dialog(LogoOnPage(*logos, 0), logos.get(), nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    auto press = [&](UINT id) {
        QMetaObject::invokeMethod(dialog.findChild<QObject*>(QString::number(id)), "click");
    };
    struct Row
    {
        const char* what;
        double from;
        UINT button;
        double expected;
        const char* text;
    };
    // In doubles the zoom and out halves it, within 0.125 and 8: from 1.0 they give 2.0 and 0.5,
    // from 5.0 the doubled 10.0 is cut to 8.0, and 0.125 cannot be halved further. The text drops
    // the fraction, so 12.5 per cent reads "12%".
    const Row rows[] = {
        {"out at 12.5 %", 0.125, CLogoParamsDlg::IDC_ZOOM_OUT, 0.125, "12%"},
        {"in from 500 %", 5.0, CLogoParamsDlg::IDC_ZOOM_IN, 8.0, "800%"},
        {"in from 100 %", 1.0, CLogoParamsDlg::IDC_ZOOM_IN, 2.0, "200%"},
        {"out from 100 %", 1.0, CLogoParamsDlg::IDC_ZOOM_OUT, 0.5, "50%"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row sets its own starting zoom, so the order of the rows does not matter.
        dialog.SetZoom(row.from);
        press(row.button);
        EXPECT_DOUBLE_EQ(dialog.GetZoom(), row.expected);
        EXPECT_EQ(dialog.GetZoomBox()->currentText().toStdString(), row.text);
    }

    // Typing a number and Enter zooms to it; what does not start with a
    // number reads as 0, which is the least zoom.
    CheckTypedZooms(dialog, {{"300", 3.0, "300%"}, {"150%", 1.5, "150%"}, {"5000", 8.0, "800%"}, {"abc", 0.125, "12%"}});
}

TEST(PanZoomDoPreviewWnd, AZoomOfAtMostOneRecentresAndTheWheelNeedsAButton)
{
    std::unique_ptr<DornelDoc> logos = OpenLogoTemplate();
    ASSERT_NE(logos, nullptr);
    PanZoomDoPreviewWnd preview;
    preview.resize(200, 150);
    preview.Init();
    preview.SetObject(LogoOnPage(*logos, 0));
    // The pan is tried at a zoom above 1, because at 1 or below the preview goes back to the
    // centre and a drag would leave nothing to compare.
    preview.SetZoom(2.0);
    preview.UpdateView();
    // A drag of 20 pixels to the right.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Press, move and release are sent in the order a real drag has. The move names no button as
    // its cause but reports the left one as held, which is how Qt describes dragging.
    QCoreApplication::sendEvent(&preview, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(70, 50), QPointF(70, 50), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&preview, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(70, 50), QPointF(70, 50), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&preview, &release);
    const CPoint panned = preview.GetPanOffset();
    // The pointer went from 50 to 70 in x and stayed at 50 in y, so only the x offset may change.
    // Its sign and size are left open here.
    EXPECT_NE(panned.x, 0);
    EXPECT_EQ(panned.y, 0);
    preview.SetZoom(3.0);
    EXPECT_EQ(preview.GetPanOffset(), panned) << "above 100 % the pan stays";
    preview.SetZoom(1.0);
    EXPECT_EQ(preview.GetPanOffset(), CPoint(0, 0)) << "at 100 % the view is centred again";

    int requests = 0;
    QObject::connect(&preview, &PanZoomDoPreviewWnd::ZoomRequested, [&](double) { ++requests; });
    // An angle of 120 is one notch of a common wheel. No mouse button is held, so the preview must
    // not ask for another zoom.
    QWheelEvent wheel(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&preview, &wheel);
    EXPECT_EQ(requests, 0);
}

namespace {

// A logo design made from the shipped template: the logos of the pages
// beyond the first variations are taken away (a page whose first object is
// no logo is no variation), pages are added holding copies of the first
// logo up to the count, and labels and colour sets go when asked.
QString WriteDesign(const TempDir& dir, int variations, bool keepSets, bool keepLabels)
{
    std::unique_ptr<DornelDoc> design = OpenLogoTemplate();
    // An empty string reports a template that could not be opened, as it does a failed save at the
    // end. Callers assert that the path is not empty.
    if (!design)
        return QString();
    LogoObject* first = LogoOnPage(*design, 0);
    // Each pass adds one page behind the last and puts a copy of the first logo on it, so a design
    // for nine variations takes six passes from the template's three pages.
    while (design->GetSpreadCount() < variations) {
        const int last = design->GetSpreadCount() - 1;
        WebTree* node = design->GetWebSiteProperties()->FindPageNode(design->GetSpread(last)->GetPageProperties());
        AddWebPageCmd add(*design, design->GetMasterSpread(0), nullptr, node, false, -1, true, false);
        add.Do();
        design->GetSpread(last + 1)->GetNextLayer()->AddObject(DrawObject::Duplicate(first), true);
    }
    // With fewer variations than pages the pages stay and only their logos go: for one variation,
    // pages 1 and 2 lose theirs. After pages were added above, this loop has nothing to do.
    for (int i = variations; i < design->GetSpreadCount(); ++i)
        if (LogoObject* logo = LogoOnPage(*design, i))
            logo->DisconnectAndDelete();
    if (!keepSets)
        design->GetSchemes().clear();
    // Only the first spread loses its labels. The callers that ask for this also ask for one
    // variation, so no other logo is left to carry any.
    if (!keepLabels) {
        InfoVisitor objects(design.get(), true, false);
        objects.VisitSpread(design->GetSpread(0));
        for (int i = 0; i < objects.Objects.GetCount(); ++i)
            objects.Objects.GetAt(i)->SetLabel(u"");
    }
    // The name holds only the number of variations, so a second design with the same number in the
    // same folder replaces the first. A test that reuses a number has to finish with one design
    // before it writes the next.
    const QString path = dir.File(QStringLiteral("design-%1.tsy").arg(variations));
    return design->SavePackageFile(CString(path)) ? path : QString();
}

Kernel::CPtr<ColourScheme> SiteScheme()
{
    return MakeDefaultColourScheme();
}

} // namespace

// The shipped design: its three pages are variations drawn in the grid, the
// first chosen with its name and picture to fill in; a colour set chosen
// recolours the design, and with the box cleared the caller's scheme comes
// back and no set is returned.
TEST(InsertSingleLogoDlg, TheShippedDesignOffersVariationsSetsAndParameters)
{
    // Held here for the whole test because the dialogs are given only the bare pointer.
    const Kernel::CPtr<ColourScheme> site = SiteScheme();
    InsertSingleLogoDlg dialog(CString(LogoTemplatePath()), site.get(), nullptr);
    // Opened separately so that HasNothingToChoose can be asked before the dialog is built.
    // InitDialog also works without this call, as the second dialog below shows.
    ASSERT_TRUE(dialog.OpenDesign());
    EXPECT_FALSE(dialog.HasNothingToChoose());
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.GetLayout(), InsertSingleLogoDlg::kTemplate);
    ASSERT_EQ(dialog.GetGrid()->GetCellCount(0), 3);
    // The chosen logo is compared by pointer, so the expected one has to be taken from the
    // dialog's own document and not from another copy of the template.
    DornelDoc& design = *dialog.GetDesignDocument();
    EXPECT_EQ(dialog.GetChosenLogo(), LogoOnPage(design, 0));
    EXPECT_EQ(dialog.GetParametersPage()->GetElements().size(), 2u);
    EXPECT_EQ(dialog.GetSchemeCombo()->count(), 2);
    EXPECT_TRUE(dialog.GetApplyScheme()->isChecked());
    EXPECT_TRUE(dialog.GetSchemeCombo()->isEnabled());

    // HasThumbnail is asked only after this wait, here and again after the colours change.
    dialog.WaitForThumbnails();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(dialog.HasThumbnail(i)) << i;

    // The third cell chosen, zoomed back to 100 %.
    dialog.SetZoom(4.0);
    VorelUiGdi::CGridCtrl* cells = dialog.GetGrid()->GetSectionGrid(0);
    ASSERT_NE(cells, nullptr);
    // Shown and given its pending events first, so that the grid is laid out and the rectangle of
    // item 2 is a real place to click.
    dialog.show();
    QCoreApplication::processEvents();
    const QPoint third = cells->GetItemRect(2).center();
    QMouseEvent press(QEvent::MouseButtonPress, third, cells->viewport()->mapToGlobal(third), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The events go to the viewport, which receives the mouse input of a scrolling widget, and the
    // position is in the viewport's coordinates.
    QCoreApplication::sendEvent(cells->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, third, cells->viewport()->mapToGlobal(third), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cells->viewport(), &release);
    EXPECT_EQ(dialog.GetChosenLogo(), LogoOnPage(design, 2));
    // The zoom was 4.0 before the click, so this shows that choosing another cell resets it.
    EXPECT_DOUBLE_EQ(dialog.GetZoom(), 1.0);
    EXPECT_EQ(dialog.GetZoomBox()->currentText().toStdString(), "100");

    // A set chosen: the design's colours become the set's.
    dialog.GetSchemeCombo()->setCurrentIndex(1);
    // Called directly after the index is set, so the recolouring does not hang on which combo box
    // signal reaches it.
    dialog.OnColourSetChanged();
    ColourScheme* leaf = dialog.GetSchemeCombo()->GetScheme(1);
    // Entry 1 is compared by its RGB value and not by pointer, since only the colours have to
    // agree.
    EXPECT_TRUE(design.GetColourScheme()->GetColour(1)->GetRGB() == leaf->GetColour(1)->GetRGB());
    dialog.WaitForThumbnails();
    EXPECT_TRUE(dialog.HasThumbnail(2));

    // The box cleared: the site's colours again.
    dialog.GetApplyScheme()->click();
    EXPECT_FALSE(dialog.GetSchemeCombo()->isEnabled());
    EXPECT_TRUE(design.GetColourScheme()->GetColour(1)->GetRGB() == site->GetColour(1)->GetRGB());
    QMetaObject::invokeMethod(dialog.findChild<QObject*>(QString::number(IDOK)), "click");
    ASSERT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.GetChosenScheme(), nullptr);
    // Clearing the box changes the colours but must not lose the cell that was picked before.
    EXPECT_EQ(dialog.GetChosenLogo(), LogoOnPage(design, 2));

    // Ticked again, OK returns a copy of the set.
    InsertSingleLogoDlg coloured(CString(LogoTemplatePath()), site.get(), nullptr);
    ASSERT_TRUE(coloured.InitDialog());
    coloured.GetSchemeCombo()->setCurrentIndex(1);
    coloured.OnColourSetChanged();
    QMetaObject::invokeMethod(coloured.findChild<QObject*>(QString::number(IDOK)), "click");
    ASSERT_NE(coloured.GetChosenScheme(), nullptr);
    EXPECT_EQ(coloured.GetChosenScheme()->GetName().ToQString(), QStringLiteral("Emblem Leaf"));
    // Same name but another pointer: the caller gets a scheme of its own and not the combo box's
    // entry.
    EXPECT_NE(coloured.GetChosenScheme(), coloured.GetSchemeCombo()->GetScheme(1));
}

// One variation hides the grid and narrows the dialog by its width; more
// than eight widen the grid to the preview's size beside it.
TEST(InsertSingleLogoDlg, TheLayoutFollowsTheNumberOfVariations)
{
    TempDir dir;
    struct Row
    {
        int variations;
        int layout;
    };
    // Filled in by the first row and compared with by the other two, so the row with three
    // variations has to stay first.
    int templateWidth = 0;
    for (const Row& row : {Row{3, InsertSingleLogoDlg::kTemplate}, Row{1, InsertSingleLogoDlg::kCompact},
                           Row{9, InsertSingleLogoDlg::kWide}}) {
        SCOPED_TRACE(row.variations);
        const QString path = WriteDesign(dir, row.variations, true, true);
        ASSERT_FALSE(path.isEmpty());
        InsertSingleLogoDlg dialog{CString(path), nullptr, nullptr};
        ASSERT_TRUE(dialog.InitDialog());
        EXPECT_EQ(dialog.GetVariationCount(), row.variations);
        EXPECT_EQ(dialog.GetLayout(), row.layout);
        // The grid is filled even in the compact layout, where it is hidden.
        EXPECT_EQ(dialog.GetGrid()->GetCellCount(0), row.variations);
        const QRect grid = dialog.GetGrid()->geometry();
        const QRect preview = dialog.GetPreview()->geometry();
        if (row.layout == InsertSingleLogoDlg::kTemplate) {
            templateWidth = dialog.width();
            EXPECT_LT(grid.right(), preview.left());
        } else if (row.layout == InsertSingleLogoDlg::kCompact) {
            EXPECT_TRUE(dialog.GetGrid()->isHidden());
            // The dialog gives up exactly the grid's width, and the preview moves left into the
            // room the grid had.
            EXPECT_EQ(dialog.width(), templateWidth - grid.width());
            EXPECT_LT(preview.left(), grid.width());
        } else {
            EXPECT_EQ(grid.size(), preview.size());
            // QRect::right() is the last column inside the rectangle, so adding 1 gives the first
            // column beyond the grid; the 5 is the gap between the two.
            EXPECT_EQ(preview.left(), grid.right() + 1 + 5);
            EXPECT_GT(dialog.width(), templateWidth);
            // The parameters stand further right in this layout and must still fit into the
            // widened dialog.
            EXPECT_LE(dialog.GetParametersPage()->geometry().right(), dialog.width());
        }
        dialog.WaitForThumbnails();
        EXPECT_TRUE(dialog.HasThumbnail(row.variations - 1));
    }
}

// One variation with no colour set and no parameter is the answer at once:
// nothing is shown, and the logo is there to take. With a parameter or a
// colour set there is something to choose.
TEST(InsertSingleLogoDlg, ABareSingleVariationIsChosenWithoutShowing)
{
    TempDir dir;
    struct Row
    {
        bool sets;
        bool labels;
        bool bare;
    };
    // Only the row that has neither sets nor labels is bare; each of the other two keeps one of
    // them, which is enough to make the dialog necessary.
    for (const Row& row : {Row{false, false, true}, Row{true, false, false}, Row{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << row.sets << row.labels);
        const QString path = WriteDesign(dir, 1, row.sets, row.labels);
        ASSERT_FALSE(path.isEmpty());
        InsertSingleLogoDlg dialog(CString(path), nullptr, nullptr);
        ASSERT_TRUE(dialog.OpenDesign());
        EXPECT_EQ(dialog.HasNothingToChoose(), row.bare);
        // The other rows stop here, because DoModal would show the dialog and wait for a user.
        if (!row.bare)
            continue;
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_FALSE(dialog.IsInitialised()) << "nothing was shown";
        EXPECT_EQ(dialog.GetChosenLogo(), LogoOnPage(*dialog.GetDesignDocument(), 0));
    }
    // A file that is no design gives nothing to insert.
    InsertSingleLogoDlg missing(CString(dir.File(QStringLiteral("none.tsy"))), nullptr, nullptr);
    // The path names no file. The call must come back by itself with IDCANCEL, and callers must
    // then expect a null logo.
    EXPECT_EQ(missing.DoModal(), IDCANCEL);
    EXPECT_EQ(missing.GetChosenLogo(), nullptr);
}

// A typed zoom and Enter, with or without a per-cent sign; beyond the
// limits the box shows the limit.
TEST(InsertSingleLogoDlg, TheZoomBoxTakesTypedPercentagesWithinLimits)
{
    InsertSingleLogoDlg dialog(CString(LogoTemplatePath()), nullptr, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    // "250" and "250%" both give 2.5. "1000" would be 10.0 and is cut to 8.0, while "5" would be
    // 0.05 and is raised to 0.125, which the box shows as "12" without the fraction.
    CheckTypedZooms(dialog, {{"250", 2.5, "250"}, {"250%", 2.5, "250"}, {"1000", 8.0, "800"}, {"5", 0.125, "12"}});
    // The last row above left the zoom at its lower limit, so this click must not take it any
    // lower.
    dialog.findChild<QToolButton*>(QString::number(InsertSingleLogoDlg::IDC_ZOOM_OUT))->click();
    EXPECT_DOUBLE_EQ(dialog.GetZoom(), 0.125);
}

// A template without colour sets clears and disables the box; the next one
// with sets ticks it again. A first page named "___blank" gets no cell, and
// then no page is chosen at first.
TEST(InsertLogoDlg, ATemplateWithoutSetsClearsTheBoxAndABlankFirstPageSelectsNone)
{
    TempDir dir;
    const QString plain = WriteDesign(dir, 3, false, true);
    ASSERT_FALSE(plain.isEmpty());
    std::unique_ptr<DornelDoc> blank = OpenLogoTemplate();
    ASSERT_NE(blank, nullptr);
    // Written in capitals on purpose: the page must lose its cell whatever the case of its name.
    blank->GetSpread(0)->GetPageProperties()->SetPageName(CString(u"___BLANK"));
    const QString blankFirst = dir.File(QStringLiteral("blank-first.tsy"));
    ASSERT_TRUE(blank->SavePackageFile(CString(blankFirst)));

    InsertLogoDlg dialog(nullptr, CString(u"LogoWizard"), nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    // The three templates are loaded into one dialog in this order because the box's state carries
    // over: this load clears a box that was ticked, and the next has to restore it.
    ASSERT_TRUE(dialog.LoadTemplate(CString(plain)));
    EXPECT_FALSE(dialog.GetApplyScheme()->isChecked());
    EXPECT_FALSE(dialog.GetApplyScheme()->isEnabled());
    EXPECT_FALSE(dialog.GetSchemeCombo()->isEnabled());
    ASSERT_TRUE(dialog.LoadTemplate(CString(LogoTemplatePath())));
    EXPECT_TRUE(dialog.GetApplyScheme()->isChecked()) << "ticked again, as it was";
    EXPECT_TRUE(dialog.GetApplyScheme()->isEnabled());

    ASSERT_TRUE(dialog.LoadTemplate(CString(blankFirst)));
    EXPECT_EQ(PageCells(dialog), (std::vector<std::string>{"Banner", "Seal"}));
    // Nothing is selected, not even "Banner"; the first remaining cell does not take the blank
    // page's place.
    EXPECT_EQ(dialog.GetPagesGrid()->GetSelectedCell(), nullptr);
}

// Upright, a turned logo is measured and drawn as it stood before the turn,
// about its own centre; otherwise its turned box is shown.
TEST(PanZoomDoPreviewWnd, UprightUndoesTheObjectsRotation)
{
    std::unique_ptr<DornelDoc> logos = OpenLogoTemplate();
    ASSERT_NE(logos, nullptr);
    LogoObject* logo = LogoOnPage(*logos, 1);
    ASSERT_NE(logo, nullptr);
    PanZoomDoPreviewWnd straight;
    straight.SetObject(logo);
    // Measured before the turn, since the logo itself is changed below and its straight size could
    // not be read from it afterwards.
    const CRect before = straight.GetContentRect();
    const CPoint centre = before.CenterPoint();
    // The rotation is about the origin, so the centre is moved there first and back afterwards.
    // Each += adds the next step, so the order of these lines decides where the logo ends up.
    V2DLtGeneral turn(V2DLtTranslate(-centre.x, -centre.y));
    turn += V2DLtRotate(30.0 * 3.14159265358979 / 180.0);
    turn += V2DLtTranslate(centre.x, centre.y);
    logo->ApplyTransform(turn, 0);

    PanZoomDoPreviewWnd turned;
    turned.SetObject(logo);
    // Turned by 30 degrees, a box of width w and height h becomes about 0.5w + 0.87h high, so a
    // wide logo's box grows. The margin of 1000 is far beyond any rounding.
    EXPECT_GT(turned.GetContentRect().Height(), before.Height() + 1000);
    PanZoomDoPreviewWnd upright;
    // Set before the object is given, so that the content is measured upright from the start.
    upright.SetUpright(true);
    upright.SetObject(logo);
    const CRect shown = upright.GetContentRect();
    // The size passes through the turn and back in whole units, so a difference of up to 2 is
    // allowed.
    EXPECT_NEAR(shown.Width(), before.Width(), 2);
    EXPECT_NEAR(shown.Height(), before.Height(), 2);
    EXPECT_NEAR(shown.CenterPoint().x, centre.x, 2);
    EXPECT_NEAR(shown.CenterPoint().y, centre.y, 2);
}

// A template's cell shows its file's preview; a dialog opens where the last
// one of the run closed; the colour-set box moves with the splitter's drag
// but stays inside the dialog.
TEST(InsertLogoDlg, TemplateCellsShowPreviewsAndTheBoxFollowsTheSplitter)
{
    // Other dialogs of this run may have left a rectangle behind, so the first dialog here has to
    // start without one.
    InsertLogoDlg::ForgetRememberedRect();
    const QString path = LogoTemplatePath();
    ASSERT_FALSE(path.isEmpty());
    // Kept outside the block below, which destroys the first dialog before the second one is
    // opened.
    QRect closedAt;
    {
        InsertLogoDlg dialog(nullptr, CString(u"LogoWizard"), nullptr);
        ASSERT_TRUE(dialog.InitDialog());
        dialog.show();
        // The grid's cell of the template, under its catalogue's category.
        VorelUiGdi::CGridCategoryCtrl& grid = *dialog.GetDocumentGrid();
        DocumentSpreadCell* cell = nullptr;
        // The cast passes over cells of other kinds, and the path picks out the template's own
        // cell; once it is found, no further section is searched.
        for (int c = 0; c < grid.GetSectionCount() && !cell; ++c)
            for (int t = 0; t < grid.GetCellCount(c); ++t)
                if (auto* found = dynamic_cast<DocumentSpreadCell*>(grid.GetCell(c, t)); found && found->GetPath() == path)
                    cell = found;
        ASSERT_NE(cell, nullptr);
        QElapsedTimer waited;
        waited.start();
        // The preview arrives while events are processed, so the loop has to run them and not just
        // sleep. The ten seconds keep a preview that never comes from hanging the test.
        while (!cell->IsPreviewReady() && waited.elapsed() < 10000)
            QCoreApplication::processEvents();
        ASSERT_TRUE(cell->IsPreviewReady()) << "the cell reads its file's preview once shown";
        // Drawn, the cell shows the preview's page, not only its name.
        const auto drawn = [&](DocumentSpreadCell& shown) {
            // Counts the pixels that are no longer white after the cell is drawn on a small white
            // image; each differing pixel adds 1.
            QImage image(120, 120, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            shown.Draw(painter, image.rect(), false);
            painter.end();
            int marked = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    marked += image.pixelColor(x, y) != QColor(Qt::white);
            return marked;
        };
        // This cell's file does not exist, so it draws everything but a preview. More than 200
        // extra pixels in the real cell must then come from its picture.
        DocumentSpreadCell noPreview(QStringLiteral("/nonexistent/none.tsy"), QStringLiteral("Emblems"), 1);
        EXPECT_GT(drawn(*cell), drawn(noPreview) + 200) << "the template's cell shows its preview";

        QSplitter* splitter = dialog.GetSplitter();
        ASSERT_NE(splitter, nullptr);
        // The positions before any move are the reference: the box may go left of them but not
        // right.
        const int boxAt = dialog.GetSchemeCombo()->x();
        const int checkAt = dialog.GetApplyScheme()->x();
        const int first = splitter->sizes().value(0);
        // Narrower on the left: the box moves left by as much.
        splitter->setSizes({first - 60, splitter->sizes().value(1) + 60});
        // QSplitter::setSizes does not emit splitterMoved, so the handler is called with the new
        // position, as a drag would do.
        dialog.OnSplitterMoved(first - 60);
        EXPECT_EQ(dialog.GetSchemeCombo()->x(), boxAt - 60);
        EXPECT_EQ(dialog.GetApplyScheme()->x(), checkAt - 60);
        // Wider than the box can follow: it stops at the dialog's margin.
        dialog.OnSplitterMoved(first + 400);
        // The last column inside the dialog is width() - 1, because QRect::right() counts the
        // column itself.
        EXPECT_LE(dialog.GetSchemeCombo()->geometry().right(), dialog.width() - 1);
        EXPECT_EQ(dialog.GetSchemeCombo()->x(), boxAt) << "no further right than it started";
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text().startsWith(QStringLiteral("Select a design")))
                EXPECT_LE(label->geometry().right(), dialog.GetApplyScheme()->x()) << "the prompt makes room";

        // Another size and another place than the dialog opened with, so the second dialog cannot
        // match them by chance.
        dialog.resize(820, 520);
        dialog.move(dialog.pos() + QPoint(31, 17));
        // Read just before Cancel: the place is remembered when the dialog is cancelled too, not
        // only after OK.
        closedAt = dialog.geometry();
        QMetaObject::invokeMethod(dialog.findChild<QObject*>(QString::number(IDCANCEL)), "click");
        ASSERT_TRUE(dialog.IsEnded());
    }
    EXPECT_EQ(InsertLogoDlg::GetRememberedRect(), closedAt);
    InsertLogoDlg again(nullptr, CString(u"LogoWizard"), nullptr);
    ASSERT_TRUE(again.InitDialog());
    EXPECT_EQ(again.geometry(), closedAt) << "where the last one closed";
    // Forgotten again so that dialogs in later tests of the run open at their usual place.
    InsertLogoDlg::ForgetRememberedRect();
}
