/*
 * Keeps one base colour, held by the triangle control, in step with sliders, edits, a hex code, a
 * swatch and a spread preview. A change in one control is written to the triangle, and the Refresh
 * methods then read it back into the others. The signals arrive while the setter is still running,
 * so a handler stores the new value in its member before it touches the paired control, and the
 * echo stops there. The controls exist from OnInitDialog on. Populate turns the spread and
 * contrast into a scheme, hands it to the shared store and marks it modified.
 */
#include "colour/ui/ColourSchemeDesignerDlgColourTab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "colour/ui/BaseColourTransferStore.h"
#include "colour/ui/ColourPanel.h"
#include "colour/ui/ColourSchemeStore.h"
#include "colour/ui/ColourSchemeTriangleCtrl.h"
#include "colour/ui/SchemePanel.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/colour/CHSLColour.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/colour/CRGBColour.h"

namespace {

struct ComponentRow
{
    const char* label;
    UINT slider;
    UINT edit;
    int maximum;
};

// Indexed by the Component enum, so the rows must stay in its order: hue, saturation, lightness,
// red, green, blue. The last number bounds the slider and is also the limit OnComponentEdit checks
// typed values against.
constexpr ComponentRow kComponents[] = {
    {"Hue:", 26707, 24799, 360},        {"Saturation:", 26711, 24819, 100}, {"Lightness:", 26709, 24804, 100},
    {"Red:", 26710, 24812, 255},        {"Green:", 26705, 24797, 255},      {"Blue:", 26704, 24777, 255},
};

const CString kRedValue(u"LastConfigColourRed");
const CString kGreenValue(u"LastConfigColourGreen");
const CString kBlueValue(u"LastConfigColourBlue");

// Base 10 with nothing after the number; an empty text is 0.
bool ReadWhole(const QString& text, int base, long& value)
{
    // Counting an empty text as 0 lets the user clear a field and type a new number; rejecting it
    // would bring the old number back at once.
    if (text.isEmpty()) {
        value = 0;
        return true;
    }
    bool ok = false;
    // The base is the caller's: 10 for the numeric edits, 16 for the colour code. A text such as
    // "12a" fails as a whole, so callers must test the result before they use the value.
    value = text.toLong(&ok, base);
    return ok;
}

QString RRGGBB(DWORD rgb)
{
    // Each byte is padded to two digits so that the code always has six: red 255, green 128, blue
    // 0 gives "FF8000". OnBaseColourEdit ignores texts of another length.
    return QStringLiteral("%1%2%3")
        .arg(VorelGDI::GetRedOf(rgb), 2, 16, QLatin1Char('0'))
        .arg(VorelGDI::GetGreenOf(rgb), 2, 16, QLatin1Char('0'))
        .arg(VorelGDI::GetBlueOf(rgb), 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

// Creates no controls: the widget pointers stay null until OnInitDialog, so SetBaseColour and
// OnPopulate must not be called before it. The store and the transfer object are kept as plain
// pointers and must outlive their use here.
ColourSchemeDesignerDlgColourTab::ColourSchemeDesignerDlgColourTab(DornelDoc* document, ColourSchemeStore* store,
                                                                   BaseColourTransferStore* transfer)
    : CPropertyPage(IDD), m_pDocument(document), m_pStore(store), m_pTransfer(transfer),
      m_pOwnScheme(new ColourScheme())
{
    setObjectName(QStringLiteral("ColourSchemeDesignerDlgColourTab"));
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Color Spread");
}

ColourSchemeDesignerDlgColourTab::~ColourSchemeDesignerDlgColourTab()
{
    // Before initialisation m_cached still holds -1 in each place. Saving that would make
    // LoadLastColour read 255 for all three bytes, because it masks with 0xFF.
    if (IsInitialised())
        SaveLastColour();
}

VorelGDI::CColour* ColourSchemeDesignerDlgColourTab::LoadLastColour()
{
    int red = 0, green = 0, blue = 0;
    if (const VCRegistry* registry = VCAppRegistry::User()) {
        const CString section(kRegistrySection);
        // The mask keeps a stored number within a byte: 256 becomes 0 and 300 becomes 44.
        red = registry->GetInt(section, kRedValue, 0) & 0xFF;
        green = registry->GetInt(section, kGreenValue, 0) & 0xFF;
        blue = registry->GetInt(section, kBlueValue, 0) & 0xFF;
    }
    if (red == 0 && green == 0 && blue == 0)
        red = 255;
    return new VorelGDI::CRGBColour(BYTE(red), BYTE(green), BYTE(blue));
}

void ColourSchemeDesignerDlgColourTab::SaveLastColour()
{
    VCRegistry* registry = VCAppRegistry::User();
    if (!registry)
        return;
    const CString section(kRegistrySection);
    registry->Set(section, kRedValue, m_cached[Red]);
    registry->Set(section, kGreenValue, m_cached[Green]);
    registry->Set(section, kBlueValue, m_cached[Blue]);
}

// InitControls has to come first because it creates the triangle. The -1 start values in m_cached
// differ from any valid component, so the closing RefreshAll fills in every component edit, even
// those that show 0.
BOOL ColourSchemeDesignerDlgColourTab::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    InitControls();
    m_pTriangle->SetNewColour(LoadLastColour());
    m_pTriangle->update();
    RefreshAll();
    return TRUE;
}

void ColourSchemeDesignerDlgColourTab::InitControls()
{
    auto* layout = new QHBoxLayout(this);
    auto* spreadGroup = new QGroupBox(QStringLiteral("Color Spread"), this);
    auto* spreadLayout = new QVBoxLayout(spreadGroup);
    m_pTriangle = new ColourSchemeTriangleCtrl(spreadGroup);
    m_pTriangle->setObjectName(QString::number(IDC_TRIANGLE));
    m_pTriangle->SetControlId(IDC_TRIANGLE);
    m_pTriangle->setMinimumSize(160, 160);
    m_pTriangle->SetSpreadType(0);
    m_pTriangle->SetSpreadAngle(20);
    // The starting colour is set before the signal is connected. RefreshAll uses sliders and edits
    // that are created further down, so it must not run at this point.
    m_pTriangle->SetNewColour(new VorelGDI::CHSLColour(0, 1, 0.5));
    connect(m_pTriangle, &VorelUiGdi::ColourTriangleCtrl::colourNotify, this, [this](UINT, UINT code) {
        // The notification code is in the low 16 bits, so the rest is masked off before the
        // comparison.
        if ((code & 0xFFFF) == VorelUiGdi::ColourControl::kColourChangedCode)
            RefreshAll();
    });
    spreadLayout->addWidget(m_pTriangle, 1);
    m_pSpreadPanel = new SchemePanel(m_pTransfer, spreadGroup);
    m_pSpreadPanel->setObjectName(QString::number(IDC_SPREAD_PANEL));
    m_pSpreadPanel->setMinimumSize(160, 90);
    spreadLayout->addWidget(m_pSpreadPanel);
    layout->addWidget(spreadGroup, 1);

    auto* configGroup = new QGroupBox(QStringLiteral("Color Spread Configuration"), this);
    auto* grid = new QGridLayout(configGroup);
    int row = 0;
    for (int i = 0; i < ComponentCount; ++i, ++row) {
        const ComponentRow& c = kComponents[i];
        grid->addWidget(new QLabel(QString::fromLatin1(c.label), configGroup), row, 0);
        auto* slider = new QSlider(Qt::Horizontal, configGroup);
        slider->setObjectName(QString::number(c.slider));
        slider->setRange(0, c.maximum);
        auto* edit = new QLineEdit(configGroup);
        edit->setObjectName(QString::number(c.edit));
        edit->setMaximumWidth(48);
        grid->addWidget(slider, row, 1);
        grid->addWidget(edit, row, 2);
        m_sliders[std::size_t(i)] = slider;
        m_edits[std::size_t(i)] = edit;
        // Captured by value, since the handlers run long after the loop variable is gone.
        const auto component = Component(i);
        connect(edit, &QLineEdit::textChanged, this, [this, component] { OnComponentEdit(component); });
        connect(slider, &QSlider::valueChanged, this, [this, component] { OnComponentSlider(component); });
    }
    // The loop has left row at 6, so Spread takes row 6, Angle 7, Contrast 8, the base colour 9
    // and Populate 10.
    grid->addWidget(new QLabel(QStringLiteral("Spread:"), configGroup), row, 0);
    m_pSpread = new QComboBox(configGroup);
    m_pSpread->setObjectName(QString::number(IDC_SPREAD));
    for (int type = 0; type < kColourSpreadTypeCount; ++type)
        m_pSpread->addItem(QString::fromUtf16(GetSpreadTypeName(type)));
    m_pSpread->setCurrentIndex(0);
    // QComboBox emits activated for a choice by the user and not for setCurrentIndex, so selecting
    // the first entry above does not reset the angle.
    connect(m_pSpread, &QComboBox::activated, this, &ColourSchemeDesignerDlgColourTab::OnSpreadChanged);
    grid->addWidget(m_pSpread, row++, 1, 1, 2);

    // The slider and edit come in as references to pointers so that the lambda fills the members
    // themselves. It must run before the connects below, which read those members.
    const auto addSliderRow = [&](const char* label, UINT sliderId, UINT editId, int maximum, QSlider*& slider,
                                  QLineEdit*& edit) {
        grid->addWidget(new QLabel(QString::fromLatin1(label), configGroup), row, 0);
        slider = new QSlider(Qt::Horizontal, configGroup);
        slider->setObjectName(QString::number(sliderId));
        slider->setRange(0, maximum);
        edit = new QLineEdit(configGroup);
        edit->setObjectName(QString::number(editId));
        edit->setMaximumWidth(48);
        grid->addWidget(slider, row, 1);
        grid->addWidget(edit, row++, 2);
    };
    addSliderRow("Angle:", IDC_ANGLE, IDC_ANGLE_EDIT, 90, m_pAngle, m_pAngleEdit);
    addSliderRow("Contrast:", IDC_CONTRAST, IDC_CONTRAST_EDIT, 100, m_pContrast, m_pContrastEdit);
    connect(m_pAngleEdit, &QLineEdit::textChanged, this, &ColourSchemeDesignerDlgColourTab::OnAngleEdit);
    connect(m_pAngle, &QSlider::valueChanged, this, &ColourSchemeDesignerDlgColourTab::OnAngleSlider);
    connect(m_pContrastEdit, &QLineEdit::textChanged, this, &ColourSchemeDesignerDlgColourTab::OnContrastEdit);
    connect(m_pContrast, &QSlider::valueChanged, this, &ColourSchemeDesignerDlgColourTab::OnContrastSlider);

    grid->addWidget(new QLabel(QStringLiteral("Base Color:"), configGroup), row, 0);
    m_pBaseColour = new QLineEdit(configGroup);
    m_pBaseColour->setObjectName(QString::number(IDC_BASE_COLOUR));
    connect(m_pBaseColour, &QLineEdit::textChanged, this, &ColourSchemeDesignerDlgColourTab::OnBaseColourEdit);
    grid->addWidget(m_pBaseColour, row, 1);
    m_pSwatch = new ColourPanel(m_pTransfer, configGroup);
    m_pSwatch->setObjectName(QString::number(IDC_SWATCH));
    m_pSwatch->setMinimumSize(32, 20);
    grid->addWidget(m_pSwatch, row++, 2);
    auto* populate = new QPushButton(QStringLiteral("Populate"), configGroup);
    populate->setObjectName(QString::number(IDC_POPULATE));
    connect(populate, &QPushButton::clicked, this, &ColourSchemeDesignerDlgColourTab::OnPopulate);
    grid->addWidget(populate, row++, 1, 1, 2);
    layout->addWidget(configGroup, 1);

    // Each edit's change handler positions its slider.
    m_pAngleEdit->setText(QString::number(m_nSpreadAngle));
    m_pContrastEdit->setText(QString::number(m_nContrast));
}

void ColourSchemeDesignerDlgColourTab::SetEditText(QLineEdit* edit, const QString& text)
{
    // QLineEdit::setText moves the cursor to the end and clears the undo history, so a field that
    // already shows the text is left alone while the user types in it.
    if (edit->text() != text)
        edit->setText(text);
}

// The cache is written before the controls. setValue and setText call OnComponentSlider and
// OnComponentEdit at once, and both return when the value equals the cached one; in the other
// order they would write the triangle again from half-updated controls.
void ColourSchemeDesignerDlgColourTab::RefreshComponent(Component component, int value)
{
    if (m_cached[component] == value)
        return;
    m_cached[component] = value;
    m_sliders[component]->setValue(value);
    SetEditText(m_edits[component], QString::number(value));
}

void ColourSchemeDesignerDlgColourTab::RefreshHSL()
{
    RefreshComponent(Hue, m_pTriangle->GetHue());
    RefreshComponent(Saturation, m_pTriangle->GetSaturation());
    RefreshComponent(Lightness, m_pTriangle->GetLightness());
}

void ColourSchemeDesignerDlgColourTab::RefreshRGB()
{
    RefreshComponent(Red, m_pTriangle->GetRed());
    RefreshComponent(Green, m_pTriangle->GetGreen());
    RefreshComponent(Blue, m_pTriangle->GetBlue());
}

void ColourSchemeDesignerDlgColourTab::RefreshSwatch()
{
    m_pSwatch->SetColourValue(m_pTriangle->GetRGB());
    m_pSwatch->update();
}

void ColourSchemeDesignerDlgColourTab::RefreshHexCode()
{
    const CString code(RRGGBB(m_pTriangle->GetRGB()));
    // The text is compared as well as the cache, because the user may have left an unfinished code
    // in the edit while the colour stayed the same.
    if (code == m_strCachedCode && m_pBaseColour->text() == code.ToQString())
        return;
    m_strCachedCode = code;
    // This text change calls OnBaseColourEdit, which stops there because the code already matches
    // the triangle's colour.
    SetEditText(m_pBaseColour, code.ToQString());
}

void ColourSchemeDesignerDlgColourTab::RefreshSpread()
{
    m_pSpreadPanel->SetContrast(m_nContrast);
    // OnPopulate takes its colours from this panel and not from the triangle, so a change of base
    // colour, angle or spread type has to be passed on here to reach the scheme.
    m_pSpreadPanel->SetColours(m_pTriangle->GetSpreadColours());
    m_pSpreadPanel->update();
}

// Used when the triangle itself is the source of the change or is filled for the first time. The
// edit and slider handlers call just the parts they need.
void ColourSchemeDesignerDlgColourTab::RefreshAll()
{
    RefreshHSL();
    RefreshRGB();
    RefreshSwatch();
    RefreshHexCode();
    RefreshSpread();
}

// Takes a typed component, moves its slider and sets that one component on the triangle. The
// triangle's other values are then read back for the controls of the other colour model.
void ColourSchemeDesignerDlgColourTab::OnComponentEdit(Component component)
{
    if (!m_pTriangle || m_bUpdating)
        return;
    QLineEdit* edit = m_edits[component];
    long value = 0;
    const bool whole = ReadWhole(edit->text(), 10, value);
    // Ends the echo when RefreshComponent or the slider handler has written this text.
    if (whole && value == m_cached[component])
        return;
    // Typing 300 into an empty Red field is taken as 3, then 30; the third digit exceeds 255 and
    // the text returns to 30. That setText calls this method again, and the nested call ends at
    // the check above.
    if (!whole || value < 0 || value > kComponents[component].maximum) {
        // Not a value of the range: the last good one comes back.
        edit->setText(QString::number(m_cached[component]));
        return;
    }
    m_cached[component] = int(value);
    m_sliders[component]->setValue(int(value));
    switch (component) {
    case Hue:
        m_pTriangle->SetHue(int(value));
        break;
    case Saturation:
        m_pTriangle->SetSaturation(int(value));
        break;
    case Lightness:
        m_pTriangle->SetLightness(int(value));
        break;
    case Red:
        m_pTriangle->SetR(int(value));
        break;
    case Green:
        m_pTriangle->SetG(int(value));
        break;
    default:
        m_pTriangle->SetB(int(value));
        break;
    }
    m_pTriangle->update();
    // Hue, Saturation and Lightness come first in the enum, which this test relies on. The triple
    // being edited is not read back here, since a conversion could round the numbers the user has
    // just set.
    if (component <= Lightness)
        RefreshRGB();
    else
        RefreshHSL();
    RefreshSwatch();
    RefreshHexCode();
    RefreshSpread();
}

// Unlike the edit handler, this rebuilds the whole colour from the three sliders of the moved
// slider's model. The values go into m_cached before the edit is written, so that OnComponentEdit
// sees no change.
void ColourSchemeDesignerDlgColourTab::OnComponentSlider(Component component)
{
    if (!m_pTriangle || m_bUpdating || m_sliders[component]->value() == m_cached[component])
        return;
    // The group starts at index 0 for hue, saturation and lightness and at 3 for the bytes. Moving
    // Green, index 4, therefore reads sliders 3 to 5.
    const int first = component <= Lightness ? Hue : Red;
    for (int i = first; i < first + 3; ++i)
        m_cached[std::size_t(i)] = m_sliders[std::size_t(i)]->value();
    SetEditText(m_edits[component], QString::number(m_cached[component]));
    if (first == Hue) {
        // All three at once, so that a grey keeps its hue.
        VorelGDI::CHSLColour* colour =
            new VorelGDI::CHSLColour(m_cached[Hue], m_cached[Saturation] / 100.0, m_cached[Lightness] / 100.0);
        // The colour was built from hue in degrees and the other two as fractions, so a slider at
        // 50 gives 0.5. The divisor has to be 100.0, as an integer division would turn everything
        // below 100 into 0.
        m_pTriangle->SetNewColour(colour);
        RefreshRGB();
    } else {
        m_pTriangle->SetNewColour(
            new VorelGDI::CRGBColour(BYTE(m_cached[Red]), BYTE(m_cached[Green]), BYTE(m_cached[Blue])));
        RefreshHSL();
    }
    m_pTriangle->update();
    RefreshSwatch();
    RefreshHexCode();
    RefreshSpread();
}

void ColourSchemeDesignerDlgColourTab::OnAngleEdit()
{
    long value = 0;
    // With 9 in the field, typing a 5 after it gives 95, which is over 90, so the text goes back
    // to 9. The nested call made by setText then applies 9 again.
    if (!ReadWhole(m_pAngleEdit->text(), 10, value) || value < 0 || value > 90) {
        m_pAngleEdit->setText(QString::number(m_nSpreadAngle));
        return;
    }
    m_nSpreadAngle = int(value);
    // The member already holds the new angle, so OnAngleSlider returns without rewriting the text.
    // An emptied field thus counts as 0 and stays empty.
    m_pAngle->setValue(m_nSpreadAngle);
    if (!m_pTriangle)
        return;
    m_pTriangle->SetSpreadAngle(m_nSpreadAngle);
    m_pTriangle->update();
    RefreshSpread();
}

void ColourSchemeDesignerDlgColourTab::OnAngleSlider()
{
    // True when OnAngleEdit or OnSpreadChanged moved the slider, since both set the member first.
    if (m_pAngle->value() == m_nSpreadAngle)
        return;
    m_nSpreadAngle = m_pAngle->value();
    SetEditText(m_pAngleEdit, QString::number(m_nSpreadAngle));
    if (!m_pTriangle)
        return;
    m_pTriangle->SetSpreadAngle(m_nSpreadAngle);
    m_pTriangle->SetSpreadType(m_nSpreadType);
    m_pTriangle->update();
    RefreshSpread();
}

// Contrast is not a property of the triangle: it goes from m_nContrast to the spread panel, and to
// the scheme when Populate is pressed. Values outside 0 to 100 restore the last accepted one.
void ColourSchemeDesignerDlgColourTab::OnContrastEdit()
{
    long value = 0;
    if (!ReadWhole(m_pContrastEdit->text(), 10, value) || value < 0 || value > 100) {
        m_pContrastEdit->setText(QString::number(m_nContrast));
        return;
    }
    m_nContrast = int(value);
    m_pContrast->setValue(m_nContrast);
    if (m_pSpreadPanel && m_pTriangle)
        RefreshSpread();
}

void ColourSchemeDesignerDlgColourTab::OnContrastSlider()
{
    // Stops the echo from OnContrastEdit, which stores the value before it moves the slider.
    if (m_pContrast->value() == m_nContrast)
        return;
    m_nContrast = m_pContrast->value();
    SetEditText(m_pContrastEdit, QString::number(m_nContrast));
    if (m_pSpreadPanel && m_pTriangle)
        RefreshSpread();
}

void ColourSchemeDesignerDlgColourTab::OnSpreadChanged(int index)
{
    if (index < 0 || index >= kColourSpreadTypeCount)
        return;
    m_nSpreadType = index;
    // A new spread type replaces the angle the user had set with the type's own default. It is
    // stored before the slider moves so that OnAngleSlider ignores the signal.
    m_nSpreadAngle = GetSpreadTypeDefaultAngle(index);
    m_pAngle->setValue(m_nSpreadAngle);
    // A changed text runs OnAngleEdit, which refreshes the panel while the triangle still has the
    // former spread type. The type is set below and RefreshSpread runs again for that reason.
    SetEditText(m_pAngleEdit, QString::number(m_nSpreadAngle));
    m_pTriangle->SetSpreadAngle(m_nSpreadAngle);
    m_pTriangle->SetSpreadType(m_nSpreadType);
    m_pTriangle->update();
    RefreshSwatch();
    RefreshSpread();
}

void ColourSchemeDesignerDlgColourTab::OnBaseColourEdit()
{
    if (!m_pTriangle)
        return;
    const QString text = m_pBaseColour->text();
    // Only a whole code is read: a shorter text is one still being typed.
    if (text.size() != 6)
        return;
    // The text is in red, green, blue order, but the DWORD keeps red in its lowest byte, so the
    // pairs are swapped before parsing: "FF8000" becomes "0080FF", or 0x0080FF.
    const QString bbggrr = text.mid(4, 2) + text.mid(2, 2) + text.mid(0, 2);
    if (bbggrr == m_strCachedCode.ToQString())
        return;
    long value = 0;
    // Six characters that are not a hexadecimal number, such as "GG0000", are replaced by the code
    // of the triangle's present colour.
    if (!ReadWhole(bbggrr, 16, value) || value < 0 || value > 0xFFFFFF) {
        m_pBaseColour->setText(RRGGBB(m_pTriangle->GetRGB()));
        return;
    }
    // Ends the call caused by RefreshHexCode, whose text is made from this same colour.
    if (DWORD(value) == m_pTriangle->GetRGB())
        return;
    m_pTriangle->SetNewColour(new VorelGDI::CRGBColour(DWORD(value)));
    m_pTriangle->update();
    // RefreshHexCode is not called here, because it would rewrite a code typed as "ff8000" in
    // capitals and move the cursor.
    m_strCachedCode = CString(text.toUpper());
    RefreshHSL();
    RefreshRGB();
    RefreshSwatch();
    RefreshSpread();
}

void ColourSchemeDesignerDlgColourTab::SetBaseColour(DWORD rgb)
{
    // An equal colour leaves the triangle's own colour object in place; building a new one from
    // bytes could lose the hue of a grey. The mask drops the top byte, which is not part of the
    // colour.
    if (m_pTriangle->GetRGB() != rgb)
        m_pTriangle->SetNewColour(new VorelGDI::CRGBColour(rgb & 0xFFFFFF));
    m_pTriangle->update();
    RefreshHSL();
    RefreshRGB();
    RefreshHexCode();
    RefreshSwatch();
    RefreshSpread();
}

void ColourSchemeDesignerDlgColourTab::DropColour(DWORD rgb, int kind, const QPoint& screen)
{
    // The drop point is in screen coordinates, so it is converted for each widget in turn. A
    // widget not yet created counts as not hit.
    const auto under = [&](const QWidget* widget) {
        return widget && widget->rect().contains(widget->mapFromGlobal(screen));
    };
    if (under(m_pSwatch) || (under(m_pSpreadPanel) && kind != SchemePanel::kDragKind) || under(m_pTriangle))
        SetBaseColour(rgb);
}

void ColourSchemeDesignerDlgColourTab::OnPopulate()
{
    // The same scheme object is refilled at each press, so whatever holds this pointer sees its
    // colours change with the next Populate.
    FillSchemeFromSpread(m_pSpreadPanel->GetColours(), m_nContrast, *m_pOwnScheme);
    // The background picture is carried over from the scheme being edited, as the spread supplies
    // colours alone. It must be fetched before SetScheme puts the new scheme in its place.
    if (ColourScheme* edited = m_pStore->GetScheme())
        if (Kernel::CPtr<VorelGDI::DocResource> image = edited->GetPictureBackgroundInfo().GetImage())
            m_pOwnScheme->GetPictureBackgroundInfo().SetImage(image);
    m_pStore->SetScheme(m_pOwnScheme.get());
    // The flag lives in the shared store, where the scheme list's Load reads it to ask about
    // saving before it replaces this result.
    m_pStore->SetModified(true);
}
