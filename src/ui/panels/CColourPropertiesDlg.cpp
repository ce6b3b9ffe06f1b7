/*
 * Edits the colour of a fill, line or text target with sliders, edits, a spectrum and a picker.
 * Attribute reports and the document's defaults are cloned into m_fills, and the selected one is
 * loaded into m_values, which RefreshSliders turns into control positions. User changes run the
 * other way: controls to m_values, to a new fill in m_fills, then through a delayed timer to
 * ApplyCurrentColour, which notifies the frame or writes the defaults. m_bUpdating and m_bApplying
 * stop the panel from answering its own changes. Controls must exist and OnInitDialog must have
 * run before slider and edit changes count.
 */
#include "ui/panels/CColourPropertiesDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/IDornelView.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/colour/CCMYKColour.h"
#include "platform/gdi/colour/CCMYK_Mapper.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CHSLColour.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CPantoneColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/colour/CRegistrationColour.h"
#include "platform/kernel/ColourSpaces.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/MessageClock.h"
#include "platform/ui/CView.h"
#include "platform/ui/swatches/ColourHueSliderCtrl.h"
#include "platform/ui/swatches/ColourSliderCtrl.h"
#include "platform/ui/FlexiDlgButton.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "settings/SchemeColour.h"
#include "ui/CColourSwatchWndEx.h"
#include "ui/panels/ColourPickerButton.h"
#include "ui/panels/DockMenus.h"
#include "ui/panels/DockTabManager.h"
#include "ui/panels/PanelNotification.h"
#include "ui/panels/SwatchesPanelLink.h"

IMPLEMENT_DYNCREATE(CColourPropertiesDlg, DNDockDialogBase)

namespace {

using VorelGDI::CColour;
using VorelGDI::CFill;
using VorelGDI::CFillSolid;

constexpr int kMargin = 4;
constexpr int kButtonWidth = 26;
constexpr int kButtonHeight = 28;
constexpr int kEditWidth = 41;
constexpr int kSliderHeight = 14;
constexpr int kEditHeight = 18;
// Fixed, not derived from the rows: with three RGB rows the last edit ends at 114, so the spectrum
// never moves when the model changes.
constexpr int kSpectrumTop = 123;

// Images of the panel's strip.
constexpr int kImageFill = 0;
constexpr int kImageLine = 1;
constexpr int kImageText = 2;
constexpr int kImagePicker = 22;
// Replaces kImageFill on the Fill button while a single art text with a text fill is selected;
// OnSelectionAttributes puts the usual image back otherwise.
constexpr int kImageArtTextFill = 48;

// Section and key of the auto-add switch, read in the constructor and written back in the
// destructor.
const CString kSettings(u"Settings");
const CString kAutoPush(u"ColourAutoPush");

QColor ToQColor(COLORREF word)
{
    return QColor(int(word & 0xFF), int((word >> 8) & 0xFF), int((word >> 16) & 0xFF));
}

// CMYK values are held as bytes but shown as percentages. 255 gives 100, and 84 gives 32.9, shown
// as 33.
int ToPercent(int byte)
{
    return int(std::lround(byte / 2.55));
}

// The inverse of ToPercent for whole percentages: 33 gives 84.15, stored as 84, which shows as 33
// again. The other direction can lose a step, since byte 85 also shows as 33. The clamp keeps
// out-of-range input within a byte.
int ToByte(int percent)
{
    return std::clamp(int(std::lround(percent * 2.55)), 0, 255);
}

// Fractions shown as whole percentages, truncated; the tiny allowance keeps
// a value that came from a whole percentage (0.29) from losing one.
int TruncatedPercent(double fraction)
{
    return int(fraction * 100 + 1e-9);
}

// The Swatches panel keeps the same target pressed.
void PressOnSwatches(SwatchesPanelLink* swatches, int target)
{
    if (!swatches)
        return;
    // Whatever is neither fill nor line lands on text, so callers must rule out TargetNone first,
    // as SelectTarget and UpdateTargets do.
    if (target == CColourPropertiesDlg::TargetFill)
        swatches->SelectTargetFill();
    else if (target == CColourPropertiesDlg::TargetLine)
        swatches->SelectTargetLine();
    else
        swatches->SelectTargetText();
}

// The notification that applies a fill to the target.
UINT ApplyCodeOf(int target)
{
    return target == CColourPropertiesDlg::TargetFill   ? CColourPropertiesDlg::kApplyObjectFill
           : target == CColourPropertiesDlg::TargetLine ? CColourPropertiesDlg::kApplyLineColour
                                                        : CColourPropertiesDlg::kApplyTextFill;
}

// Compares the exact class, so a class derived from CFillSolid counts as not solid, as does null.
// Callers treat a null result as "no colour to edit".
const CFillSolid* AsSolid(const CFill* fill)
{
    return fill && fill->GetRuntimeClass() == RUNTIME_CLASS(CFillSolid) ? static_cast<const CFillSolid*>(fill)
                                                                          : nullptr;
}

// Colours that only take a tint: their own value cannot be edited.
bool IsTintOnly(const CColour& colour)
{
    return colour.IsKindOf(RUNTIME_CLASS(VorelGDI::CPantoneColour)) || colour.IsKindOf(RUNTIME_CLASS(SchemeColour)) ||
           colour.IsKindOf(RUNTIME_CLASS(VorelGDI::CRegistrationColour));
}

// Exact classes again: a colour that is none of these four, derived classes included, is handled
// as a tint. The result also serves as the index of the model list and of the label table in
// ShowModel.
int ModelOf(const CColour& colour)
{
    if (colour.GetRuntimeClass() == RUNTIME_CLASS(VorelGDI::CRGBColour))
        return CColourPropertiesDlg::ModelRGB;
    if (colour.GetRuntimeClass() == RUNTIME_CLASS(VorelGDI::CCMYKColour))
        return CColourPropertiesDlg::ModelCMYK;
    if (colour.GetRuntimeClass() == RUNTIME_CLASS(VorelGDI::CHSLColour))
        return CColourPropertiesDlg::ModelHSL;
    if (colour.GetRuntimeClass() == RUNTIME_CLASS(VorelGDI::CMonoColour))
        return CColourPropertiesDlg::ModelGrey;
    return CColourPropertiesDlg::ModelTint;
}

// The selection holds one of the other's objects, or is the other: the
// view's own selection emptied must still reach the panel.
bool SharesObjectWith(const Selection& selection, const Selection& other)
{
    if (&selection == &other)
        return true;
    if (selection.IsEmpty())
        return false;
    // Objects are matched by address, so two equal but separate objects do not count as shared.
    for (int i = 0; i < other.GetCount(); ++i)
        for (int j = 0; j < selection.GetCount(); ++j)
            if (other.GetAt(i) == selection.GetAt(j))
                return true;
    return false;
}

// An empty selection takes a fill (the defaults); otherwise any object
// that can.
bool CanTakeFill(const Selection& selection)
{
    if (selection.IsEmpty())
        return true;
    for (int i = 0; i < selection.GetCount(); ++i)
        if (const DrawObject* object = selection.GetAt(i); object && object->CanHaveFill())
            return true;
    return false;
}

// A registration colour gets the same text as plain tinting. OnModelChanged compares the entry
// with that text, so changing a string here changes its choice of path.
QString TintEntryFor(const CColour& colour)
{
    if (colour.IsKindOf(RUNTIME_CLASS(VorelGDI::CPantoneColour)))
        return QStringLiteral("Pantone Tint");
    if (colour.IsKindOf(RUNTIME_CLASS(SchemeColour)))
        return QStringLiteral("Scheme Tint");
    return QStringLiteral("Tinting");
}

} // namespace

// Builds the controls with empty rectangles; RepositionControls gives them their places later. The
// model list stays empty until OnInitDialog, and ShowModel and RenameTintEntry test its count for
// that reason.
CColourPropertiesDlg::CColourPropertiesDlg() : DNDockDialogBase(IDD)
{
    setObjectName(QStringLiteral("CColourPropertiesDlg"));
    for (size_t row = 0; row < m_labels.size(); ++row) {
        m_labels[row] = new QLabel(this);
        m_labels[row]->setObjectName(QString::number(IDC_LABEL_FIRST + row));
    }
    // Same order as the target numbers, because the index of this array becomes the argument of
    // SelectTarget.
    const UINT targetIds[] = {IDC_FILL, IDC_LINE, IDC_TEXT};
    for (size_t target = 0; target < m_targets.size(); ++target) {
        m_targets[target] = new VorelUiGdi::FlexiDlgButton(VorelUiGdi::FlexiDlgButton::StylePlain, this);
        m_targets[target]->Create(this, QRect(), targetIds[target]);
        // The target index is captured by value; a reference would refer to a loop variable that
        // is gone by the time of the click.
        connect(m_targets[target], &QAbstractButton::clicked, this, [this, target] { SelectTarget(int(target)); });
    }
    m_pSeparator = new VorelUiGdi::FlexiDlgButton(VorelUiGdi::FlexiDlgButton::StyleSeparator, this);
    m_pSeparator->Create(this, QRect(), IDC_SEPARATOR);
    m_pPicker = new ColourPickerButton([this] { return GetPageView(); }, this);
    m_pPicker->Create(this, QRect(), IDC_PICKER);
    connect(m_pPicker, &QAbstractButton::clicked, this, &CColourPropertiesDlg::OnPickerClicked);
    for (size_t row = 0; row < m_edits.size(); ++row) {
        m_edits[row] = new VUIUnitSpinningEdit(this);
        // The rows share one control ID, so they are told apart by their index in m_edits, not by
        // ID.
        m_edits[row]->Create(this, QRect(), IDC_EDIT);
        connect(m_edits[row], &VUIUnitSpinningEdit::valueChanged, this, &CColourPropertiesDlg::OnEditChanged);
    }
    m_pHueSlider = new VorelUiGdi::ColourHueSliderCtrl(this);
    m_pHueSlider->Create(this, QRect(), IDC_SLIDER);
    connect(m_pHueSlider, &VorelUiGdi::ColourSliderCtrl::changed, this, &CColourPropertiesDlg::OnSliderChanged);
    for (auto& slider : m_sliders) {
        slider = new VorelUiGdi::ColourSliderCtrl(this);
        slider->Create(this, QRect(), IDC_SLIDER);
        connect(slider, &VorelUiGdi::ColourSliderCtrl::changed, this, &CColourPropertiesDlg::OnSliderChanged);
    }
    m_pSpectrum = new CColourSwatchWndEx(this);
    m_pSpectrum->setObjectName(QString::number(IDC_SWATCH));
    // A chosen colour is shown and later applied, "none" goes through its own path, and a replaced
    // spectrum colour is only shown.
    connect(m_pSpectrum, &CColourSwatchWndEx::Notify, this, [this](UINT message, DWORD colour, DWORD) {
        if (message == CColourSwatchWndEx::kColourChosen)
            OnSpectrumChosen(colour);
        else if (message == CColourSwatchWndEx::kNoColourChosen)
            OnSpectrumNone();
        else if (message == CColourSwatchWndEx::kReplaced)
            OnSpectrumShown(colour);
    });
    m_pModelList = new QComboBox(this);
    m_pModelList->setObjectName(QString::number(IDC_MODEL));
    // Qt emits activated for a choice by the user, not for setCurrentIndex, so ShowModel can
    // select an entry without starting a conversion.
    connect(m_pModelList, qOverload<int>(&QComboBox::activated), this, &CColourPropertiesDlg::OnModelChanged);
    m_pBaseLabel = new QLabel(this);
    m_pBaseLabel->setObjectName(QString::number(IDC_BASE_LABEL));

    m_targets[TargetFill]->SetPressed(true);
    // With no stored value auto-add starts on; with no registry the member keeps its initial
    // value.
    if (const VCRegistry* registry = VCAppRegistry::User())
        m_bAutoPush = registry->GetBool(kSettings, kAutoPush, true);
    VorelGDI::CCMYK_Mapper::Instance().SetSemiPerm(true);
}

CColourPropertiesDlg::~CColourPropertiesDlg()
{
    // The timer's callback holds this pointer, so a pending one must be stopped before the panel
    // goes.
    KillApplyTimer();
    if (VCRegistry* registry = VCAppRegistry::User())
        registry->Set(kSettings, kAutoPush, m_bAutoPush ? 1 : 0);
}

BOOL CColourPropertiesDlg::OnInitDialog()
{
    DNDockDialogBase::OnInitDialog();
    for (VUIUnitSpinningEdit* edit : m_edits) {
        edit->SetUnitRange(0, 255, VUIUnitEdit::WholeNumber);
        edit->SetOutputRepresentation(m_bHexadecimal ? VUIUnitEdit::Hexadecimal : VUIUnitEdit::Decimal);
    }
    const int images[] = {kImageFill, kImageLine, kImageText};
    const QString tooltips[] = {QStringLiteral("Fill"), QStringLiteral("Line"), QStringLiteral("Text")};
    for (size_t target = 0; target < m_targets.size(); ++target) {
        m_targets[target]->SetVCImage(GetButtonStrip(), images[target]);
        m_targets[target]->SetTooltips(tooltips[target]);
    }
    m_pPicker->SetVCImage(GetButtonStrip(), kImagePicker);
    m_pPicker->SetTooltips(QStringLiteral("Color Picker"));
    for (VorelUiGdi::ColourSliderCtrl* slider : m_sliders)
        slider->SetRange(0, 255);
    // Each entry goes in at the top, so the list reads RGB first.
    for (const char* entry : {"Tinting", "Grayscale", "HSL", "CMYK", "RGB"})
        m_pModelList->insertItem(0, QString::fromLatin1(entry));
    // Clears the selection the insertions may have made; ShowModel below then picks the RGB entry.
    // The finished order must match the Model numbers, since indices are passed straight between
    // the two.
    m_pModelList->setCurrentIndex(-1);
    // From here on OnSliderChanged and OnEditChanged act; before this they return at once, so
    // setting ranges above cannot start an apply.
    m_bInitialised = true;
    ShowModel(ModelRGB);
    RepositionControls();
    // Starts from white until the first attribute report. SetColour takes ownership of the new
    // object.
    SetColour(new VorelGDI::CRGBColour(255, 255, 255));
    return TRUE;
}

// ---- Layout ----

int CColourPropertiesDlg::RowCount() const
{
    // Number of value rows in use. Loops over values stop here, while the layout still visits all
    // four rows to collapse the unused ones.
    switch (m_nModel) {
    case ModelRGB:
    case ModelHSL:
        return 3;
    case ModelCMYK:
        return 4;
    default:
        return 1;
    }
}

// Computes the layout from the panel size, m_nModel and m_bTintMode, so those must be set before
// the call. Unused controls shrink to an empty rectangle instead of being hidden.
void CColourPropertiesDlg::RepositionControls()
{
    const int width = this->width();
    int x = kMargin;
    for (VorelUiGdi::FlexiDlgButton* button : m_targets) {
        button->setGeometry(x, kMargin, kButtonWidth, kButtonHeight);
        x += kButtonWidth + 1;
    }
    // Running total across the top: the targets start at 4, 31 and 58, the separator at 86, the
    // picker at 91 and the list at 121. The list takes the remaining width, or none in a narrow
    // panel.
    x += 1;
    m_pSeparator->setGeometry(x, kMargin, 3, kButtonHeight);
    x += 3 + 2;
    m_pPicker->setGeometry(x, kMargin, kButtonWidth, kButtonHeight);
    x += kButtonWidth + 4;
    const int listTop = kMargin + (kButtonHeight - 20) / 2;
    m_pModelList->setGeometry(x, listTop, std::max(0, width - kMargin - x), 20);

    // Space above the first row and between rows. In RGB the rows start at 4 + 28 + 6 = 38 and
    // follow every 18 + 11 = 29 pixels, at 38, 67 and 96; CMYK is packed tighter to fit a fourth.
    const int extra = (m_nModel == ModelGrey || m_nModel == ModelTint) ? 26 : m_nModel == ModelCMYK ? 4 : 6;
    const int gap = m_nModel == ModelCMYK ? 6 : 11;
    const int rows = RowCount();
    int top = kMargin + kButtonHeight + extra;
    const int editLeft = width - kMargin - kEditWidth;
    const int labelWidth = 14;
    for (int row = 0; row < 4; ++row) {
        const bool used = row < rows;
        // The first row has two sliders, the hue slider for HSL and the plain one for the other
        // models. The one not in use is collapsed just below, or both would lie on top of each
        // other.
        QWidget* slider = (m_nModel == ModelHSL && row == 0) ? static_cast<QWidget*>(m_pHueSlider)
                                                               : static_cast<QWidget*>(m_sliders[size_t(row)]);
        if (row == 0)
            (m_nModel == ModelHSL ? static_cast<QWidget*>(m_sliders[0]) : static_cast<QWidget*>(m_pHueSlider))
                ->setGeometry(0, 0, 0, 0);
        if (!used) {
            m_labels[size_t(row)]->setGeometry(0, 0, 0, 0);
            m_edits[size_t(row)]->setGeometry(0, 0, 0, 0);
            slider->setGeometry(0, 0, 0, 0);
            continue;
        }
        m_labels[size_t(row)]->setGeometry(kMargin, top, labelWidth, kEditHeight);
        m_edits[size_t(row)]->setGeometry(editLeft, top, kEditWidth, kEditHeight);
        const int sliderLeft = kMargin + labelWidth + 2;
        slider->setGeometry(sliderLeft, top + (kEditHeight - kSliderHeight) / 2,
                            std::max(0, editLeft - 4 - sliderLeft), kSliderHeight);
        top += kEditHeight + gap;
        if (row == 0 && m_bTintMode) {
            // The name goes two pixels under the tint row: that row spans 58 to 76, top has moved
            // on to 87, and 87 - 11 + 2 puts the label at 78.
            m_pBaseLabel->setGeometry(kMargin, top - gap + 2, std::max(0, width - 2 * kMargin), 16);
            top += 16;
        }
    }
    if (!m_bTintMode)
        m_pBaseLabel->setGeometry(0, 0, 0, 0);
    m_pBaseLabel->setVisible(m_bTintMode);
    // As tall as the room below allows but no taller than it is wide. A panel 200 wide and 300
    // high gives min(176, 192) = 176; at 400 high the width limits it to 192. Very small panels
    // give 0.
    const int spectrumHeight = std::max(0, std::min(height() - 124, width - 8));
    m_pSpectrum->setGeometry(kMargin, kSpectrumTop, std::max(0, width - 2 * kMargin), spectrumHeight);
}

// Switches labels, ranges, number format, list entry and layout to the model. It leaves m_values
// alone, which still hold the old model's units, so callers load new values and then call
// RefreshSliders.
void CColourPropertiesDlg::ShowModel(int model)
{
    m_nModel = model;
    static const char* const kLabels[][4] = {
        {"R", "G", "B", ""}, {"C", "M", "Y", "K"}, {"H", "S", "L", ""}, {"I", "", "", ""}, {"T", "", "", ""}};
    for (size_t row = 0; row < 4; ++row)
        m_labels[row]->setText(QString::fromLatin1(kLabels[model][row]));
    // Gives a row's slider and edit the same limits, which OnEditChanged relies on when it passes
    // a number from one to the other.
    const auto range = [this](int row, int minimum, int maximum) {
        m_sliders[size_t(row)]->SetRange(minimum, maximum);
        m_edits[size_t(row)]->SetUnitRange(minimum, maximum, VUIUnitEdit::WholeNumber);
    };
    switch (model) {
    case ModelRGB:
        for (int row = 0; row < 3; ++row)
            range(row, 0, 255);
        break;
    case ModelCMYK:
        for (int row = 0; row < 4; ++row)
            range(row, 0, 100);
        break;
    case ModelHSL:
        // Only the edit gets the hue range here, because the row shows m_pHueSlider in place of
        // m_sliders[0].
        m_edits[0]->SetUnitRange(0, 360, VUIUnitEdit::WholeNumber);
        range(1, 0, 100);
        range(2, 0, 100);
        break;
    case ModelGrey:
        range(0, 0, 255);
        break;
    default:
        // A tint runs to both sides of the unchanged colour: negative towards black, zero the
        // colour itself, positive towards white, as the slider's three colours show.
        range(0, -100, 100);
        break;
    }
    // Hexadecimal is RGB's alone; the flag stays for the way back.
    const int representation =
        m_bHexadecimal && model == ModelRGB ? VUIUnitEdit::Hexadecimal : VUIUnitEdit::Decimal;
    for (VUIUnitSpinningEdit* edit : m_edits)
        edit->SetOutputRepresentation(representation);
    // Before OnInitDialog has filled the list there is no entry to select.
    if (m_pModelList->count() == 5) {
        const QSignalBlocker quiet(m_pModelList);
        m_pModelList->setCurrentIndex(model);
    }
    RepositionControls();
}

// The text of the last entry doubles as state: it tells which kind of tint is shown, and
// OnModelChanged reads it back.
void CColourPropertiesDlg::RenameTintEntry(const QString& text)
{
    if (m_pModelList->count() == 5 && m_pModelList->itemText(ModelTint) != text)
        m_pModelList->setItemText(ModelTint, text);
}

void CColourPropertiesDlg::RestoreModelEntries()
{
    RenameTintEntry(QStringLiteral("Tinting"));
}

void CColourPropertiesDlg::ShowTintRow()
{
    // Set before ShowModel, whose layout step reads the flag to make room for the colour's name.
    m_bTintMode = true;
    ShowModel(ModelTint);
}

void CColourPropertiesDlg::LeaveTintMode()
{
    if (!m_bTintMode)
        return;
    // Cleared before ShowModel so that the layout drops the name label. The model returned to is
    // m_nLastListModel, which choosing CMYK, HSL or grayscale from the list updates.
    m_bTintMode = false;
    RestoreModelEntries();
    ShowModel(m_nLastListModel);
}

// Covers the value rows and the hue slider only; target buttons and model list are enabled
// separately in UpdateTargets.
void CColourPropertiesDlg::SetValueControlsEnabled(bool enable)
{
    for (size_t row = 0; row < 4; ++row) {
        m_edits[row]->setEnabled(enable);
        m_sliders[row]->setEnabled(enable);
        m_labels[row]->setEnabled(enable);
    }
    m_pHueSlider->setEnabled(enable);
}

// ---- Values and colours ----

void CColourPropertiesDlg::LoadValues(const CColour& colour, int model)
{
    switch (model) {
    case ModelRGB: {
        const DWORD word = colour.GetRGB();
        m_values = {VorelGDI::GetRedOf(word), VorelGDI::GetGreenOf(word), VorelGDI::GetBlueOf(word), 0};
        break;
    }
    case ModelCMYK: {
        // The top byte goes to the first row and the lowest to the fourth. They stay bytes here;
        // RefreshSliders converts them to percentages for display.
        const DWORD kymc = colour.GetUntintedKYMC();
        m_values = {int(kymc >> 24), int((kymc >> 16) & 0xFF), int((kymc >> 8) & 0xFF), int(kymc & 0xFF)};
        break;
    }
    case ModelHSL: {
        double hue = 0, saturation = 0, lightness = 0;
        // An HSL colour gives its own numbers. Going through RGB would lose the hue of a grey,
        // where red, green and blue are equal.
        if (const auto* hsl = dynamic_cast<const VorelGDI::CHSLColour*>(&colour)) {
            hue = hsl->GetHue();
            saturation = hsl->GetSaturation();
            lightness = hsl->GetLightness();
        } else {
            Kernel::RGBToHSL(colour.GetRGB(), hue, saturation, lightness);
        }
        m_values = {int(hue), TruncatedPercent(saturation), TruncatedPercent(lightness), 0};
        break;
    }
    case ModelGrey: {
        const auto* mono = dynamic_cast<const VorelGDI::CMonoColour*>(&colour);
        m_values = {mono ? mono->GetLevel() : VorelGDI::GetGreyLevelOf(colour.GetRGB()), 0, 0, 0};
        break;
    }
    default:
        break;
    }
}

// The reverse of LoadValues, reading m_values in the units of the given model, so both must agree.
// The caller owns the result. Tint has no colour of its own and would be read as RGB.
CColour* CColourPropertiesDlg::BuildColour(int model) const
{
    switch (model) {
    case ModelCMYK:
        return new VorelGDI::CCMYKColour(VorelGDI::CCMYKColour::Pack(BYTE(m_values[0]), BYTE(m_values[1]),
                                                                     BYTE(m_values[2]), BYTE(m_values[3])));
    case ModelHSL:
        return new VorelGDI::CHSLColour(m_values[0], m_values[1] / 100.0, m_values[2] / 100.0);
    case ModelGrey:
        return new VorelGDI::CMonoColour(BYTE(m_values[0]));
    default:
        return new VorelGDI::CRGBColour(BYTE(m_values[0]), BYTE(m_values[1]), BYTE(m_values[2]));
    }
}

// Makes a colour of the model's class and lets it convert from RGB itself. The caller owns the
// result. Passing through RGB means a switch to grayscale keeps no hue to return to.
CColour* CColourPropertiesDlg::ColourOfModel(int model, DWORD rgb)
{
    CColour* colour = nullptr;
    switch (model) {
    case ModelCMYK:
        colour = new VorelGDI::CCMYKColour();
        break;
    case ModelHSL:
        colour = new VorelGDI::CHSLColour();
        break;
    case ModelGrey:
        colour = new VorelGDI::CMonoColour();
        break;
    default:
        colour = new VorelGDI::CRGBColour();
        break;
    }
    colour->SetRGB(rgb);
    return colour;
}

// Shows a colour in the value rows and deletes it; callers pass a clone or a new object. It does
// not change the target's fill, so a caller that wants both calls ShowOnTarget first.
void CColourPropertiesDlg::SetColour(CColour* given)
{
    std::unique_ptr<CColour> colour(given);
    if (!colour)
        return;
    // In tint mode the rows show the target's shade, so the given colour is ignored and the shade
    // read again. While the picker is active the colour does get through and can end tint mode.
    if (m_bTintMode && !IsPickerActive()) {
        if (GetTargetFill(m_nTarget))
            m_values[0] = GetTargetFill(m_nTarget)->GetShade();
        RefreshSliders();
        return;
    }
    const int model = ModelOf(*colour);
    if (model != ModelTint) {
        if (m_bTintMode) {
            m_bTintMode = false;
            RestoreModelEntries();
        }
        // After tint mode m_nModel is still ModelTint, so this test succeeds and ShowModel also
        // removes the name label.
        if (model != m_nModel)
            ShowModel(model);
        LoadValues(*colour, model);
    } else {
        RenameTintEntry(TintEntryFor(*colour));
        // A colour without editable values is shown through the target's fill, which has the shade
        // that the colour alone lacks.
        SyncTintFromTarget();
        return;
    }
    RefreshSliders();
}

// Pushes m_values out to the slider colours, slider positions, edits and name label. It reads the
// target's colour too, so m_fills must be up to date before the call.
void CColourPropertiesDlg::RefreshSliders()
{
    // Moving the controls would otherwise come back as user changes. The old flag is restored
    // rather than cleared, since callers may already have set it.
    const bool updating = m_bUpdating;
    m_bUpdating = true;
    // The colour with one row replaced. For (200, 100, 50) the red slider runs from (0, 100, 50)
    // to (255, 100, 50), so each slider previews what moving it would give.
    const auto rgbWith = [this](int row, int value) {
        std::array<int, 4> values = m_values;
        values[size_t(row)] = value;
        return VorelGDI::MakeColourWord(BYTE(values[0]), BYTE(values[1]), BYTE(values[2]));
    };
    const auto cmykWith = [this](int row, int byte) {
        std::array<int, 4> values = m_values;
        values[size_t(row)] = byte;
        return VorelGDI::CCMYKColour(VorelGDI::CCMYKColour::Pack(BYTE(values[0]), BYTE(values[1]), BYTE(values[2]),
                                                                 BYTE(values[3])))
            .GetRGB();
    };
    std::array<int, 4> shown = m_values;
    switch (m_nModel) {
    case ModelRGB:
        for (int row = 0; row < 3; ++row)
            m_sliders[size_t(row)]->SetColours(rgbWith(row, 0), rgbWith(row, 255));
        break;
    case ModelCMYK:
        for (int row = 0; row < 4; ++row) {
            m_sliders[size_t(row)]->SetColours(cmykWith(row, 0), cmykWith(row, 255));
            // The slider colours above need bytes, the positions need percentages, so only the
            // displayed copy is converted and m_values keep their bytes.
            shown[size_t(row)] = ToPercent(m_values[size_t(row)]);
        }
        break;
    case ModelHSL: {
        const double hue = m_values[0];
        const double s = m_values[1] / 100.0;
        // From the grey of the current lightness to the pure hue at half lightness, so the right
        // end stays colourful even when the current colour is almost black or white.
        m_sliders[1]->SetColours(Kernel::HSLToRGB(hue, 0, m_values[2] / 100.0), Kernel::HSLToRGB(hue, 1, 0.5));
        m_sliders[2]->SetColours(COLORREF(0), Kernel::HSLToRGB(hue, s, 0.5), COLORREF(0xFFFFFF));
        break;
    }
    case ModelGrey:
        m_sliders[0]->SetColours(COLORREF(0), COLORREF(0xFFFFFF));
        break;
    default: {
        // Black, the target's colour, white: the colour itself sits at tint 0. Mid grey stands in
        // when the target has no solid fill.
        const CColour* base = GetTargetColour();
        m_sliders[0]->SetColours(COLORREF(0), base ? base->GetRGB() : COLORREF(0x808080), COLORREF(0xFFFFFF));
        break;
    }
    }
    for (int row = 0; row < 4; ++row) {
        VorelUiGdi::ColourSliderCtrl* slider =
            m_nModel == ModelHSL && row == 0 ? m_pHueSlider : m_sliders[size_t(row)];
        slider->SetPos(shown[size_t(row)]);
    }
    const int rows = RowCount();
    for (int row = 0; row < rows; ++row) {
        VUIUnitSpinningEdit* edit = m_edits[size_t(row)];
        // What the user is typing stays as typed.
        if (!edit->hasFocus())
            edit->SetValue(shown[size_t(row)]);
    }
    UpdateColourNameLabel();
    m_bUpdating = updating;
}

// Shows a scheme colour's display name, otherwise the colour's own name, and a dash when it has
// none or the target is not solid.
void CColourPropertiesDlg::UpdateColourNameLabel()
{
    const CColour* colour = GetTargetColour();
    QString name = QStringLiteral("-");
    if (colour) {
        if (auto* scheme = dynamic_cast<const SchemeColour*>(colour))
            name = const_cast<SchemeColour*>(scheme)->GetDisplayName().ToQString();
        else if (!colour->GetName().IsEmpty())
            name = colour->GetName().ToQString();
    }
    const QString text = LoadResString(2030).ToQString() + QStringLiteral(": ") + name;
    if (m_pBaseLabel->text() != text)
        m_pBaseLabel->setText(text);
}

// ---- Targets ----

const CFill* CColourPropertiesDlg::GetTargetFill(int target) const
{
    // An index outside 0 to 2 gives null, so this can be asked without a check for TargetNone,
    // unlike direct indexing of m_fills.
    return target >= 0 && target < 3 ? m_fills[size_t(target)].get() : nullptr;
}

// The result points into the fill held in m_fills, so use or clone it before SetTargetFill
// replaces that fill.
const CColour* CColourPropertiesDlg::GetTargetColour() const
{
    const CFillSolid* solid = AsSolid(GetTargetFill(m_nTarget));
    return solid ? &solid->GetColour() : nullptr;
}

// Stores a clone, so the caller keeps its own fill; null empties the target. The index is not
// checked. Do not pass the fill already held for this target: reset deletes it before the colour
// bar reads it.
void CColourPropertiesDlg::SetTargetFill(int target, const CFill* fill)
{
    m_fills[size_t(target)].reset(fill ? fill->Clone() : nullptr);
    m_targets[size_t(target)]->SetColourBar(fill, CFill::GetDefaultControlRect());
}

// Replaces the fill with a solid one of this colour, so the old fill's kind and shade are not
// carried over. A target without a fill stays without one.
void CColourPropertiesDlg::ShowOnTarget(const CColour& colour)
{
    if (m_nTarget == TargetNone || !m_fills[size_t(m_nTarget)])
        return;
    CFillSolid solid(colour);
    SetTargetFill(m_nTarget, &solid);
}

// Changes only the shade, on a clone, so the colour and kind of fill survive. The clone also keeps
// the source alive while SetTargetFill swaps the stored fill.
void CColourPropertiesDlg::SetTargetShade(int shade)
{
    if (m_nTarget == TargetNone || !m_fills[size_t(m_nTarget)])
        return;
    std::unique_ptr<CFill> fill(m_fills[size_t(m_nTarget)]->Clone());
    fill->SetShade(std::clamp(shade, CFill::MinShade, CFill::MaxShade));
    SetTargetFill(m_nTarget, fill.get());
}

// Decides from the target's fill what the rows show. An RGB fill with shade 0 gets its own model,
// the same fill with shade 40 gets the tint row at 40, and a fill that is not solid, or none,
// disables the rows.
void CColourPropertiesDlg::SyncTintFromTarget()
{
    const CFill* fill = GetTargetFill(m_nTarget);
    const CFillSolid* solid = AsSolid(fill);
    if (solid) {
        const CColour& colour = solid->GetColour();
        if (solid->GetShade() == 0 && !IsTintOnly(colour)) {
            // Tint mode must end first: SetColour would otherwise only read the shade again and
            // never load the colour.
            LeaveTintMode();
            SetValueControlsEnabled(true);
            SetColour(colour.Clone());
            return;
        }
        if (IsTintOnly(colour))
            RenameTintEntry(TintEntryFor(colour));
        if (!m_bTintMode)
            ShowTintRow();
        SetValueControlsEnabled(true);
        m_values[0] = solid->GetShade();
    } else {
        SetValueControlsEnabled(false);
    }
    RefreshSliders();
}

// Runs on a click on a target button and passes the choice on to the Swatches panel and the view.
// The choice stays even if the target has no fill; SyncTintFromTarget then disables the rows.
void CColourPropertiesDlg::SelectTarget(int target)
{
    if (target < TargetFill || target > TargetText)
        return;
    SwatchesPanelLink* swatches = FindSwatches();
    if (swatches)
        swatches->MarkDirty();
    m_nTarget = target;
    for (int i = 0; i < 3; ++i)
        m_targets[size_t(i)]->SetPressed(i == target);
    SyncTintFromTarget();
    PressOnSwatches(swatches, target);
    if (IDornelView* view = GetPageView()) {
        static constexpr int kViewTargets[] = {0, 2, 1};
        if (view->GetColourTarget() != kViewTargets[target])
            view->SetColourTarget(kViewTargets[target]);
    }
}

// Picks a usable target after m_fills has changed, then brings the buttons, the Swatches panel and
// the value rows into line. OnSelectionAttributes calls it with m_bUpdating set.
void CColourPropertiesDlg::UpdateTargets(int viewTarget)
{
    SwatchesPanelLink* swatches = FindSwatches();
    const CRect bounds = CFill::GetDefaultControlRect();
    for (int i = 0; i < 3; ++i)
        m_targets[size_t(i)]->setEnabled(m_fills[size_t(i)] != nullptr);
    if (swatches)
        swatches->SetTargetBars(m_fills[0].get(), m_fills[1].get(), m_fills[2].get(), bounds);
    const bool anyFill = m_fills[0] || m_fills[1] || m_fills[2];
    m_pModelList->setEnabled(anyFill);
    int target = m_nTarget;
    // The view's target counts only for a real selection; with the defaults shown, the panel keeps
    // its own choice.
    if (!m_bDefaultsMode)
        target = viewTarget == 2 ? TargetLine : viewTarget == 1 ? TargetText : TargetFill;
    // Falls back to the first target that has a fill. If the view asks for the line (2) but only
    // text has a fill, this step tries Fill and the next, finding no line either, ends at Text.
    if (target < 0 || !m_fills[size_t(target)])
        target = anyFill ? TargetFill : TargetNone;
    if (target != TargetNone && !m_fills[size_t(target)])
        target = m_fills[1] ? TargetLine : TargetText;
    m_nTarget = target;
    for (int i = 0; i < 3; ++i)
        m_targets[size_t(i)]->SetPressed(i == target);
    // Nothing can be coloured, so stop here: PressOnSwatches would take TargetNone for text, and
    // m_fills must not be indexed with it.
    if (target == TargetNone) {
        SetValueControlsEnabled(false);
        return;
    }
    PressOnSwatches(swatches, target);
    const CFill* fill = m_fills[size_t(target)].get();
    const CFillSolid* solid = AsSolid(fill);
    if (swatches) {
        if (m_bAutoPush && solid)
            swatches->AddColourToPalette(solid->GetColour());
        swatches->SelectFill(fill);
        // Only a differing shade is sent, which spares the Swatches panel a change that is none.
        if (fill && fill->GetShade() != swatches->GetShade())
            swatches->SetShade(fill->GetShade());
    }
    SyncTintFromTarget();
    SetValueControlsEnabled(solid != nullptr);
}

// Receives the fills of the selection. Any fill, or nothingColourable, means a real selection; all
// null without that flag means nothing is selected, and the document's default fills are edited
// instead.
void CColourPropertiesDlg::OnSelectionAttributes(const CFill* brush, const CFill* line, const CFill* text,
                                                 bool singleArtText, int colourTarget, bool nothingColourable)
{
    // Reports that arrive while the panel updates itself, or while it applies a tint, are dropped,
    // so they cannot reset the row the user is moving.
    if (m_bUpdating || m_bApplying || !GetPageView())
        return;
    m_bSingleArtText = singleArtText;
    SwatchesPanelLink* swatches = FindSwatches();
    if (brush || line || text || nothingColourable) {
        m_bDefaultsMode = false;
        m_bHasTextFill = text != nullptr;
        const int image = text && singleArtText ? kImageArtTextFill : kImageFill;
        m_targets[TargetFill]->SetVCImage(GetButtonStrip(), image);
        if (swatches)
            swatches->SetFillButtonImage(image);
        // A null fill clears its target, so its button gets disabled. With nothingColourable all
        // three may be cleared, and UpdateTargets ends with TargetNone.
        SetTargetFill(TargetFill, brush);
        SetTargetFill(TargetLine, line);
        SetTargetFill(TargetText, text);
    } else {
        m_bDefaultsMode = true;
        if (swatches)
            swatches->EnableCategoryButtons(true);
        DornelDoc* document = GetDocument();
        VCAttributesMgr* attributes = document ? document->GetAttributesMgr() : nullptr;
        const CFill* defaultBrush = nullptr;
        const CFill* defaultPen = nullptr;
        // Both defaults are needed; without a document or either of them the fills shown before
        // stay as they are.
        if (!attributes || !attributes->GetConst(CString(u"DefaultBrushFill"), defaultBrush) ||
            !attributes->GetConst(CString(u"DefaultPenFill"), defaultPen))
            return;
        m_targets[TargetFill]->SetVCImage(GetButtonStrip(), kImageFill);
        SetTargetFill(TargetFill, defaultBrush);
        SetTargetFill(TargetLine, defaultPen);
        // Text has no default fill here, which is why applying in defaults mode skips the text
        // target.
        SetTargetFill(TargetText, nullptr);
    }
    const bool updating = m_bUpdating;
    m_bUpdating = true;
    UpdateTargets(colourTarget);
    m_bUpdating = updating;
}

// ---- Changes ----

void CColourPropertiesDlg::OnSliderChanged()
{
    if (m_bUpdating || !m_bInitialised)
        return;
    // Gives the keyboard back to the view after a slider move. This comes before RefreshSliders,
    // which skips an edit that still has the focus.
    if (m_bFocusToView)
        if (auto* view = dynamic_cast<QWidget*>(GetView()))
            view->setFocus();
    if (m_bTintMode) {
        m_values[0] = m_sliders[0]->GetPos();
        SetTargetShade(m_values[0]);
    } else {
        // All rows in use are read, not just the moved one, since the signal does not say which
        // slider it was.
        for (int row = 0; row < RowCount(); ++row) {
            const VorelUiGdi::ColourSliderCtrl* slider =
                m_nModel == ModelHSL && row == 0 ? m_pHueSlider : m_sliders[size_t(row)];
            m_values[size_t(row)] = m_nModel == ModelCMYK ? ToByte(slider->GetPos()) : slider->GetPos();
        }
        const std::unique_ptr<CColour> colour(BuildColour(m_nModel));
        ShowOnTarget(*colour);
    }
    RefreshSliders();
    // Each move restarts the delay, so a drag is applied once it pauses instead of at each step.
    StartApplyTimer();
}

// Takes the numbers typed and moves the sliders to match, then lets OnSliderChanged do the rest.
// The sliders must be moved first because OnSliderChanged reads from them and not from the edits.
void CColourPropertiesDlg::OnEditChanged()
{
    if (m_bUpdating || !m_bInitialised)
        return;
    const bool updating = m_bUpdating;
    // Keeps the slider moves below from each calling OnSliderChanged while the other rows are only
    // partly copied.
    m_bUpdating = true;
    for (int row = 0; row < RowCount(); ++row) {
        double value = 0;
        // An edit without a readable number leaves its row at the slider's present value.
        if (!m_edits[size_t(row)]->GetValue(value))
            continue;
        const int number = int(std::lround(value));
        m_values[size_t(row)] = m_nModel == ModelCMYK ? ToByte(number) : number;
        VorelUiGdi::ColourSliderCtrl* slider =
            m_nModel == ModelHSL && row == 0 ? m_pHueSlider : m_sliders[size_t(row)];
        slider->SetPos(number);
    }
    m_bUpdating = updating;
    // Off for this one call, so that typing does not lose the focus to the view after the first
    // digit.
    m_bFocusToView = false;
    OnSliderChanged();
    m_bFocusToView = true;
}

// Converts the present colour to the chosen model by way of RGB: pure red (255, 0, 0) becomes hue
// 0, saturation 100, lightness 50. The tint entry instead shows the tint row and applies nothing
// until its value changes.
void CColourPropertiesDlg::OnModelChanged(int index)
{
    if (index < 0 || index > ModelTint)
        return;
    // Already on plain tinting, so nothing changes. With a Pantone or scheme name in the entry the
    // code goes on and starts the tint afresh at 0.
    if (m_bTintMode && index == ModelTint && m_pModelList->itemText(ModelTint) == QStringLiteral("Tinting")) {
        RefreshSliders();
        return;
    }
    if (index == ModelCMYK || index == ModelHSL || index == ModelGrey)
        m_nLastListModel = index;
    std::unique_ptr<CColour> colour;
    if (m_bTintMode) {
        m_bTintMode = false;
        const CColour* base = GetTargetColour();
        // In tint mode m_values holds a shade, not a colour, so the colour comes from the target's
        // fill, or is white if that is not solid.
        colour.reset(base ? ColourOfModel(ModelRGB, base->GetRGB()) : new VorelGDI::CRGBColour(255, 255, 255));
        RestoreModelEntries();
    }
    if (index == ModelTint) {
        m_values[0] = 0;
        ShowTintRow();
        // Disables all rows and then enables the first again, the only one a tint uses.
        SetValueControlsEnabled(false);
        m_edits[0]->setEnabled(true);
        m_sliders[0]->setEnabled(true);
        RefreshSliders();
        return;
    }
    // Must come before ShowModel and LoadValues, while m_values and m_nModel still belong to the
    // old model.
    if (!colour)
        colour.reset(BuildColour(m_nModel));
    const std::unique_ptr<CColour> converted(ColourOfModel(index, colour->GetRGB()));
    ShowOnTarget(*converted);
    ShowModel(index);
    LoadValues(*converted, index);
    RefreshSliders();
    RepositionControls();
    StartApplyTimer();
}

// A pick in the spectrum replaces the colour, so tint mode ends. The colour is made in the current
// model, shown on the target and in the rows, and applied after the delay.
void CColourPropertiesDlg::OnSpectrumChosen(COLORREF rgb)
{
    if (m_pModelList->currentIndex() < 0 || m_bTintMode)
        LeaveTintMode();
    const std::unique_ptr<CColour> colour(ColourOfModel(m_nModel == ModelTint ? ModelRGB : m_nModel, rgb));
    ShowOnTarget(*colour);
    SetColour(colour->Clone());
    StartApplyTimer();
}

// Follows the spectrum's colour without starting the timer, so the document is not changed. An
// active tint is left alone, because this is not a choice by the user.
void CColourPropertiesDlg::OnSpectrumShown(COLORREF rgb)
{
    if (m_bTintMode && m_pModelList->currentIndex() >= 0)
        return;
    if (m_pModelList->currentIndex() < 0)
        LeaveTintMode();
    const std::unique_ptr<CColour> colour(ColourOfModel(m_nModel == ModelTint ? ModelRGB : m_nModel, rgb));
    ShowOnTarget(*colour);
    SetColour(colour->Clone());
}

void CColourPropertiesDlg::OnSpectrumNone()
{
    if (m_nTarget == TargetNone)
        return;
    SwatchesPanelLink* swatches = FindSwatches();
    // For a real selection "none" is sent at once, without the timer. The target button is not
    // changed here.
    if (!m_bDefaultsMode) {
        VorelGDI::CFillNone none;
        SendToFrame(ApplyCodeOf(m_nTarget), &none);
        return;
    }
    DornelDoc* document = GetDocument();
    VCAttributesMgr* attributes = document ? document->GetAttributesMgr() : nullptr;
    if (!attributes || m_nTarget == TargetText)
        return;
    VorelGDI::CFillNone none;
    if (m_nTarget == TargetFill) {
        attributes->Set(CString(u"DefaultBrushFill"), &none);
    } else {
        VorelGDI::CLineStyleNone noLine;
        // For the line, "none" is a line style and not a pen fill, so it goes to a different
        // attribute than the colours ApplyCurrentColour stores.
        attributes->Set(CString(u"DefaultLineStyle"), &noLine);
    }
    SetTargetFill(m_nTarget, &none);
    if (swatches) {
        swatches->ShowTargetFill(&none);
        swatches->SelectFill(&none);
    }
    // No colour is left to edit until one is chosen from the spectrum or another target is shown.
    SetValueControlsEnabled(false);
}

// Stopping the old timer first leaves at most one pending. The callback stops its own timer before
// applying, so it runs once and m_nTimer is 0 again.
void CColourPropertiesDlg::StartApplyTimer()
{
    KillApplyTimer();
    m_nTimer = MessageClock::Get().StartTimer(kApplyDelay, [this] {
        KillApplyTimer();
        ApplyCurrentColour();
    });
}

void CColourPropertiesDlg::KillApplyTimer()
{
    if (m_nTimer)
        MessageClock::Get().KillTimer(m_nTimer);
    m_nTimer = 0;
}

// Sends the target's fill on: to the frame for a selection, or to the document's attributes in
// defaults mode. The timer and hint 53 lead here.
void CColourPropertiesDlg::ApplyCurrentColour()
{
    if (m_nTarget == TargetNone || !m_fills[size_t(m_nTarget)])
        return;
    // Set only for tints: the answering attribute report is then ignored and the tint row stays as
    // it is. Other colours let the report through.
    m_bApplying = m_bTintMode;
    // Applying can bring a new attribute report that replaces the fill in m_fills, so the work is
    // done on a clone that lives to the end of the method.
    const std::unique_ptr<CFill> clone(m_fills[size_t(m_nTarget)]->Clone());
    SwatchesPanelLink* swatches = FindSwatches();
    const CFillSolid* solid = AsSolid(clone.get());
    if (m_bAutoPush && swatches && solid)
        swatches->AddColourToPalette(solid->GetColour());
    if (m_bTintMode && swatches) {
        // The Swatches panel's shade follows the tint; the flag keeps an answer to that change
        // from being taken as a new report.
        const bool updating = m_bUpdating;
        m_bUpdating = true;
        swatches->SetShade(m_values[0]);
        m_bUpdating = updating;
    }
    if (!m_bDefaultsMode) {
        if (swatches)
            swatches->ShowTargetFill(clone.get());
        SendToFrame(ApplyCodeOf(m_nTarget), clone.get());
    } else if (m_nTarget != TargetText) {
        DornelDoc* document = GetDocument();
        if (VCAttributesMgr* attributes = document ? document->GetAttributesMgr() : nullptr)
            attributes->Set(CString(m_nTarget == TargetFill ? u"DefaultBrushFill" : u"DefaultPenFill"), clone.get());
        if (swatches)
            swatches->ShowTargetFill(clone.get());
    }
    m_bApplying = false;
}

// ---- The frame, the view and the Swatches panel ----

void CColourPropertiesDlg::SendToFrame(UINT code, void* object)
{
    DockTabManager* manager = GetTabManager();
    CCmdTarget* route = manager ? manager->GetCommandTarget() : nullptr;
    if (!route)
        return;
    PanelNotification record{IDD, code, object};
    CmdNotifyInfo info;
    info.m_pData = &record;
    route->OnCmdMsg(IDD, int(code), &info);
}

void CColourPropertiesDlg::AskForAttributes()
{
    // The cast to the interface must come before the conversion to void pointer: a base class can
    // lie at another address than the object, and the receiver can only cast back to the type that
    // went in.
    SendToFrame(kAskAttributes, static_cast<ISelectionAttributesPanel*>(this));
}

// Null when there is no view or the view is of another kind; OnSelectionAttributes then ignores
// reports.
IDornelView* CColourPropertiesDlg::GetPageView()
{
    return dynamic_cast<IDornelView*>(GetView());
}

bool CColourPropertiesDlg::IsPickerActive() const
{
    return m_pPicker->IsPickerCurrent();
}

void CColourPropertiesDlg::OnPickerClicked()
{
    // The picker stays on as the view's tool until a colour is picked.
    if (m_pPicker->MakePickerCurrent())
        m_pPicker->SetPressed(true);
}

void CColourPropertiesDlg::DoUpdateCmdUI(bool)
{
    // The view's tool can change without a click here, so the button follows the actual state on
    // each update.
    m_pPicker->SetPressed(IsPickerActive());
}

// Looked up for each use instead of being kept, so the pointer cannot outlive the panel. Null is a
// normal result and callers go on without it.
SwatchesPanelLink* CColourPropertiesDlg::FindSwatches()
{
    DockTabManager* manager = GetTabManager();
    return manager ? dynamic_cast<SwatchesPanelLink*>(manager->FindPanelByCommand(kSwatchesCommand)) : nullptr;
}

void CColourPropertiesDlg::OnPaneShown()
{
    // Enable first, ask second: the answer disables what the selection cannot use, and the reverse
    // order would undo that.
    EnableAllChildren(true);
    AskForAttributes();
}

void CColourPropertiesDlg::showEvent(QShowEvent* event)
{
    DNDockDialogBase::showEvent(event);
    EnableAllChildren(true);
    // Hints and view changes are not followed by a request while the tab is hidden, so it catches
    // up when shown.
    AskForAttributes();
}

void CColourPropertiesDlg::hideEvent(QHideEvent* event)
{
    DNDockDialogBase::hideEvent(event);
    EnableAllChildren(false);
}

void CColourPropertiesDlg::OnViewActivate(CView* view)
{
    DNDockDialogBase::OnViewActivate(view);
    if (isVisible())
        AskForAttributes();
}

// Responds to the view's hints. Selection hints that concern other objects are ignored, 21 only
// repaints the target buttons, and 52 and 53 carry a colour. The rest that get past the switch ask
// for attributes again.
void CColourPropertiesDlg::OnHint(int hint, CObject* object)
{
    IDornelView* view = GetPageView();
    Selection* current = view ? view->GetSelection() : nullptr;
    auto* hinted = dynamic_cast<Selection*>(object);
    switch (hint) {
    case 3:
        if (hinted && current && !SharesObjectWith(*current, *hinted))
            return;
        if (!current || CanTakeFill(*current)) {
            EnableAllChildren(true);
        } else {
            // Still asked, so that a lone object without a fill replaces
            // what the tab showed before: after an empty selection it would
            // go on showing, and offering, the document's defaults.
            if (!IsPickerActive() && isVisible())
                AskForAttributes();
            // Must follow the request, because the answer can enable the rows and buttons again.
            EnableAllChildren(false);
            return;
        }
        break;
    case 7:
    case 16:
        // For these hints the selections must belong to the same document as well as share an
        // object.
        if (hinted && current &&
            (hinted->GetDocument() != current->GetDocument() || !SharesObjectWith(*current, *hinted)))
            return;
        break;
    case 21:
        for (VorelUiGdi::FlexiDlgButton* button : m_targets)
            button->update();
        return;
    case 52:
    case 53: {
        auto* colour = dynamic_cast<CColour*>(object);
        if (!colour)
            return;
        // Both hints show the colour on the target and in the rows. With 52 it stays a preview; 53
        // applies it at once, without the timer, and releases the picker button.
        ShowOnTarget(*colour);
        SetColour(colour->Clone());
        if (hint == 53) {
            ApplyCurrentColour();
            m_pPicker->SetPressed(false);
            if (SwatchesPanelLink* swatches = FindSwatches())
                swatches->MarkDirty();
        }
        return;
    }
    default:
        return;
    }
    // While the picker is active a fresh report would overwrite the colour it is previewing.
    if (!IsPickerActive() && isVisible())
        AskForAttributes();
}

QMenu* CColourPropertiesDlg::GetTabMenu()
{
    return DockMenus::NamedMenu(CString(u"DornelDockTabColour"));
}

// Returns true for the commands handled here and false for others, so the caller can pass those
// on. OnUpdatePanelCommand uses the same IDs and must be kept in step.
bool CColourPropertiesDlg::OnPanelCommand(UINT id)
{
    switch (id) {
    case ID_ADD_TO_PALETTE: {
        SwatchesPanelLink* swatches = FindSwatches();
        const CColour* colour = GetTargetColour();
        if (swatches && colour) {
            swatches->AddColourToPalette(*colour);
            swatches->MarkDirty();
        }
        return true;
    }
    case ID_AUTO_ADD:
        // Takes effect with the next colour applied or shown; the registry is written only in the
        // destructor.
        m_bAutoPush = !m_bAutoPush;
        return true;
    case ID_HEXADECIMAL:
        m_bHexadecimal = !m_bHexadecimal;
        // The flag is remembered in any model but formats the edits only in RGB, where 255 reads
        // FF. ShowModel applies the same rule when the model changes.
        for (VUIUnitSpinningEdit* edit : m_edits)
            edit->SetOutputRepresentation(m_bHexadecimal && m_nModel == ModelRGB ? VUIUnitEdit::Hexadecimal
                                                                                 : VUIUnitEdit::Decimal);
        return true;
    default:
        return false;
    }
}

bool CColourPropertiesDlg::OnUpdatePanelCommand(UINT id, CCmdUI* ui)
{
    switch (id) {
    case ID_ADD_TO_PALETTE:
        // Needs both a solid fill on the target and a Swatches panel, the same two things
        // OnPanelCommand tests before adding.
        ui->Enable(GetTargetColour() != nullptr && FindSwatches() != nullptr);
        return true;
    case ID_AUTO_ADD:
        ui->Enable(TRUE);
        ui->SetCheck(m_bAutoPush ? 1 : 0);
        return true;
    case ID_HEXADECIMAL:
        // The check mark keeps showing the remembered setting in other models, where the command
        // is greyed.
        ui->Enable(m_nModel == ModelRGB);
        ui->SetCheck(m_bHexadecimal ? 1 : 0);
        return true;
    default:
        return false;
    }
}
