/*
 * Edits the look of the selected form fields: border, colours, font and font size. OnInitDialog
 * builds the controls and reads the values through Common into members that remember the state
 * last written. A colour click runs PickColour and then TakeChosenColour, which changes just the
 * page's own fill. The fields stay untouched until OnOK, which compares the controls with the
 * remembered values, gathers the differences in one FormPropertyCmd and moves the remembered
 * values forward.
 */
#include "pdf/ui/forms/FormOptionsAppearancePage.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "document/DornelDoc.h"
#include "pdf/forms/FormObject.h"
#include "pdf/forms/FormPropertyCmd.h"
#include "pdf/forms/kinds/FormCheckBoxObject.h"
#include "pdf/forms/kinds/FormRadioButtonObject.h"
#include "pdf/forms/options/CBackgroundColourProperty.h"
#include "pdf/forms/options/CBorderColourProperty.h"
#include "pdf/forms/options/CBorderStyleProperty.h"
#include "pdf/forms/options/CFillColourProperty.h"
#include "pdf/forms/options/CFontProperty.h"
#include "pdf/forms/options/CFontSizeProperty.h"
#include "pdf/forms/options/CLineWidthProperty.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/ui/story/CFontPreviewCombo.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "ui/controls/FillSwatchFlyout.h"

namespace {

using Read = void (FormObject::*)(const VorelGDI::CFill*&) const;

// Compares by value, since fill and kept are separate clones whose pointers differ even for the
// same colour. Two nulls count as equal, and a null never equals a fill.
bool SameFill(const VorelGDI::CFill* a, const VorelGDI::CFill* b)
{
    if (!a || !b)
        return a == b;
    return *a == *b;
}

} // namespace

FormOptionsAppearancePage::FormOptionsAppearancePage(CmdTransaction* transaction, DornelDoc* document,
                                                     Selection* selection)
    : FormOptionsPage(IDD, transaction, document, selection)
{
    // Set here rather than in OnInitDialog, so that ColourOf can find an entry before the controls
    // exist. The order border, background, text has to match the reads and labels arrays in
    // OnInitDialog.
    m_Colours[0].id = IDC_BORDER_COLOUR;
    m_Colours[1].id = IDC_BACKGROUND;
    m_Colours[2].id = IDC_TEXT_COLOUR;
}

// Defined here because the header only forward-declares CFill, and unique_ptr needs the complete
// type to delete it.
FormOptionsAppearancePage::~FormOptionsAppearancePage() = default;

CString FormOptionsAppearancePage::SizeText(const QString& typed)
{
    // Takes an optional sign and the leading digits; what follows them is not examined. "12" and
    // "12 pt" are returned as typed, while "0", "abc" and an empty text become the Auto string. So
    // does a number too large for int, because toInt then returns 0.
    static const QRegularExpression whole(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = whole.match(typed);
    if (match.hasMatch() && match.captured(1).toInt() != 0)
        return CString(typed);
    return LoadResString(IDS_AUTO);
}

FormOptionsAppearancePage::Colour* FormOptionsAppearancePage::ColourOf(UINT id)
{
    for (Colour& colour : m_Colours)
        if (colour.id == id)
            return &colour;
    return nullptr;
}

const VorelGDI::CFill* FormOptionsAppearancePage::GetFill(UINT buttonId) const
{
    for (const Colour& colour : m_Colours)
        if (colour.id == buttonId)
            return colour.fill.get();
    return nullptr;
}

void FormOptionsAppearancePage::ShowColour(Colour& colour)
{
    if (!colour.button)
        return;
    if (const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(colour.fill.get()))
        colour.button->SetColour(solid->GetColour().GetRGB());
    else
        colour.button->SetColourNone();
}

BOOL FormOptionsAppearancePage::OnInitDialog()
{
    m_pLineWidth = AddList(IDC_LINE_WIDTH, QStringLiteral("Border &width:"),
                           {QStringLiteral("Thin"), QStringLiteral("Medium"), QStringLiteral("Thick")});
    m_pBorderStyle = AddList(IDC_BORDER_STYLE, QStringLiteral("Border &style:"),
                             {QStringLiteral("Solid"), QStringLiteral("Dashed"), QStringLiteral("Beveled"),
                              QStringLiteral("Inset"), QStringLiteral("Underline")});
    const Read reads[] = {&FormObject::GetBorderColour, &FormObject::GetBackgroundColour,
                          &FormObject::GetFillColour};
    const char* labels[] = {"Border &colour:", "&Background colour:", "&Text colour:"};
    for (int i = 0; i < 3; ++i) {
        Colour& colour = m_Colours[i];
        Layout().addWidget(new QLabel(QString::fromLatin1(labels[i]), this));
        colour.button = new VUIColourButton(this);
        colour.button->setObjectName(QString::number(colour.id));
        colour.button->SetFlat(true);
        Layout().addWidget(colour.button, 0, Qt::AlignLeft);
        // Stays null if Common supplies no fill. The page then holds a CFillNone, so fill and kept
        // are non-null from here on and can be cloned without a check.
        const VorelGDI::CFill* common = nullptr;
        Common(common, [read = reads[i]](const FormObject& f, const VorelGDI::CFill*& v) { (f.*read)(v); });
        colour.fill.reset(common ? common->Clone() : new VorelGDI::CFillNone);
        colour.kept.reset(colour.fill->Clone());
        ShowColour(colour);
        connect(colour.button, &QAbstractButton::clicked, this, [this, id = colour.id] { PickColour(*ColourOf(id)); });
    }
    Layout().addWidget(new QLabel(QStringLiteral("&Font:"), this));
    m_pFont = new CFontPreviewCombo(this);
    m_pFont->setObjectName(QString::number(IDC_FONT));
    Layout().addWidget(m_pFont);
    m_pFontSize = AddList(IDC_FONT_SIZE, QStringLiteral("Font si&ze:"),
                          {LoadResString(IDS_AUTO).ToQString(), QStringLiteral("8"), QStringLiteral("9"),
                           QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("14"),
                           QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("24"), QStringLiteral("36")},
                          true);
    Layout().addStretch();

    Common(m_nLineWidth, [](const FormObject& f, int& v) { f.GetLineWidth(v); });
    Common(m_nBorderStyle, [](const FormObject& f, int& v) { f.GetBorderStyle(v); });
    Common(m_strFont, [](const FormObject& f, CString& v) { f.GetFont(v); });
    Common(m_strFontSize, [](const FormObject& f, CString& v) { f.GetFontSize(v); });
    m_pLineWidth->setCurrentIndex(m_nLineWidth);
    m_pBorderStyle->setCurrentIndex(m_nBorderStyle);
    const std::vector<FormObject*> fields = Fields();
    // all_of is true for an empty list, so an empty selection is excluded first. One field that is
    // neither a check box nor a radio button is enough to keep the font list enabled.
    const bool onlyBoxes = !fields.empty() && std::all_of(fields.begin(), fields.end(), [](const FormObject* f) {
        return dynamic_cast<const FormCheckBoxObject*>(f) || dynamic_cast<const FormRadioButtonObject*>(f);
    });
    if (onlyBoxes) {
        m_pFont->setCurrentIndex(-1);
        m_pFont->setEnabled(false);
    } else {
        // findText gives -1 for a font that is not in the list; nothing is then selected, and OnOK
        // leaves the font alone unless the user picks one.
        m_pFont->setCurrentIndex(m_pFont->findText(m_strFont.ToQString()));
    }
    // The index goes first: changing it replaces the edit text, so the reverse order could wipe
    // out the size just set.
    m_pFontSize->setCurrentIndex(-1);
    m_pFontSize->setEditText(m_strFontSize.ToQString());

    // The lambdas hold a pointer to the member, not its value, so once OnOK has moved it forward a
    // change is judged against the new value. Connecting after the controls are filled keeps the
    // setup above from marking the page modified.
    const std::pair<QComboBox*, int*> lists[] = {{m_pLineWidth, &m_nLineWidth}, {m_pBorderStyle, &m_nBorderStyle}};
    for (const auto& [list, before] : lists)
        connect(list, &QComboBox::currentIndexChanged, this, [this, held = before](int index) {
            if (index != *held)
                SetModified();
        });
    connect(m_pFont, &QComboBox::currentIndexChanged, this, [this] {
        if (CString(m_pFont->currentText()) != m_strFont)
            SetModified();
    });
    connect(m_pFontSize, &QComboBox::editTextChanged, this, [this] { SetModified(); });
    return TRUE;
}

void FormOptionsAppearancePage::PickColour(Colour& colour)
{
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(colour.fill.get());
    FillSwatchFlyout flyout(GetDocument(), 1, 1, 1, colour.id == IDC_TEXT_COLOUR ? 0 : 1);
    flyout.Init(colour.id, CRect(0, 0, 136, 136), this, solid ? &solid->GetColour() : nullptr);
    const QRect button(colour.button->mapToGlobal(QPoint(0, 0)), colour.button->size());
    // A false result leaves the fill as it is. A true one without a chosen colour goes on with a
    // null fill, which TakeChosenColour turns into a CFillNone.
    if (!flyout.TrackFlyout(button.right() - 34, button.bottom(), this))
        return;
    const VorelGDI::CColour* chosen = flyout.GetChosenColour();
    std::unique_ptr<VorelGDI::CFill> picked;
    if (chosen)
        picked = std::make_unique<VorelGDI::CFillSolid>(*chosen);
    TakeChosenColour(colour.id, picked.get(), solid != nullptr);
}

void FormOptionsAppearancePage::TakeChosenColour(UINT buttonId, const VorelGDI::CFill* chosen, bool hadColour)
{
    Colour* colour = ColourOf(buttonId);
    // Choosing no colour where there was none is not a change, so the page is not marked modified.
    if (!colour || (!chosen && !hadColour))
        return;
    // Cloned because the caller keeps its own fill; the one from PickColour is destroyed when that
    // method returns.
    colour->fill.reset(chosen ? chosen->Clone() : new VorelGDI::CFillNone);
    ShowColour(*colour);
    SetModified();
}

void FormOptionsAppearancePage::OnOK()
{
    // The control pointers are null until OnInitDialog has run, so a page that was never built
    // must leave before they are used; the base OnOK still runs.
    if (!m_pLineWidth || !ShouldWrite()) {
        FormOptionsPage::OnOK();
        return;
    }
    const CString size = SizeText(m_pFontSize->currentText());
    m_pFontSize->setEditText(size.ToQString());
    auto* command = new FormPropertyCmd;
    // The width goes into the command just when it differs from the remembered value, which is
    // then advanced so that a second OnOK does not write it again.
    if (const int width = m_pLineWidth->currentIndex(); width != m_nLineWidth) {
        command->Set<CLineWidthProperty>(width);
        m_nLineWidth = width;
    }
    if (const int style = m_pBorderStyle->currentIndex(); style != m_nBorderStyle) {
        command->Set<CBorderStyleProperty>(style);
        m_nBorderStyle = style;
    }
    for (Colour& colour : m_Colours) {
        // The test is against kept, so picking another colour and then the first one again writes
        // nothing.
        if (SameFill(colour.fill.get(), colour.kept.get()))
            continue;
        if (colour.id == IDC_BORDER_COLOUR)
            command->SetOption(new CBorderColourProperty(colour.fill.get()));
        else if (colour.id == IDC_BACKGROUND)
            command->SetOption(new CBackgroundColourProperty(colour.fill.get()));
        else
            command->SetOption(new CFillColourProperty(colour.fill.get()));
        colour.kept.reset(colour.fill->Clone());
    }
    // Skipped when the list is disabled or has no selection, since its text would then not be a
    // font the user chose.
    if (m_pFont->isEnabled() && m_pFont->currentIndex() >= 0) {
        const CString font(m_pFont->currentText());
        if (font != m_strFont) {
            command->Set<CFontProperty>(font);
            m_strFont = font;
        }
    }
    if (size != m_strFontSize) {
        command->Set<CFontSizeProperty>(size);
        m_strFontSize = size;
    }
    RunCommand(command);
    FormOptionsPage::OnOK();
}
