/*
 * Lets the user choose a publication kind, a paper or ready-made format, a size, an orientation
 * and a booklet fold, and hands the result out through GetPageSize, GetModelSubtype and GetSetup.
 * SetUp or SetValues puts in the document's state, Run opens the dialog, and OnInitDialog loads
 * the printer, papers and formats. The choice lives in m_Current, with the size as shown in
 * m_nWidth and m_nHeight. The handlers change these, ApplySize brings m_Current into line with the
 * size, and ShowForKind, ShowSize and UpdatePreview refresh the controls. While m_bFilling is set,
 * the list and size handlers ignore changes, because code is making them.
 */
#include "dialogs/page/PageSetupDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

#include "dialogs/page/PageSetupLarge.h"
#include "dialogs/page/PageSetupSmall.h"
#include "document/DornelDoc.h"
#include "document/IDocumentHost.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/PageInsertRules.h"
#include "model/settings/DocFormats.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/printing/VCPaperSize.h"
#include "platform/common/printing/VCPrinter.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/services/VCPrintSetupDialog.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"

// Dynamic creation goes through the default constructor, which is why one without arguments
// exists.
IMPLEMENT_DYNCREATE(PageSetupDialog, CObject)

namespace {

// Sizes are kept as int, so this is the largest side that can be stored without overflow.
constexpr int kMaximumSide = std::numeric_limits<int>::max();
constexpr UINT kNumberBetween = 6759;
constexpr UINT kHelpContext = 1;
// Printer lengths come in points; the document's unit is 1/72000 inch.
constexpr double kUnitsPerPoint = 1000.0;
constexpr int kUnitsPerInch = 72000;

// A row's position is both its entry in the combo and the value of m_nBooklet. Reordering the rows
// would make a stored booklet choose another model.
struct BookletRow
{
    UINT textId;
    int modelType;
    int foldType;
    bool vertical;
};
// The booklet combo's entries and the model each chooses.
constexpr BookletRow kBooklets[] = {
    {4374, 2, 0, false}, {4375, 3, 0, false}, {4376, 3, 3, false},
    {4379, 2, 0, true},  {4377, 3, 1, false}, {4378, 3, 4, false},
};

// Indexed by fold type: this array for model type 3, the next one for model type 4.
const char* const kFoldPictures[] = {"SIDEFOLDBOOK", "TOPFOLDBOOK", "TENTCARD",
                                     "SIDEFOLDHALF", "TOPFOLDHALF", "SIDEFOLDCARD"};
const char* const kSpecialFoldPictures[] = {"SIDEFOLDZ",       "TOPFOLDZ",       "SIDEFOLDTRI",  "TOPFOLDTRI",
                                            "SIDEFOLDQUARTER", "TOPFOLDQUARTER", "SIDEFOLDMENU", "TOPFOLDMENU"};

// Rounds to the nearest unit: 612 points, which is 8.5 inches, become 612000.
int Units(double points)
{
    return int(std::lround(points * kUnitsPerPoint));
}

// Names the custom entry of the format list. The custom entry of the paper list takes its name
// from VCPaperSize::GetPaperNameFor, so SelectCustom searches each list for its own name.
CString CustomName()
{
    return LoadResString(PageSetupDialog::IDS_CUSTOM);
}

// Without a document host this is false, and ShowForKind then hides the double-sided box.
bool IsWizardMode()
{
    const IDocumentHost* host = IDocumentHost::Get();
    return host && host->IsWizardMode();
}

} // namespace

PageSetupDialog::PageSetupDialog() : PageSetupDialog(nullptr, nullptr)
{
}

PageSetupDialog::PageSetupDialog(DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pDocFormats(std::make_unique<DocFormats>())
{
    // The controls exist from construction on, so methods that use them can run before the dialog
    // opens. Lists and values are filled later, in OnInitDialog.
    BuildControls();
}

PageSetupDialog::~PageSetupDialog() = default;

// Model 3 with fold 2 gives TENTCARD, and model 4 with fold 0 gives SIDEFOLDZ. Other model types,
// and folds outside the arrays, give an empty name.
QString PageSetupDialog::FoldPictureName(int modelType, int foldType)
{
    if (modelType == 3 && foldType >= 0 && foldType < int(std::size(kFoldPictures)))
        return QString::fromLatin1(kFoldPictures[foldType]);
    if (modelType == 4 && foldType >= 0 && foldType < int(std::size(kSpecialFoldPictures)))
        return QString::fromLatin1(kSpecialFoldPictures[foldType]);
    return QString();
}

void PageSetupDialog::BuildControls()
{
    setWindowTitle(QStringLiteral("Page Setup"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left);
    // The control id in decimal becomes the object name, by which GetControl finds the widget. The
    // return type is plain QWidget, hence the casts where it is used.
    const auto named = [](QWidget* widget, UINT id) {
        widget->setObjectName(QString::number(id));
        return widget;
    };
    m_pKind = new QButtonGroup(this);
    const char* kinds[] = {"&Regular / Book Publication", "&Small Publication", "&Large Publication",
                           "&Folded Publication"};
    // The button ids 0 to 3 are the publication kinds: ChooseKind receives them unchanged and
    // ShowForKind finds the button by m_nKind, so the order of the texts matters.
    for (int kind = 0; kind < 4; ++kind) {
        auto* radio = new QRadioButton(QString::fromLatin1(kinds[kind]), this);
        named(radio, IDC_KIND + UINT(kind));
        m_pKind->addButton(radio, kind);
        left->addWidget(radio);
    }
    m_pSubKindGroup = new QButtonGroup(this);
    auto* subKinds = new QHBoxLayout;
    const struct
    {
        UINT id;
        const char* text;
    } subs[] = {{IDC_SUB_KIND_0, "B&usiness cards and labels"}, {IDC_SUB_KIND_1, "Label s&heets"}};
    for (int sub = 0; sub < 2; ++sub) {
        auto* radio = new QRadioButton(QString::fromLatin1(subs[sub].text), this);
        named(radio, subs[sub].id);
        m_pSubKindGroup->addButton(radio, sub);
        subKinds->addWidget(radio);
    }
    left->addLayout(subKinds);
    m_pPapers = static_cast<QListWidget*>(named(new QListWidget(this), IDC_PAPERS));
    m_pFormats = static_cast<QListWidget*>(named(new QListWidget(this), IDC_FORMATS));
    left->addWidget(m_pPapers);
    left->addWidget(m_pFormats);
    auto* grid = new QGridLayout;
    m_pBooklet = static_cast<QComboBox*>(named(new QComboBox(this), IDC_BOOKLET));
    m_pStartSide = static_cast<QComboBox*>(named(new QComboBox(this), IDC_START_SIDE));
    const auto caption = [this](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, this);
        label->setBuddy(buddy);
        return label;
    };
    grid->addWidget(caption(QStringLiteral("&Booklet:"), m_pBooklet), 0, 0);
    grid->addWidget(m_pBooklet, 0, 1);
    grid->addWidget(caption(QStringLiteral("Start &on:"), m_pStartSide), 1, 0);
    grid->addWidget(m_pStartSide, 1, 1);
    m_pFacing = static_cast<QCheckBox*>(named(new QCheckBox(QStringLiteral("F&acing pages"), this), IDC_FACING));
    m_pDoubleMaster = static_cast<QCheckBox*>(
        named(new QCheckBox(QStringLiteral("&Double master pages"), this), IDC_DOUBLE_MASTER));
    m_pTemplateCheck = static_cast<QCheckBox*>(
        named(new QCheckBox(QStringLiteral("Double-s&ided"), this), IDC_TEMPLATE_CHECK));
    grid->addWidget(m_pFacing, 2, 0, 1, 2);
    grid->addWidget(m_pDoubleMaster, 3, 0, 1, 2);
    grid->addWidget(m_pTemplateCheck, 4, 0, 1, 2);
    // Typing only moves the list selection to the custom entry; finishing the edit or stepping the
    // spin reads and applies the size. Applying at each keystroke would rewrite the text under the
    // user's cursor, because EnterSize ends in ShowSize.
    const auto side = [this, grid, &named, &caption](int row, const char* label, UINT editId, UINT spinId,
                                                     VUIUnitEdit*& edit, VUIUnitSpin*& spin) {
        edit = static_cast<VUIUnitEdit*>(named(new VUIUnitEdit(this), editId));
        spin = static_cast<VUIUnitSpin*>(named(new VUIUnitSpin(this), spinId));
        spin->SetBuddy(edit);
        grid->addWidget(caption(QString::fromLatin1(label), edit), row, 0);
        auto* box = new QHBoxLayout;
        box->addWidget(edit);
        box->addWidget(spin);
        grid->addLayout(box, row, 1);
        connect(edit, &QLineEdit::textEdited, this, [this] {
            if (!m_bFilling)
                SelectCustom();
        });
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            if (!m_bFilling && ReadSize())
                EnterSize(m_nWidth, m_nHeight);
        });
        connect(spin, &VUIUnitSpin::stepped, this, [this] {
            if (!m_bFilling && ReadSize())
                EnterSize(m_nWidth, m_nHeight);
        });
    };
    side(5, "&Width:", IDC_WIDTH, IDC_WIDTH_SPIN, m_pWidth, m_pWidthSpin);
    side(6, "Hei&ght:", IDC_HEIGHT, IDC_HEIGHT_SPIN, m_pHeight, m_pHeightSpin);
    m_pOrientationGroup = new QButtonGroup(this);
    auto* portrait = new QRadioButton(QStringLiteral("&Portrait"), this);
    auto* landscape = new QRadioButton(QStringLiteral("La&ndscape"), this);
    named(portrait, IDC_PORTRAIT);
    named(landscape, IDC_LANDSCAPE);
    m_pOrientationGroup->addButton(portrait, 0);
    m_pOrientationGroup->addButton(landscape, 1);
    grid->addWidget(portrait, 7, 0);
    grid->addWidget(landscape, 7, 1);
    left->addLayout(grid);
    auto* right = new QVBoxLayout;
    layout->addLayout(right);
    m_pPreview = named(new QWidget(this), IDC_PREVIEW);
    m_pPreview->setMinimumSize(160, 160);
    right->addWidget(m_pPreview, 1);
    m_pCustomSize = static_cast<QPushButton*>(
        named(new QPushButton(QStringLiteral("&Custom Page Options..."), this), IDC_CUSTOM_SIZE));
    m_pPrinterSetup = static_cast<QPushButton*>(
        named(new QPushButton(QStringLiteral("Printer S&etup..."), this), IDC_PRINTER_SETUP));
    right->addWidget(m_pCustomSize);
    right->addWidget(m_pPrinterSetup);
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
    connect(help, &QPushButton::clicked, this, [] {
        if (CWinApp* app = CWinApp::Get())
            app->WinHelpInternal(HELP_TOPIC, kHelpContext);
    });
    right->addWidget(buttons);

    // idClicked and activated report only what the user does, so checking a button or setting a
    // combo entry from code does not arrive here. The two lists use currentRowChanged, which fires
    // for code as well, and so they test m_bFilling.
    connect(m_pKind, &QButtonGroup::idClicked, this, [this](int kind) { ChooseKind(kind); });
    connect(m_pSubKindGroup, &QButtonGroup::idClicked, this, [this](int sub) { ChooseSubKind(sub); });
    connect(m_pOrientationGroup, &QButtonGroup::idClicked, this, [this](int o) { ChooseOrientation(o); });
    connect(m_pBooklet, qOverload<int>(&QComboBox::activated), this, [this](int entry) { ChooseBooklet(entry); });
    connect(m_pStartSide, qOverload<int>(&QComboBox::activated), this, [this](int entry) { m_nStartSide = entry; });
    connect(m_pPapers, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_bFilling)
            ChoosePaper(row);
    });
    connect(m_pFormats, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_bFilling)
            ChooseFormat(row);
    });
    // Double masters can be chosen only with facing pages. The tick is kept when facing goes off,
    // and GetSetup then leaves it out.
    connect(m_pFacing, &QCheckBox::toggled, this, [this](bool on) {
        m_bFacing = on;
        m_pDoubleMaster->setEnabled(on);
    });
    connect(m_pDoubleMaster, &QCheckBox::toggled, this, [this](bool on) { m_bDoubleMaster = on; });
    connect(m_pTemplateCheck, &QCheckBox::toggled, this, [this](bool on) { m_bTemplateCheck = on; });
    connect(m_pPrinterSetup, &QPushButton::clicked, this, [this] { RunPrinterSetup(); });
    connect(m_pCustomSize, &QPushButton::clicked, this, [this] { RunCustomSize(); });
}

// Null when no control carries this id as its object name.
QWidget* PageSetupDialog::GetControl(UINT id) const
{
    return findChild<QWidget*>(QString::number(id));
}

// The setters come before SetValues, which depends on two of them: the orientation decides whether
// the sides are swapped, and the vertical flag selects the flip chart entry. Without a model
// nothing is taken over.
void PageSetupDialog::SetUp(DornelDoc& document)
{
    DocModel* model = document.GetDocModel();
    if (!model)
        return;
    SetOrientation(model->IsPortrait() ? 0 : 1);
    SetStartSide(model->IsLeftStart() ? 1 : 0);
    SetFacing(model->IsFacing());
    SetDoubleMaster(PageInsertRules::HasDoubleMasters(*model));
    SetVertical(model->IsVertical());
    m_bTemplateCheck = model->IsDoubleSided();
    SetValues(DornelDoc::GetDocModelKind(model), DornelDoc::GetDocModelFoldType(model), model->GetPageSizeObject(),
              &document, document.GetPrintInfo());
}

// The page size comes with its sides unturned, while m_nWidth and m_nHeight hold them as shown. A
// page of 612000 by 792000 in landscape becomes 792000 wide and 612000 high.
void PageSetupDialog::SetValues(int modelType, int foldType, const PageSize& pageSize, DornelDoc* document,
                                const DNDocPrintInfo* print)
{
    m_pDocument = document;
    m_nWidth = pageSize.GetWidth();
    m_nHeight = pageSize.GetHeight();
    if (IsLandscape())
        std::swap(m_nWidth, m_nHeight);
    m_Current.m_PageSize = pageSize;
    m_Current.m_strName = pageSize.GetName();
    // Without print settings, the margins, gaps and overlap in m_Current keep what they had.
    if (print) {
        m_Current.m_bUsePrinterMargins = print->GetAutoMargin();
        m_Current.m_nMargins[0] = print->GetMarginLeft();
        m_Current.m_nMargins[1] = print->GetMarginTop();
        m_Current.m_nMargins[2] = print->GetMarginRight();
        m_Current.m_nMargins[3] = print->GetMarginBottom();
        m_Current.m_nGaps[0] = print->GetGapX();
        m_Current.m_nGaps[1] = print->GetGapY();
        m_Current.m_nTileOverlap = print->GetTileOverlap();
    }
    m_Current.m_nModelType = modelType;
    m_Current.m_nFoldType = foldType;
    m_Current.m_bSmall = false;
    const int mode = print ? print->GetPrintMode() : 0;
    // The print mode settles the kind, as the reverse of GetPrintMode. Only the default case looks
    // at the model and its fold.
    switch (mode) {
    case DNDocPrintInfo::ModeTiled:
        m_nKind = PageSetupFormat::Large;
        break;
    case DNDocPrintInfo::ModeLabels:
        m_nKind = PageSetupFormat::Small;
        m_nSubKind = 1;
        m_Current.m_bSmall = true;
        break;
    case DNDocPrintInfo::ModeMultiple:
        m_nKind = PageSetupFormat::Small;
        m_nSubKind = 0;
        break;
    default: {
        // Folds 2 and 5 of model 3 are the tent card and the side-fold card. They have no row in
        // kBooklets, so they count as folded publications, as do all folds of model 4.
        const bool card = modelType == 3 && (foldType == 2 || foldType == 5);
        m_nKind = card || modelType == 4 ? PageSetupFormat::Folded : PageSetupFormat::Regular;
        break;
    }
    }
    m_Current.m_nKind = m_nKind;
    m_nBooklet = BookletNone;
    if (m_nKind == PageSetupFormat::Regular) {
        if (modelType == 3) {
            // Turns a fold type back into its booklet entry, the reverse of ApplyBooklet: fold 3
            // gives SideFoldBooklet. Slots 2 and 5 only fill the gaps, since those folds were made
            // Folded above.
            const int byFold[] = {SideFoldBook, TopFoldBook, BookletNone, SideFoldBooklet, TopFoldBooklet, BookletNone};
            if (foldType >= 0 && foldType < int(std::size(byFold)))
                m_nBooklet = byFold[foldType];
        } else if (m_bVertical) {
            m_nBooklet = TopFlipChart;
        }
    }
    if (document) {
        const int units = document->GetDefaultUnits();
        // A unit code outside 0 to VCUnit::Pixels becomes inches. OnInitDialog passes m_Display to
        // the size edits, so it has to be set before the dialog opens.
        m_Display = VCUnit(1.0, units >= 0 && units <= VCUnit::Pixels ? units : VCUnit::Inches);
    }
}

// Clears everything first, so that without a printer the paper size is 0 and its name empty, and
// nothing of an earlier printer is left.
void PageSetupDialog::TakePrinter(const std::optional<VCSystemPrinters::Printer>& printer)
{
    m_Printer = printer;
    m_nPaperWidth = m_nPaperHeight = 0;
    m_strPaperName.Empty();
    std::fill(std::begin(m_nPrinterMargins), std::end(m_nPrinterMargins), 0);
    if (!printer)
        return;
    m_nPaperWidth = Units(printer->paperWidth);
    m_nPaperHeight = Units(printer->paperHeight);
    for (int i = 0; i < 4; ++i)
        m_nPrinterMargins[i] = Units(printer->margins[i]);
    // The paper it is set for is the one of its size, either way round.
    const int shortSide = std::min(m_nPaperWidth, m_nPaperHeight);
    const int longSide = std::max(m_nPaperWidth, m_nPaperHeight);
    for (const VCSystemPrinters::Paper& paper : printer->papers) {
        // Short side is compared with short side and long with long, within 720 units or a
        // hundredth of an inch. A printer set to 11 by 8.5 inches thus finds the 8.5 by 11 paper.
        // The first match wins; without one the name stays empty.
        const CSize size = paper.GetPaperSizeGenuine(kUnitsPerInch);
        if (!paper.name.IsEmpty() && std::abs(std::min(size.cx, size.cy) - shortSide) <= kUnitsPerInch / 100 &&
            std::abs(std::max(size.cx, size.cy) - longSide) <= kUnitsPerInch / 100) {
            m_strPaperName = paper.name;
            break;
        }
    }
}

// Rebuilds m_Formats, so pointers obtained earlier from FirstFormat or FormatsOfKind are invalid
// afterwards.
void PageSetupDialog::LoadFormats()
{
    m_pDocFormats = std::make_unique<DocFormats>();
    m_pDocFormats->Load();
    m_Formats.clear();
    for (const DocFormat* format : *m_pDocFormats)
        m_Formats.emplace_back(*format);
}

// The controls are filled with m_bFilling set. Otherwise selecting a paper row would run
// ChoosePaper and replace the size that SetValues stored.
BOOL PageSetupDialog::OnInitDialog()
{
    m_bFilling = true;
    TakePrinter(VCSystemPrinters::GetCurrentPrinter());
    m_strPreviewPicture.clear();
    m_pBooklet->clear();
    for (const BookletRow& row : kBooklets)
        m_pBooklet->addItem(LoadResString(row.textId).ToQString());
    m_pStartSide->clear();
    // Right comes first and left second, because GetSetup reads entry 1 as a left start.
    m_pStartSide->addItem(LoadResString(IDS_RIGHT_SIDE).ToQString());
    m_pStartSide->addItem(LoadResString(IDS_LEFT_SIDE).ToQString());
    const VCUnit minimum(double(kMinimumSide), VCUnit::DocumentUnits);
    const VCUnit maximum(double(kMaximumSide), VCUnit::DocumentUnits);
    for (VUIUnitSpin* spin : {m_pWidthSpin, m_pHeightSpin}) {
        spin->Initialise(minimum, maximum, VCUnit(0, VCUnit::DocumentUnits), m_Display);
        spin->EnableUnits();
        spin->GetBuddy()->Initialise(minimum, maximum, VCUnit(0, VCUnit::DocumentUnits), m_Display);
        spin->GetBuddy()->EnableUnits();
    }
    // The orientation buttons have the ids 0 and 1, so a negative value becomes 0, portrait.
    if (m_nOrientation < 0)
        m_nOrientation = 0;
    LoadFormats();
    BuildPaperList();
    m_pBooklet->setCurrentIndex(m_nBooklet);
    m_pStartSide->setCurrentIndex(m_nStartSide);
    m_pFacing->setChecked(m_bFacing);
    m_pDoubleMaster->setChecked(m_bDoubleMaster);
    m_pTemplateCheck->setChecked(m_bTemplateCheck);
    // Cleared before ShowForKind, which ends its own filling by setting the flag to false whatever
    // it was before.
    m_bFilling = false;
    ShowForKind();
    UpdatePreview();
    return TRUE;
}

// The list holds the known sizes, then the printer's papers, then the current size if it is new. A
// printer paper takes the place of a known size with the same name or, failing that, the same
// dimensions.
void PageSetupDialog::BuildPaperList()
{
    LoadFormats();
    m_Papers.clear();
    PageSizes& known = m_pDocFormats->GetPageSizes();
    for (int i = 0; i < known.GetSize(); ++i)
        m_Papers.push_back(known.GetAt(i));
    // Counts the known sizes not yet replaced, which stay at the front of m_Papers. With ten of
    // them, a matching printer paper erases one, lowers the count to nine and is appended at index
    // 9. Searching only the front part keeps printer papers from replacing one another.
    std::size_t builtIn = m_Papers.size();
    const auto findIn = [this](std::size_t end, const auto& equal) -> std::size_t {
        for (std::size_t i = 0; i < end; ++i)
            if (equal(m_Papers[i]))
                return i;
        return end;
    };
    if (m_Printer) {
        for (const VCSystemPrinters::Paper& paper : m_Printer->papers) {
            if (paper.name.IsEmpty())
                continue;
            CSize size = paper.GetPaperSizeGenuine(kUnitsPerInch);
            // The paper the printer is set for takes the printer's own measurements instead of the
            // listed ones, short side first.
            if (paper.name.CompareNoCase(m_strPaperName) == 0 && m_nPaperWidth > 0)
                size = m_nPaperWidth > m_nPaperHeight ? CSize(m_nPaperHeight, m_nPaperWidth)
                                                       : CSize(m_nPaperWidth, m_nPaperHeight);
            PageSize entry(paper.code);
            entry.SetName(paper.name);
            entry.SetSize(size.cx, size.cy);
            std::size_t found = findIn(builtIn, [&](const PageSize& p) { return p.GetName().CompareNoCase(paper.name) == 0; });
            if (found == builtIn)
                found = findIn(builtIn, [&](const PageSize& p) { return p.GetSize() == size; });
            if (found < builtIn) {
                m_Papers.erase(m_Papers.begin() + std::ptrdiff_t(found));
                --builtIn;
            }
            m_Papers.push_back(entry);
        }
    }
    // A size counts as known either way round, so the turned form of a listed paper adds no entry.
    // A size without a name is not added either.
    const PageSize& current = m_Current.m_PageSize;
    const CSize currentSize = current.GetSize();
    const bool sizeKnown = std::any_of(m_Papers.begin(), m_Papers.end(), [&](const PageSize& p) {
        return p.GetSize() == currentSize || p.GetSize() == CSize(currentSize.cy, currentSize.cx);
    });
    const bool nameKnown = std::any_of(m_Papers.begin(), m_Papers.end(),
                                       [&](const PageSize& p) { return p.GetName().CompareNoCase(current.GetName()) == 0; });
    if (!current.GetName().IsEmpty() && !sizeKnown && !nameKnown)
        m_Papers.push_back(current);
    // Restored at the end rather than cleared, since OnInitDialog calls this with the flag already
    // set and goes on filling afterwards.
    const bool filling = m_bFilling;
    m_bFilling = true;
    m_pPapers->clear();
    for (const PageSize& paper : m_Papers)
        m_pPapers->addItem(paper.GetName().ToQString());
    // The exact size is tried first, then the name, then the custom entry, which takes on the
    // current size. If none fits, -1 leaves the list without a selection.
    int selected = -1;
    for (std::size_t i = 0; i < m_Papers.size() && selected < 0; ++i)
        if (m_Papers[i].GetSize() == currentSize)
            selected = int(i);
    for (std::size_t i = 0; i < m_Papers.size() && selected < 0; ++i)
        if (m_Papers[i].GetName().CompareNoCase(current.GetName()) == 0)
            selected = int(i);
    if (selected < 0) {
        const CString custom = VCPaperSize::GetPaperNameFor(VCPaperSize::kCustomPaper);
        for (std::size_t i = 0; i < m_Papers.size() && selected < 0; ++i)
            if (m_Papers[i].GetName().CompareNoCase(custom) == 0) {
                m_Papers[i].SetSize(currentSize.cx, currentSize.cy);
                selected = int(i);
            }
    }
    m_pPapers->setCurrentRow(selected);
    m_bFilling = filling;
}

// Both sorts of small publication share one kind and are told apart by m_bSmall, so the sub-kind
// filters only there. The pointers lead into m_Formats, which lets FillFormatList find indexes by
// subtraction.
std::vector<const PageSetupFormat*> PageSetupDialog::FormatsOfKind() const
{
    std::vector<const PageSetupFormat*> formats;
    for (const PageSetupFormat& format : m_Formats)
        if (format.m_nKind == m_nKind && (m_nKind != PageSetupFormat::Small || format.m_bSmall == (m_nSubKind == 1)))
            formats.push_back(&format);
    return formats;
}

// A negative small accepts either value of m_bSmall. Null means that no such format is loaded; the
// callers then keep the size and layout they have.
const PageSetupFormat* PageSetupDialog::FirstFormat(int kind, int small) const
{
    for (const PageSetupFormat& format : m_Formats)
        if (format.m_nKind == kind && (small < 0 || format.m_bSmall == (small == 1)))
            return &format;
    return nullptr;
}

void PageSetupDialog::FillFormatList()
{
    const bool filling = m_bFilling;
    m_bFilling = true;
    m_pFormats->clear();
    for (const PageSetupFormat* format : FormatsOfKind()) {
        auto* item = new QListWidgetItem(format->m_strName.ToQString(), m_pFormats);
        // The list shows one kind only, so a row is not an index into m_Formats: formats 4 and 7
        // may be rows 0 and 1. Each item therefore stores its index, and the custom entry stores
        // -1.
        item->setData(Qt::UserRole, int(format - m_Formats.data()));
    }
    // Label sheets and folded publications get no custom entry, so SelectCustom changes nothing
    // for them.
    const bool custom = m_nKind == PageSetupFormat::Large || (m_nKind == PageSetupFormat::Small && m_nSubKind != 1);
    if (custom) {
        auto* item = new QListWidgetItem(CustomName().ToQString(), m_pFormats);
        item->setData(Qt::UserRole, -1);
    }
    m_bFilling = filling;
}

// Small and large formats are compared with a copy of m_Current that carries the size now shown.
// Folded ones are compared by model and fold type alone, whatever their size. The first fitting
// row wins, and the custom entry is skipped.
void PageSetupDialog::MatchFormatList()
{
    int match = -1;
    for (int row = 0; row < m_pFormats->count() && match < 0; ++row) {
        const int index = m_pFormats->item(row)->data(Qt::UserRole).toInt();
        if (index < 0)
            continue;
        const PageSetupFormat& format = m_Formats[std::size_t(index)];
        PageSetupFormat shown = m_Current;
        shown.m_PageSize.SetSize(m_nWidth, m_nHeight);
        if ((m_nKind == PageSetupFormat::Small && format.SameSmallLayout(shown)) ||
            (m_nKind == PageSetupFormat::Large && format.SameLargeLayout(shown)) ||
            (m_nKind == PageSetupFormat::Folded && format.m_nModelType == m_Current.m_nModelType &&
             format.m_nFoldType == m_Current.m_nFoldType))
            match = row;
    }
    // Without a match m_Current keeps its values and only the selection moves.
    if (match < 0) {
        SelectCustom();
        return;
    }
    const bool filling = m_bFilling;
    // The row is set silently and ChooseFormat called directly, because currentRowChanged does not
    // fire for a row that is already current, and its format still has to be applied.
    m_bFilling = true;
    m_pFormats->setCurrentRow(match);
    m_bFilling = filling;
    ChooseFormat(match);
}

// Moves the selection and nothing else: m_bFilling keeps ChoosePaper and ChooseFormat from
// running, so m_Current and the size stay as they are.
void PageSetupDialog::SelectCustom()
{
    const bool filling = m_bFilling;
    m_bFilling = true;
    if (m_nKind == PageSetupFormat::Regular) {
        const CString custom = VCPaperSize::GetPaperNameFor(VCPaperSize::kCustomPaper);
        for (std::size_t i = 0; i < m_Papers.size(); ++i)
            if (m_Papers[i].GetName().CompareNoCase(custom) == 0)
                m_pPapers->setCurrentRow(int(i));
    } else if (m_nKind != PageSetupFormat::Folded) {
        const QList<QListWidgetItem*> found = m_pFormats->findItems(CustomName().ToQString(), Qt::MatchExactly);
        if (!found.isEmpty())
            m_pFormats->setCurrentItem(found.front());
    }
    m_bFilling = filling;
}

void PageSetupDialog::ShowForKind()
{
    // Regular publications pick from the paper list and the other kinds from the format list, so
    // exactly one of the two is shown.
    const bool regular = m_nKind == PageSetupFormat::Regular;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_pPapers, m_pBooklet, m_pStartSide, m_pFacing, m_pDoubleMaster})
        widget->setVisible(regular);
    m_pFormats->setVisible(!regular);
    m_pCustomSize->setVisible(!regular);
    m_pCustomSize->setEnabled((m_nKind == PageSetupFormat::Small && m_nSubKind == 0) || m_nKind == PageSetupFormat::Large);
    for (QAbstractButton* radio : m_pSubKindGroup->buttons())
        radio->setVisible(m_nKind == PageSetupFormat::Small);
    m_pTemplateCheck->setVisible(m_nKind == PageSetupFormat::Folded && IsWizardMode());
    m_pDoubleMaster->setEnabled(m_bFacing);
    // The format of a label sheet dictates its size, so the size and orientation controls are
    // disabled for it.
    const bool fixed = m_nKind == PageSetupFormat::Small && m_nSubKind == 1;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_pWidth, m_pHeight, m_pWidthSpin, m_pHeightSpin})
        widget->setEnabled(!fixed);
    for (QAbstractButton* radio : m_pOrientationGroup->buttons())
        radio->setEnabled(!fixed);
    m_bFilling = true;
    if (QAbstractButton* radio = m_pKind->button(m_nKind))
        radio->setChecked(true);
    if (QAbstractButton* radio = m_pSubKindGroup->button(m_nSubKind))
        radio->setChecked(true);
    m_bFilling = false;
    // The list must be filled before it is searched for a match. A match loads its format and may
    // change the size, so ShowSize comes last.
    if (!regular) {
        FillFormatList();
        MatchFormatList();
    }
    ShowSize();
}

// Writes the size with m_bFilling set, so that the size handlers do not take it for the user's
// input.
void PageSetupDialog::ShowSize()
{
    const bool filling = m_bFilling;
    m_bFilling = true;
    m_pWidth->SetValue(m_nWidth);
    m_pHeight->SetValue(m_nHeight);
    if (QAbstractButton* radio = m_pOrientationGroup->button(IsLandscape() ? 1 : 0))
        radio->setChecked(true);
    m_bFilling = filling;
}

// The vertical flag is what separates the flip chart from plain pages, as both rows have model 2
// and fold 0.
void PageSetupDialog::ApplyBooklet()
{
    const BookletRow& row = kBooklets[std::clamp(m_nBooklet, 0, int(std::size(kBooklets)) - 1)];
    m_Current.m_nModelType = row.modelType;
    m_Current.m_nFoldType = row.foldType;
    m_bVertical = row.vertical;
}

// A new kind replaces the page: regular takes the booklet's model and the printer's paper, the
// others the first format of their kind. If no such format is loaded, m_Current keeps its old
// layout under the new kind.
void PageSetupDialog::ChooseKind(int kind)
{
    m_nKind = std::clamp(kind, 0, 3);
    m_Current.m_nKind = m_nKind;
    const PageSetupFormat* first = nullptr;
    switch (m_nKind) {
    case PageSetupFormat::Regular:
        ApplyBooklet();
        // A paper of 612000 by 792000 becomes 792000 by 612000 in landscape. Without a printer the
        // previous size is kept.
        if (m_nPaperWidth > 0 && m_nPaperHeight > 0) {
            m_nWidth = IsLandscape() ? m_nPaperHeight : m_nPaperWidth;
            m_nHeight = IsLandscape() ? m_nPaperWidth : m_nPaperHeight;
        }
        ApplySize(m_strPaperName);
        break;
    case PageSetupFormat::Small:
        first = FirstFormat(m_nKind, m_nSubKind == 1 ? 1 : 0);
        break;
    default:
        first = FirstFormat(m_nKind, -1);
        break;
    }
    if (first) {
        // ShowForKind then looks this format up in the refilled list and applies it through
        // ChooseFormat, which also fills in zero sides.
        m_Current = *first;
        m_nWidth = first->m_PageSize.GetWidth();
        m_nHeight = first->m_PageSize.GetHeight();
    }
    ShowForKind();
    UpdatePreview();
}

void PageSetupDialog::ChooseSubKind(int subKind)
{
    m_nSubKind = subKind == 1 ? 1 : 0;
    if (const PageSetupFormat* first = FirstFormat(PageSetupFormat::Small, m_nSubKind)) {
        m_Current = *first;
        m_nWidth = first->m_PageSize.GetWidth();
        m_nHeight = first->m_PageSize.GetHeight();
    }
    // Set after the copy and even when no format was found, because GetPrintMode chooses between
    // its two small modes by this flag.
    m_Current.m_bSmall = m_nSubKind == 1;
    ShowForKind();
    UpdatePreview();
}

void PageSetupDialog::ChooseBooklet(int booklet)
{
    m_nBooklet = std::clamp(booklet, 0, int(std::size(kBooklets)) - 1);
    // setCurrentIndex does not emit activated, so a call from code updates the combo without
    // coming back here.
    if (m_pBooklet->currentIndex() != m_nBooklet)
        m_pBooklet->setCurrentIndex(m_nBooklet);
    ApplyBooklet();
    UpdatePreview();
}

void PageSetupDialog::ChooseOrientation(int orientation)
{
    // Choosing the present orientation again must stop here, otherwise the swap would turn the
    // page back while the orientation stayed the same.
    if (orientation == m_nOrientation)
        return;
    m_nOrientation = orientation == 1 ? 1 : 0;
    // m_Current.m_PageSize is left alone. For regular and folded pages it holds the unturned
    // sides, which a change of orientation does not affect.
    std::swap(m_nWidth, m_nHeight);
    if (m_nKind == PageSetupFormat::Small || m_nKind == PageSetupFormat::Large)
        SelectCustom();
    ShowSize();
    UpdatePreview();
}

void PageSetupDialog::ChoosePaper(int row)
{
    // Row -1 arrives when the list has no current row.
    if (row < 0 || row >= int(m_Papers.size()))
        return;
    const PageSize& paper = m_Papers[std::size_t(row)];
    m_nWidth = IsLandscape() ? paper.GetHeight() : paper.GetWidth();
    m_nHeight = IsLandscape() ? paper.GetWidth() : paper.GetHeight();
    ApplySize(paper.GetName());
    ShowSize();
}

void PageSetupDialog::ChooseFormat(int row)
{
    QListWidgetItem* item = m_pFormats->item(row);
    const int index = item ? item->data(Qt::UserRole).toInt() : -1;
    // The custom entry carries -1 and loads nothing, so m_Current keeps the user's own values.
    if (index < 0 || index >= int(m_Formats.size()))
        return;
    m_Current = m_Formats[std::size_t(index)];
    m_nWidth = m_Current.m_PageSize.GetWidth();
    m_nHeight = m_Current.m_PageSize.GetHeight();
    if (m_Current.m_bLandscape)
        std::swap(m_nWidth, m_nHeight);
    m_nOrientation = (m_nWidth == 0 || m_nHeight == 0) && m_nWidth >= m_nHeight ? 1 : 0;
    ApplySize(m_Current.m_strName);
    ShowSize();
}

// The custom entry is selected first. For small and large publications MatchFormatList then moves
// the selection on if the typed size turns out to belong to a loaded format.
void PageSetupDialog::EnterSize(int width, int height)
{
    m_nWidth = width;
    m_nHeight = height;
    SelectCustom();
    ApplySize(CustomName());
    if (m_nKind == PageSetupFormat::Small || m_nKind == PageSetupFormat::Large)
        MatchFormatList();
    ShowSize();
}

// Brings m_Current into line with m_nWidth and m_nHeight and names it. Small and large
// publications ignore the name argument: they take over a loaded format with the same layout and
// overlap, or else become custom.
void PageSetupDialog::ApplySize(const CString& name)
{
    // A side of 0 stands for that side of the printer's paper: width 0 on paper 612000 wide
    // becomes 612000. Without a printer it stays 0.
    if (m_nWidth == 0)
        m_nWidth = m_nPaperWidth;
    if (m_nHeight == 0)
        m_nHeight = m_nPaperHeight;
    if (m_nKind == PageSetupFormat::Small || m_nKind == PageSetupFormat::Large) {
        PageSetupFormat wanted = m_Current;
        wanted.m_PageSize.SetSize(m_nWidth, m_nHeight);
        const PageSetupFormat* known = nullptr;
        for (const PageSetupFormat& format : m_Formats)
            if (!known && format.m_nKind == m_nKind && format.SameSmallLayout(wanted) &&
                format.m_nTileOverlap == wanted.m_nTileOverlap)
                known = &format;
        if (known) {
            m_Current = *known;
        } else {
            m_Current.m_PageSize = PageSize(CustomName(), m_nWidth, m_nHeight);
            m_Current.m_strName = CustomName();
        }
    } else {
        // This is a copy because callers pass m_Current.m_strName itself, which is overwritten
        // below. An empty name, as when no printer paper matched, becomes the custom name.
        const CString shown = name.IsEmpty() ? CustomName() : name;
        // Stored with the sides unturned: a landscape page shown as 792000 by 612000 is kept as
        // 612000 by 792000. OnOK and GetPageSize turn the sides by the same rule.
        m_Current.m_PageSize = IsLandscape() ? PageSize(shown, m_nHeight, m_nWidth) : PageSize(shown, m_nWidth, m_nHeight);
        m_Current.m_strName = shown;
    }
    UpdatePreview();
}

// For small publications the flag in m_Current decides, not m_nSubKind, so whatever loads a format
// also settles the print mode.
int PageSetupDialog::GetPrintMode() const
{
    switch (m_nKind) {
    case PageSetupFormat::Small:
        return m_Current.m_bSmall ? DNDocPrintInfo::ModeLabels : DNDocPrintInfo::ModeMultiple;
    case PageSetupFormat::Large:
        return DNDocPrintInfo::ModeTiled;
    default:
        return DNDocPrintInfo::ModeFull;
    }
}

// Copies the current choice into the preview members and writes nothing back, so it can follow any
// change to m_Current or the size.
void PageSetupDialog::UpdatePreview()
{
    m_PreviewPrint.SetAskedBestFit(true);
    m_PreviewPrint.SetBestFit(false);
    m_PreviewPrint.SetGaps(m_Current.m_nGaps[0], m_Current.m_nGaps[1]);
    m_PreviewPrint.SetTileOverlap(m_Current.m_nTileOverlap);
    m_PreviewPrint.SetMargins(m_Current.m_bUsePrinterMargins, m_Current.m_nMargins[0], m_Current.m_nMargins[1],
                              m_Current.m_nMargins[2], m_Current.m_nMargins[3]);
    m_PreviewPrint.SetPrintMode(GetPrintMode());
    m_PreviewSize = CSize(m_nWidth, m_nHeight);
    // Fold pictures are looked up only for regular and folded publications; for the others the
    // picture name and the tool tip are empty.
    const bool pictured = m_nKind == PageSetupFormat::Regular || m_nKind == PageSetupFormat::Folded;
    m_strPreviewPicture = pictured ? FoldPictureName(m_Current.m_nModelType, m_Current.m_nFoldType) : QString();
    m_pPreview->setToolTip(m_strPreviewPicture);
    m_pPreview->update();
}

// Succeeds only if both sides parse and are in range. The width is stored before the height is
// examined, so after a failure m_nWidth may already hold the new value.
bool PageSetupDialog::ReadSize()
{
    for (VUIUnitEdit* edit : {m_pWidth, m_pHeight}) {
        double value = 0;
        // Up to half a unit below the minimum is accepted, because lround brings it up to the
        // minimum again. The upper test keeps the conversion to int from overflowing.
        if (!VUIUnitEdit::ParseValue(edit->text(), m_Display, value) || value < kMinimumSide - 0.5 ||
            value > double(kMaximumSide))
            return false;
        (edit == m_pWidth ? m_nWidth : m_nHeight) = int(std::lround(value));
    }
    return true;
}

// Without a current printer the setup starts from the PDF printer. Cancelling returns before
// anything in this dialog has changed.
void PageSetupDialog::RunPrinterSetup()
{
    VCSystemPrinters::Printer printer = m_Printer ? *m_Printer : VCSystemPrinters::GetPdfPrinter();
    CString paperName;
    if (!VCPrintSetupDialog::Run(printer, paperName, this))
        return;
    TakePrinter(printer);
    // TakePrinter has only found a name by comparing sizes, so a name reported by the setup dialog
    // takes precedence and has to be set after it.
    if (!paperName.IsEmpty())
        m_strPaperName = paperName;
    // Small and large layouts keep their size, and ApplySize fills only sides of 0 from the new
    // paper. Other kinds take the whole paper as their page, in landscape if it is wider than
    // high.
    if (m_nKind == PageSetupFormat::Small || m_nKind == PageSetupFormat::Large) {
        ApplySize(m_Current.m_strName);
    } else {
        m_nWidth = m_nPaperWidth;
        m_nHeight = m_nPaperHeight;
        m_nOrientation = m_nPaperWidth > m_nPaperHeight ? 1 : 0;
        // Runs before the lists are rebuilt, since BuildPaperList selects its row by the size and
        // name this puts into m_Current.
        ApplySize(m_strPaperName);
        if (m_nKind == PageSetupFormat::Regular)
            BuildPaperList();
        else {
            FillFormatList();
            MatchFormatList();
        }
    }
    ShowSize();
}

void PageSetupDialog::RunCustomSize()
{
    const CSize paper(m_nPaperWidth, m_nPaperHeight);
    bool done = false;
    // Each of these two kinds has its own options dialog, and the remaining kinds have none. The
    // results are copied back only after OK, so cancelling ends at the test of done.
    if (m_nKind == PageSetupFormat::Small) {
        PageSetupSmall small(m_Display, this);
        small.SetValues(m_nWidth, m_nHeight, m_Current.m_nMargins, m_Current.m_nGaps, m_Current.m_bUsePrinterMargins,
                        paper, m_nPrinterMargins);
        if (small.DoModal() == IDOK) {
            m_nWidth = small.GetWidth();
            m_nHeight = small.GetHeight();
            for (int i = 0; i < 4; ++i)
                m_Current.m_nMargins[i] = small.GetMargin(i);
            m_Current.m_bUsePrinterMargins = small.UsesPrinterMargins();
            m_Current.m_nGaps[0] = small.GetGap(0);
            m_Current.m_nGaps[1] = small.GetGap(1);
            done = true;
        }
    } else if (m_nKind == PageSetupFormat::Large) {
        PageSetupLarge large(m_Display, this);
        large.SetValues(m_nWidth, m_nHeight, m_Current.m_nTileOverlap, paper);
        if (large.DoModal() == IDOK) {
            m_nWidth = large.GetWidth();
            m_nHeight = large.GetHeight();
            m_Current.m_nTileOverlap = large.GetTileOverlap();
            done = true;
        }
    }
    if (!done)
        return;
    SelectCustom();
    // The width and height are used just as the options dialog returned them, so the orientation
    // goes back to 0 and the sides are not treated as turned.
    m_nOrientation = 0;
    ApplySize(CustomName());
    MatchFormatList();
    ShowSize();
}

void PageSetupDialog::OnOK()
{
    // A size that does not parse or is out of range brings up a message and leaves the dialog
    // open.
    if (!ReadSize()) {
        CString text;
        text.Format(LoadResString(kNumberBetween), int(VCUnit(kMinimumSide, VCUnit::DocumentUnits).GetValue(m_Display.GetUnitType())),
                    kMaximumSide);
        MessageBoxService::ShowText(0, text, MB_OK | MB_ICONWARNING, this);
        return;
    }
    // A size typed and not yet applied.
    const CSize shown = IsLandscape() ? CSize(m_Current.m_PageSize.GetHeight(), m_Current.m_PageSize.GetWidth())
                                      : m_Current.m_PageSize.GetSize();
    // Regular and folded pages become custom here, since the changed size no longer belongs to the
    // named paper. Small and large ones are compared with the loaded formats again inside
    // ApplySize.
    if (shown != CSize(m_nWidth, m_nHeight))
        ApplySize(m_nKind == PageSetupFormat::Regular || m_nKind == PageSetupFormat::Folded ? CustomName()
                                                                                             : m_Current.m_strName);
    EndDialog(IDOK);
}

bool PageSetupDialog::Run(QWidget* parent)
{
    // setParent with a parent alone would reset the window flags and embed the dialog as a child
    // widget, so the flags are passed on with Qt::Dialog added.
    if (parent)
        setParent(parent, windowFlags() | Qt::Dialog);
    return DialogService::RunModal(*this) == IDOK;
}

// Returns the sides unturned, the form SetValues takes in, so a caller needs the orientation as
// well to know how the page lies.
PageSize PageSetupDialog::GetPageSize() const
{
    const CString name = m_Current.m_PageSize.GetName().IsEmpty() ? CustomName() : m_Current.m_PageSize.GetName();
    return IsLandscape() ? PageSize(name, m_nHeight, m_nWidth) : PageSize(name, m_nWidth, m_nHeight);
}

int PageSetupDialog::GetModelSubtype() const
{
    // A model without folds keeps the sub-type the document stores: another
    // value would make the document build a new model and drop its pages.
    const int type = m_Current.m_nModelType;
    if ((type == 1 || type == 2) && m_pDocument && m_pDocument->GetModelType() == type)
        return m_pDocument->GetModelSubType();
    // Reached with a folding model, with a changed model type or without a document; the fold type
    // then serves as the sub-type.
    return m_Current.m_nFoldType;
}

PageSizeCmd::Setup PageSetupDialog::GetSetup() const
{
    PageSizeCmd::Setup setup;
    setup.autoMargins = m_Current.m_bUsePrinterMargins;
    std::copy(std::begin(m_Current.m_nMargins), std::end(m_Current.m_nMargins), setup.margins);
    setup.gaps[0] = m_Current.m_nGaps[0];
    setup.gaps[1] = m_Current.m_nGaps[1];
    setup.tileOverlap = m_Current.m_nTileOverlap;
    setup.printMode = GetPrintMode();
    setup.arrangement = m_nKind;
    // Facing pages count only for regular publications, and double masters only with facing pages,
    // so ticks left over from another kind are not passed on.
    setup.facing = m_nKind == PageSetupFormat::Regular && m_bFacing;
    setup.vertical = m_bVertical;
    setup.doubleSided = m_bTemplateCheck;
    setup.doubleMaster = setup.facing && m_bDoubleMaster;
    setup.leftStart = m_nStartSide == 1;
    return setup;
}
