#include "dialogs/page/WebPageSetup.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"

IMPLEMENT_DYNCREATE(WebPageSetup, CObject)

namespace {

// The text an edit was last given, so that an untouched size is kept.
constexpr const char* kShownText = "shownText";

// The presets are pixel sizes.
int PixelsToDocument(int pixels)
{
    return int(std::lround(VCUnit(pixels, VCUnit::Pixels).GetValue(VCUnit::DocumentUnits)));
}

// Whether a spread's first page takes its look from a master page.
bool FirstPageHasMaster(Spread& spread)
{
    for (Tree* child = spread.GetFirstChild(); child; child = child->GetNextSibling())
        if (const auto* layer = dynamic_cast<const Layer*>(child); layer && layer->GetMasterSpread(0))
            return true;
    return false;
}

} // namespace

WebPageSetup::WebPageSetup() : WebPageSetup(VCUnit::Pixels, 1.0, nullptr)
{
}

WebPageSetup::WebPageSetup(int unit, double scale, QWidget* parent) : VCResourceDialog(IDD, parent)
{
    m_Presets[Standard] = PageSize(LoadResString(IDS_STANDARD), PixelsToDocument(576), PixelsToDocument(960));
    m_Presets[Wide] = PageSize(LoadResString(IDS_WIDE), PixelsToDocument(720), PixelsToDocument(960));
    BuildControls();
    SetDisplayUnit(unit, scale);
}

WebPageSetup::~WebPageSetup() = default;

void WebPageSetup::BuildControls()
{
    setWindowTitle(QStringLiteral("Page Setup"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pSize = new QComboBox(this);
    m_pSize->setObjectName(QString::number(IDC_SIZE));
    form->addRow(QStringLiteral("&Size:"), m_pSize);
    m_pPage = new QComboBox(this);
    m_pPage->setObjectName(QString::number(IDC_PAGE));
    form->addRow(QStringLiteral("&Page:"), m_pPage);
    const auto side = [this, form](const QString& label, UINT editId, UINT spinId, VUIUnitEdit*& edit,
                                   VUIUnitSpin*& spin) {
        auto* row = new QHBoxLayout;
        edit = new VUIUnitEdit(this);
        edit->setObjectName(QString::number(editId));
        spin = new VUIUnitSpin(this);
        spin->setObjectName(QString::number(spinId));
        spin->SetBuddy(edit);
        row->addWidget(edit);
        row->addWidget(spin);
        // The label's key reaches the edit; without a buddy its "&" shows.
        auto* caption = new QLabel(label, this);
        caption->setBuddy(edit);
        form->addRow(caption, row);
        connect(edit, &QLineEdit::textEdited, this, [this] { OnSideEdited(); });
        connect(spin, &VUIUnitSpin::stepped, this, [this] { OnSideEdited(); });
        connect(edit, &VUIUnitEdit::stepped, this, [this] { OnSideEdited(); });
    };
    side(QStringLiteral("&Width:"), IDC_WIDTH, IDC_WIDTH_SPIN, m_pWidth, m_pWidthSpin);
    side(QStringLiteral("&Height:"), IDC_HEIGHT, IDC_HEIGHT_SPIN, m_pHeight, m_pHeightSpin);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(m_pSize, qOverload<int>(&QComboBox::activated), this, [this](int index) { OnSizeChosen(index); });
    connect(m_pPage, qOverload<int>(&QComboBox::activated), this, [this](int index) { OnPageChosen(index); });
}

void WebPageSetup::SetDisplayUnit(int unit, double scale)
{
    m_Display = VCUnit(1.0, unit, scale);
    for (VUIUnitSpin* spin : {m_pWidthSpin, m_pHeightSpin}) {
        spin->Initialise(VCUnit(kMinimumSide, unit, scale), VCUnit(kMaximumSide, unit, scale),
                         VCUnit(0, VCUnit::DocumentUnits), m_Display);
        spin->EnableUnits();
        spin->GetBuddy()->Initialise(VCUnit(kMinimumSide, unit, scale), VCUnit(kMaximumSide, unit, scale),
                                     VCUnit(0, VCUnit::DocumentUnits), m_Display);
        spin->GetBuddy()->EnableUnits();
    }
}

void WebPageSetup::SetUp(DornelDoc* document, int unit, double scale, const CSize& pageSize,
                         const CSize* firstPage)
{
    SetDisplayUnit(unit, scale);
    SetValues(document, pageSize.cx, pageSize.cy, firstPage);
}

void WebPageSetup::SetValues(DornelDoc* document, int width, int height, const CSize* page)
{
    m_pDocument = document;
    m_nWidth = width;
    m_nHeight = height;
    if (page) {
        m_nWidth = page->cx;
        m_nHeight = page->cy;
    }
    MatchSize();
}

void WebPageSetup::MatchSize()
{
    m_nSizeChoice = Custom;
    for (const int preset : {Standard, Wide})
        if (m_nWidth == m_Presets[preset].GetWidth() && m_nHeight == m_Presets[preset].GetHeight())
            m_nSizeChoice = preset;
}

BOOL WebPageSetup::OnInitDialog()
{
    m_bFilling = true;
    m_pSize->clear();
    for (const PageSize& preset : m_Presets)
        m_pSize->addItem(preset.GetName().ToQString());
    m_pSize->addItem(LoadResString(IDS_CUSTOM).ToQString());
    m_pPage->clear();
    m_pPage->addItem(LoadResString(IDS_ALL_PAGES).ToQString(), -1);
    if (DocModel* model = m_pDocument ? m_pDocument->GetDocModel() : nullptr) {
        for (int master = 0; master < m_pDocument->GetMasterSpreadCount(); ++master)
            m_pPage->addItem(model->GetMasterPageName(master, true).ToQString(), master);
        for (int index = 0; index < m_pDocument->GetSpreadCount(); ++index) {
            Spread* spread = m_pDocument->GetSpread(index);
            if (spread && !FirstPageHasMaster(*spread))
                m_pPage->addItem(model->GetPageName(index).ToQString(), index);
        }
    }
    m_pPage->setCurrentIndex(0);
    m_nPageData = -1;
    m_bMasterOrAll = true;
    m_bFilling = false;
    ShowValues();
    return TRUE;
}

void WebPageSetup::ShowValues()
{
    m_bFilling = true;
    m_pSize->setCurrentIndex(m_nSizeChoice);
    m_pWidth->SetValue(m_nWidth);
    m_pHeight->SetValue(m_nHeight);
    for (VUIUnitEdit* edit : {m_pWidth, m_pHeight})
        edit->setProperty(kShownText, edit->text());
    m_bFilling = false;
}

void WebPageSetup::OnSizeChosen(int index)
{
    if (index < 0)
        return;
    // What was typed stays unless a preset replaces it.
    TakeSide(m_pWidth, m_nWidth);
    TakeSide(m_pHeight, m_nHeight);
    m_nSizeChoice = index;
    if (index == Standard || index == Wide) {
        m_nWidth = m_Presets[index].GetWidth();
        m_nHeight = m_Presets[index].GetHeight();
    }
    ShowValues();
}

void WebPageSetup::OnPageChosen(int index)
{
    if (index < 0 || !m_pDocument)
        return;
    m_nPageData = m_pPage->itemData(index).toInt();
    m_bMasterOrAll = index <= m_pDocument->GetMasterSpreadCount();
    Spread* spread = nullptr;
    if (m_nPageData == -1) {
        if (const DocModel* model = m_pDocument->GetDocModel()) {
            const CSize size = model->GetPageDimensions();
            m_nWidth = size.cx;
            m_nHeight = size.cy;
        }
    } else {
        spread =
            m_bMasterOrAll ? m_pDocument->GetMasterSpread(m_nPageData) : m_pDocument->GetSpread(m_nPageData);
    }
    if (spread && spread->GetPageCount() > 0) {
        const CRect page = spread->GetPageRect(0);
        m_nWidth = page.Width();
        m_nHeight = page.Height();
    }
    MatchSize();
    ShowValues();
}

void WebPageSetup::OnSideEdited()
{
    if (m_bFilling)
        return;
    m_nSizeChoice = Custom;
    m_pSize->setCurrentIndex(Custom);
}

bool WebPageSetup::TakeSide(VUIUnitEdit* edit, int& side)
{
    // A size shown rounded and left alone stays exact.
    if (edit->text() == edit->property(kShownText).toString())
        return true;
    double value = 0;
    const bool read = VUIUnitEdit::ParseValue(edit->text(), m_Display, value);
    const double minimum =
        VCUnit(kMinimumSide, m_Display.GetUnitType(), m_Display.GetFactor()).GetValue(VCUnit::DocumentUnits);
    const double maximum =
        VCUnit(kMaximumSide, m_Display.GetUnitType(), m_Display.GetFactor()).GetValue(VCUnit::DocumentUnits);
    // Half a unit of slack: a limit typed exactly comes back rounded.
    if (!read || value < minimum - 0.5 || value > maximum + 0.5)
        return false;
    side = int(std::lround(value));
    return true;
}

void WebPageSetup::OnOK()
{
    for (VUIUnitEdit* edit : {m_pWidth, m_pHeight}) {
        int& side = edit == m_pWidth ? m_nWidth : m_nHeight;
        if (!TakeSide(edit, side)) {
            CString text;
            text.Format(LoadResString(IDS_NUMBER_BETWEEN), kMinimumSide, kMaximumSide);
            MessageBoxService::ShowText(0, text, MB_OK | MB_ICONWARNING, this);
            edit->setFocus();
            edit->selectAll();
            return;
        }
    }
    EndDialog(IDOK);
}

bool WebPageSetup::Run(QWidget* parent)
{
    if (parent)
        setParent(parent, windowFlags() | Qt::Dialog);
    return DialogService::RunModal(*this) == IDOK;
}

void WebPageSetup::GetPageSize(PageSize& size) const
{
    if (m_nSizeChoice == Standard || m_nSizeChoice == Wide)
        size = m_Presets[m_nSizeChoice];
    else
        size = PageSize(LoadResString(IDS_CUSTOM), m_nWidth, m_nHeight);
}

CSize WebPageSetup::GetPageSize() const
{
    return CSize(m_nWidth, m_nHeight);
}
