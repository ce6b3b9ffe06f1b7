/*
 * Builds the page's controls and keeps them in step with the sheet's new colour, which is the
 * state they all show. Input arrives from the picking control, the component edits, the
 * hexadecimal pairs or the code edit; each handler works out a colour, hands it to the sheet and
 * then refreshes the other controls. Three component sets share one group of edits, and m_model
 * says which of them is in charge. Writing to an edit fires the same signal as typing, so handlers
 * return while m_bUpdating is set, and before m_bInitialised is. OnSetActive brings the page back
 * in line with the sheet when it is shown.
 */
#include "colour/ui/ColourPickerDlg.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "colour/ui/ColourComponentSpin.h"
#include "colour/ui/ColourManager.h"
#include "colour/ui/ColourPickerCMYK.h"
#include "colour/ui/ColourPickerHSL.h"
#include "colour/ui/ColourPickerHexadecimal.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CCMYKColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CHSLColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/FillTableHint.h"
#include "ui/controls/ColourBox.h"
#include "ui/controls/DNColourCtrl.h"

namespace {

enum : UINT
{
    IDS_CMYK = 1749,
    IDS_RGB = 1750,
    IDS_HSL = 1751,
    IDS_R = 1785,
    IDS_G = 1784,
    IDS_B = 1783,
    IDS_RGB_DECIMAL = 26856,
    IDS_RGB_HEX = 26857,
};

QString Text(UINT id)
{
    return LoadResString(id).ToQString();
}

// The first palette colour of the value, or null.
const VorelGDI::CColour* PaletteColourOfRGB(DornelDoc* document, DWORD rgb)
{
    // Without a document the palette stays null, the loop condition fails at once and the answer
    // is null.
    DocFillTableSolid* palette = document ? document->GetColourTable() : nullptr;
    for (int i = 0; palette && i < palette->GetCount(); ++i) {
        // Entries that are not solid fills have no single colour to compare and are passed over.
        const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(palette->GetFill(i));
        if (solid && solid->GetColour().GetRGB() == rgb)
            return &solid->GetColour();
    }
    return nullptr;
}

// Matches on the whole colour through FindColour, where PaletteColourOfRGB compares just the RGB
// value. The cast is unchecked, so it relies on a found index always naming a solid fill. The
// result points to the fill's own colour and is not a copy.
const VorelGDI::CColour* PaletteColourOfValue(DornelDoc* document, const VorelGDI::CColour& colour)
{
    DocFillTableSolid* palette = document ? document->GetColourTable() : nullptr;
    const int index = palette ? palette->FindColour(colour, false) : -1;
    if (index < 0)
        return nullptr;
    return &static_cast<const VorelGDI::CFillSolid*>(palette->GetFill(index))->GetColour();
}

// Makes a colour of the class that belongs to the model, so that ModelOf on the result leads back
// to the same model. RGB leaves the switch for the common return at the end. The caller owns the
// result.
std::unique_ptr<VorelGDI::CColour> ColourOfModel(ColourPickerDlg::Model model, DWORD rgb)
{
    switch (model) {
    case ColourPickerDlg::Model::HSL: {
        auto hsl = std::make_unique<VorelGDI::CHSLColour>();
        hsl->SetRGB(rgb);
        return hsl;
    }
    case ColourPickerDlg::Model::CMYK: {
        auto cmyk = std::make_unique<VorelGDI::CCMYKColour>();
        cmyk->SetRGB(rgb);
        return cmyk;
    }
    case ColourPickerDlg::Model::RGB:
        break;
    }
    return std::make_unique<VorelGDI::CRGBColour>(rgb);
}

QLineEdit* NewEdit(QWidget* parent, UINT id, int width)
{
    auto* edit = new QLineEdit(parent);
    // The control's number in decimal is its object name, so IDC_CODE becomes "25649" and can be
    // looked up with findChild.
    edit->setObjectName(QString::number(id));
    edit->setFixedWidth(width);
    return edit;
}

QLabel* NewLabel(QWidget* parent, UINT id)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::number(id));
    return label;
}

} // namespace

ColourPickerDlg::ColourPickerDlg(ColourManager* sheet, DornelDoc* document)
    : CPropertyPage(IDD), m_pSheet(sheet), m_pDocument(document)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Models");
    m_models[0] = std::make_unique<ColourPickerHexadecimal>();
    m_models[1] = std::make_unique<ColourPickerHSL>();
    m_models[2] = std::make_unique<ColourPickerCMYK>();
    m_model = ModelOf(m_pSheet->GetOldColour());
}

ColourPickerDlg::~ColourPickerDlg() = default;

// Goes by the class of the resolved colour, not by its value: the same red opens as HSL, CMYK or
// RGB depending on how it is stored. A class that is neither HSL nor CMYK counts as RGB.
ColourPickerDlg::Model ColourPickerDlg::ModelOf(const VorelGDI::CColour& colour)
{
    const VorelGDI::CColour& judged = ColourComponentSet::Resolve(colour);
    if (dynamic_cast<const VorelGDI::CHSLColour*>(&judged))
        return Model::HSL;
    if (dynamic_cast<const VorelGDI::CCMYKColour*>(&judged))
        return Model::CMYK;
    return Model::RGB;
}

ColourComponentSet& ColourPickerDlg::CurrentSet() const
{
    // The enum value is the array index, so the order of Model, of m_models and of the entries in
    // the model list must change together.
    return *m_models[static_cast<int>(m_model)];
}

// Creates the controls, then fills them. The edits are connected as they are made, so the later
// setText calls already reach the handlers; m_bInitialised stays false until the end to keep those
// calls from changing the sheet's colour.
BOOL ColourPickerDlg::OnInitDialog()
{
    auto* layout = new QHBoxLayout(this);
    m_pPicker = new DNColourCtrl(this);
    m_pPicker->setObjectName(QString::number(IDC_PICKER));
    m_pPicker->setMinimumSize(200, 170);
    layout->addWidget(m_pPicker, 1);
    connect(m_pPicker, &DNColourCtrl::Picked, this, [this](DWORD rgb, double, double, double) { OnPicked(rgb); });

    auto* right = new QVBoxLayout;
    layout->addLayout(right);
    m_pOldNew = new ColourBox(this);
    m_pOldNew->setObjectName(QString::number(IDC_OLD_NEW));
    m_pOldNew->setFixedSize(60, 40);
    right->addWidget(m_pOldNew);
    m_pModels = new QComboBox(this);
    m_pModels->setObjectName(QString::number(IDC_MODEL));
    right->addWidget(m_pModels);

    auto* grid = new QGridLayout;
    right->addLayout(grid);
    m_pDecimalCaption = new QLabel(Text(IDS_RGB_DECIMAL), this);
    m_pDecimalCaption->setObjectName(QString::number(IDC_DECIMAL_CAPTION));
    m_pHexCaption = new QLabel(Text(IDS_RGB_HEX), this);
    m_pHexCaption->setObjectName(QString::number(IDC_HEX_CAPTION));
    grid->addWidget(m_pDecimalCaption, 0, 1, 1, 2);
    grid->addWidget(m_pHexCaption, 0, 4, 1, 2);
    const UINT hexTexts[] = {IDC_RED_HEX_TEXT, IDC_GREEN_HEX_TEXT, IDC_BLUE_HEX_TEXT, IDC_CODE_TEXT};
    // Grid row 0 holds the captions, so component row 0 sits in grid row 1. The fourth row has no
    // hexadecimal pair; the code edit takes that place in columns 4 and 5.
    for (int row = 0; row < 4; ++row) {
        m_controls.rowLabels[row] = NewLabel(this, kRowLabels[row]);
        m_controls.values[row] = NewEdit(this, kValueEdits[row], 44);
        auto* spin = new ColourComponentSpin(this);
        spin->setObjectName(QString::number(kSpins[row]));
        spin->SetBuddy(m_controls.values[row]);
        m_controls.spins[row] = spin;
        m_controls.rightLabels[row] = NewLabel(this, kRightLabels[row]);
        m_controls.hexTexts[row] = NewLabel(this, hexTexts[row]);
        grid->addWidget(m_controls.rowLabels[row], row + 1, 0);
        grid->addWidget(m_controls.values[row], row + 1, 1);
        grid->addWidget(spin, row + 1, 2);
        grid->addWidget(m_controls.rightLabels[row], row + 1, 3);
        grid->addWidget(m_controls.hexTexts[row], row + 1, 6);
        connect(m_controls.values[row], &QLineEdit::textChanged, this, [this] { OnValueChanged(); });
    }
    for (int pair = 0; pair < 3; ++pair) {
        m_controls.hexPairs[pair] = NewEdit(this, kHexPairs[pair], 36);
        auto* spin = new ColourComponentSpin(this);
        spin->setObjectName(QString::number(kHexSpins[pair]));
        spin->SetBuddy(m_controls.hexPairs[pair]);
        m_controls.hexSpins[pair] = spin;
        grid->addWidget(m_controls.hexPairs[pair], pair + 1, 4);
        grid->addWidget(spin, pair + 1, 5);
        connect(m_controls.hexPairs[pair], &QLineEdit::textChanged, this, [this] { OnHexPairChanged(); });
    }
    m_pCode = NewEdit(this, IDC_CODE, 64);
    m_controls.code = m_pCode;
    grid->addWidget(m_pCode, 4, 4, 1, 2);
    connect(m_pCode, &QLineEdit::textChanged, this, [this] { OnCodeChanged(); });

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Name:"), this));
    m_pName = NewEdit(this, IDC_NAME, 140);
    // The page watches the name edit for loss of focus; see eventFilter.
    m_pName->installEventFilter(this);
    nameRow->addWidget(m_pName);
    right->addLayout(nameRow);
    right->addStretch(1);

    // 1. The picking control and the old/new box.
    m_pPicker->SetColour(m_pSheet->GetOldColour().GetRGB());
    RedrawOldNew();
    // 2. The shared controls, the model list, the current model.
    for (auto& model : m_models)
        model->BindControls(&m_controls);
    // The sets receive a pointer to m_controls, so every edit, spin and label has to be in it
    // before a set is activated.
    BuildModelList();
    SetRowLabelsAccelerated();
    m_bUpdating = true;
    CurrentSet().Activate(m_pSheet->GetNewColour());
    m_bUpdating = false;
    // 3. Limits, the right labels and the name.
    for (QLineEdit* pair : m_controls.hexPairs)
        pair->setMaxLength(2);
    const UINT right3[] = {IDS_R, IDS_G, IDS_B};
    for (int i = 0; i < 3; ++i)
        m_controls.rightLabels[i]->setText(Text(right3[i]) + QStringLiteral(":"));
    m_controls.rightLabels[3]->setText(QStringLiteral("#:"));
    SetNameText(m_pSheet->GetOldColour().GetName().ToQString());
    // From here on a change in an edit counts as the user's.
    m_bInitialised = true;
    ShowHexText();
    return TRUE;
}

void ColourPickerDlg::SetRowLabelsAccelerated()
{
    const UINT strings[] = {IDS_R, IDS_G, IDS_B};
    for (int i = 0; i < 3; ++i)
        m_controls.rowLabels[i]->setText(QStringLiteral("&") + Text(strings[i]) + QStringLiteral(":"));
    m_controls.rowLabels[3]->setText(QStringLiteral("&#:"));
}

// Entry order must follow Model, because SelectModel casts the list index to it. Call this once:
// clear() empties the list, but a second call would connect the signal twice and run SelectModel
// twice for one choice.
void ColourPickerDlg::BuildModelList()
{
    m_pModels->clear();
    m_pModels->addItem(Text(IDS_RGB));
    m_pModels->addItem(Text(IDS_HSL));
    m_pModels->addItem(Text(IDS_CMYK));
    m_pModels->setCurrentIndex(static_cast<int>(m_model));
    // QComboBox sends activated for a user's choice only, so the setCurrentIndex calls here and in
    // OnSetActive do not run SelectModel.
    connect(m_pModels, &QComboBox::activated, this, [this](int index) { SelectModel(index); });
}

BOOL ColourPickerDlg::OnSetActive()
{
    if (!CPropertyPage::OnSetActive())
        return FALSE;
    m_pSheet->EnableAddToPalette(true);
    // The new colour may have changed since the page was last shown, so the model is judged again
    // from it. SetModel may also replace the sheet's colour, which is why the picker and the
    // old/new box are refreshed afterwards.
    SetModel(ModelOf(m_pSheet->GetNewColour()));
    m_pCode->setMaxLength(6);
    SetCodeAndCaptionsVisible();
    m_pPicker->SetColour(m_pSheet->GetNewColour().GetRGB());
    m_pModels->setCurrentIndex(static_cast<int>(m_model));
    RedrawOldNew();
    ShowHexText();
    return TRUE;
}

void ColourPickerDlg::SetCodeAndCaptionsVisible()
{
    const bool rgb = m_model == Model::RGB;
    m_pCode->setEnabled(rgb);
    m_pCode->setVisible(rgb);
    m_pDecimalCaption->setVisible(rgb);
    m_pHexCaption->setVisible(rgb);
}

void ColourPickerDlg::SelectModel(int listIndex)
{
    // A combo box reports -1 for no selection, which must not reach the cast below.
    if (listIndex < 0 || listIndex > 2)
        return;
    m_pPicker->setEnabled(true);
    m_pPicker->setVisible(true);
    m_pName->setEnabled(true);
    m_pName->setVisible(true);
    // Set before the captions are updated, because SetCodeAndCaptionsVisible reads m_model.
    m_model = static_cast<Model>(listIndex);
    SetCodeAndCaptionsVisible();
    SetModel(m_model);
}

// Converts the sheet's new colour to the model and shows it in that model's rows. For RGB nothing
// is converted: the sheet keeps its colour as it is and only the display changes.
void ColourPickerDlg::SetModel(Model model)
{
    m_model = model;
    m_bHexTextVisible = model != Model::RGB;
    ShowHexText();
    const VorelGDI::CColour& current = m_pSheet->GetNewColour();
    if (model == Model::HSL) {
        VorelGDI::CHSLColour hsl;
        hsl.SetRGB(current.GetRGB());
        hsl.SetTint(current.GetTint());
        m_pSheet->SetNewColour(&hsl);
    } else if (model == Model::CMYK) {
        VorelGDI::CCMYKColour cmyk;
        // A colour that counts as CMYK hands over its ink bytes directly. Going through RGB could
        // give back a different mix of inks for the same visible colour.
        if (ColourComponentSet::IsCMYKPreferred(current))
            cmyk.SetKYMC(current.GetUntintedKYMC());
        else
            cmyk.SetRGB(current.GetRGB());
        cmyk.SetTint(current.GetTint());
        m_pSheet->SetNewColour(&cmyk);
    }
    // Fetched again, because SetNewColour may have replaced the colour that current refers to.
    const VorelGDI::CColour& converted = m_pSheet->GetNewColour();
    m_pPicker->SetColour(converted.GetRGB());
    // Without the flag the first edit written would run OnValueChanged, which would mix one new
    // component with the old ones and store that in the sheet.
    m_bUpdating = true;
    CurrentSet().Activate(converted);
    m_bUpdating = false;
    // In RGB the code is rebuilt from the pairs that Activate has just filled, and the name edit
    // is left alone. The other models hide the code edit and show the converted colour's name
    // instead.
    if (model == Model::RGB)
        UpdateHexCode(false);
    else
        SetNameText(converted.GetName().ToQString());
}

void ColourPickerDlg::ShowHexText()
{
    // The code edit is created after the four hexadecimal labels, so once it exists the labels do
    // too.
    if (!m_pCode)
        return;
    const DWORD rgb = m_pSheet->GetNewColour().GetRGB();
    const QString red = ColourPickerHexadecimal::HexPair(VorelGDI::GetRedOf(rgb));
    const QString green = ColourPickerHexadecimal::HexPair(VorelGDI::GetGreenOf(rgb));
    const QString blue = ColourPickerHexadecimal::HexPair(VorelGDI::GetBlueOf(rgb));
    const QString texts[] = {red, green, blue, red + green + blue};
    for (int i = 0; i < 4; ++i) {
        m_controls.hexTexts[i]->setText(texts[i]);
        m_controls.hexTexts[i]->setVisible(m_bHexTextVisible);
    }
}

void ColourPickerDlg::RedrawOldNew()
{
    if (m_pOldNew)
        m_pOldNew->SetColours(m_pSheet->GetOldColour().GetRGB(), m_pSheet->GetNewColour().GetRGB());
}

void ColourPickerDlg::SetNameText(const QString& name)
{
    if (m_pName)
        m_pName->setText(name);
}

// Common end of a typed change: stores the colour, then refreshes the picker, the old/new box, the
// hexadecimal labels and the name. It leaves the component edits alone, as the user may be typing
// in one; a caller that needs them rewritten does so itself.
void ColourPickerDlg::TakeColour(const VorelGDI::CColour& colour)
{
    const VorelGDI::CColour* palette = PaletteColourOfValue(m_pDocument, colour);
    m_pSheet->SetNewColour(palette ? palette : &colour);
    // Read back from the sheet, so that a palette match brings its own name into the name edit.
    const VorelGDI::CColour& taken = m_pSheet->GetNewColour();
    m_pPicker->SetColour(taken.GetRGB());
    RedrawOldNew();
    ShowHexText();
    SetNameText(taken.GetName().ToQString());
}

// Pairs "ff", "80" and "00" give the code "FF8000" and, with rename, the name "#FF8000". Only the
// name edit changes here; the sheet's colour gets the name in OnNameKillFocus.
void ColourPickerDlg::UpdateHexCode(bool rename)
{
    QString code;
    for (QLineEdit* pair : m_controls.hexPairs)
        code += pair->text();
    code = code.toUpper();
    // The earlier state is put back instead of false, so a call made during another update does
    // not end that update's protection.
    const bool updating = m_bUpdating;
    m_bUpdating = true;
    m_pCode->setText(code);
    m_bUpdating = updating;
    if (rename)
        SetNameText(QStringLiteral("#") + code);
}

void ColourPickerDlg::OnValueChanged()
{
    if (!m_bInitialised || m_bUpdating)
        return;
    const VorelGDI::CColour* colour = CurrentSet().GetColour();
    if (!colour)
        return;
    TakeColour(*colour);
    // Only RGB has pairs and a code to bring in line. The pairs are written under the flag, since
    // otherwise the first one would run OnHexPairChanged while the other two still held old
    // values. The code is joined from the pairs, so it comes last.
    if (m_model == Model::RGB) {
        const DWORD rgb = m_pSheet->GetNewColour().GetRGB();
        const int bytes[] = {VorelGDI::GetRedOf(rgb), VorelGDI::GetGreenOf(rgb), VorelGDI::GetBlueOf(rgb)};
        m_bUpdating = true;
        for (int i = 0; i < 3; ++i)
            m_controls.hexPairs[i]->setText(ColourPickerHexadecimal::HexPair(bytes[i]));
        m_bUpdating = false;
        UpdateHexCode(false);
    }
}

void ColourPickerDlg::OnHexPairChanged()
{
    if (!m_bInitialised || m_bUpdating)
        return;
    const VorelGDI::CColour* found = CurrentSet().GetColourFromHex();
    // A pair with a single digit gives null, so the sheet keeps its colour until the second digit
    // is typed.
    if (!found)
        return;
    // Showing it overwrites the model's own colour only with equal values.
    const std::unique_ptr<VorelGDI::CColour> colour(found->Clone());
    if (m_model == Model::RGB) {
        m_bUpdating = true;
        CurrentSet().ShowColour(*colour);
        m_bUpdating = false;
    }
    TakeColour(*colour);
    // Runs after TakeColour so that the "#" name replaces the one TakeColour put in the edit.
    if (m_model == Model::RGB)
        UpdateHexCode(true);
}

void ColourPickerDlg::OnCodeChanged()
{
    if (!m_bInitialised || m_bUpdating)
        return;
    const QString code = m_pCode->text();
    // A code still being typed is ignored until it has six characters.
    if (code.size() != 6)
        return;
    DWORD bytes[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        bytes[i] = code.mid(i * 2, 2).toUInt(&ok, 16);
        if (!ok)
            return;
    }
    // Red goes in the low byte: "FF8000" gives the bytes 0xFF, 0x80 and 0x00, and so the value
    // 0x0080FF.
    const DWORD rgb = bytes[0] | bytes[1] << 8 | bytes[2] << 16;
    // The picker already shows this value, so there is nothing to pass on.
    if (rgb == m_pPicker->GetColour())
        return;
    const VorelGDI::CRGBColour colour(rgb);
    m_pSheet->SetNewColour(&colour);
    m_pPicker->SetColour(rgb);
    RedrawOldNew();
    m_bUpdating = true;
    // The pairs must be filled before UpdateHexCode, which joins the code from them; a code typed
    // as "ff8000" is rewritten as "FF8000".
    CurrentSet().ShowColour(colour);
    m_bUpdating = false;
    UpdateHexCode(true);
}

// A palette colour with the same RGB value is preferred, as it brings its name and its own class;
// otherwise the colour is made in the current model. The page stays in that model even if the
// palette colour belongs to another. The picker is not written to, since the value came from it.
void ColourPickerDlg::OnPicked(DWORD rgb)
{
    std::unique_ptr<VorelGDI::CColour> colour;
    if (const VorelGDI::CColour* palette = PaletteColourOfRGB(m_pDocument, rgb))
        colour.reset(palette->Clone());
    else
        colour = ColourOfModel(m_model, rgb);
    m_bHexTextVisible = m_model != Model::RGB;
    m_pSheet->SetNewColour(colour.get());
    RedrawOldNew();
    m_bUpdating = true;
    CurrentSet().ShowColour(*colour);
    m_bUpdating = false;
    ShowHexText();
    if (m_model == Model::RGB)
        UpdateHexCode(false);
    SetNameText(colour->GetName().ToQString());
}

void ColourPickerDlg::OnNameKillFocus()
{
    const QString text = m_pName->text();
    // An emptied edit leaves the colour's name as it was.
    if (text.isEmpty())
        return;
    std::unique_ptr<VorelGDI::CColour> named(m_pSheet->GetNewColour().Clone());
    named->SetName(CString(text));
    m_pSheet->SetNewColour(named.get());
}

void ColourPickerDlg::OnAddToPalette()
{
    // The typed name goes on a copy, so adding to the palette does not rename the sheet's colour.
    std::unique_ptr<VorelGDI::CColour> colour(m_pSheet->GetNewColour().Clone());
    if (!m_pName->text().isEmpty())
        colour->SetName(CString(m_pName->text()));
    DocFillTableSolid* palette = m_pDocument ? m_pDocument->GetColourTable() : nullptr;
    if (!palette)
        return;
    palette->AddColour(VorelGDI::CFillSolid(*colour), true);
}

bool ColourPickerDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pName && event->type() == QEvent::FocusOut)
        OnNameKillFocus();
    // The base class decides the result, so the edit still gets its own focus event.
    return CPropertyPage::eventFilter(watched, event);
}
