/*
 * Edits the look of site search results: a font, size and colour for the result text and another
 * set for its links, plus a new-window choice and an optional custom statement. The settings are
 * copied from the object, or from a default one, into members, and OnInitDialog shows those in the
 * controls. OnOK reads the controls back, except the colours, which OnColour stores as they are
 * picked. CreateObject then builds a new object from the members and leaves the edited one alone.
 */
#include "web/objects/ui/CSiteSearchDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/common/VCUnit.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/story/CFontPreviewCombo.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitCombo.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "web/objects/SiteSearchObject.h"

namespace {
constexpr const char16_t* kNoCustomText = u"Please supply the custom text for the search button.";
constexpr UINT kNoCustomTextMessage = 20443;
// Sizes in points; they are doubles because of 10.5.
constexpr double kPresetSizes[] = {1, 2, 4, 6, 7, 8, 9, 10, 10.5, 11, 12, 13, 14, 18, 24, 30, 36, 72, 120, 160, 200, 250};
// The size combos work in document units while the members hold points: 12 points is 12000 units.
constexpr double kUnitsPerPoint = 1000;

// Limits the combo to 1 to 1000 points, fills in the preset sizes and selects the given one. All
// values go in as document units, so 10.5 points is added as 10500.
void SetUpSizeCombo(VUIUnitCombo& combo, double points)
{
    combo.Initialise(VCUnit(kUnitsPerPoint, VCUnit::DocumentUnits), VCUnit(1000 * kUnitsPerPoint, VCUnit::DocumentUnits),
                     VCUnit(1, VCUnit::Points), VCUnit(1, VCUnit::Points));
    for (double size : kPresetSizes)
        combo.AddValue(size * kUnitsPerPoint);
    combo.SetValue(points * kUnitsPerPoint);
}

// Selects the face in the list, ignoring case. A face that is not listed, perhaps because it is
// not installed here, is kept as typed text, which needs the combo to be editable.
void ChooseFace(CFontPreviewCombo& combo, const CString& face)
{
    const int index = combo.findText(face.ToQString(), Qt::MatchFixedString);
    if (index >= 0)
        combo.setCurrentIndex(index);
    else
        combo.setEditText(face.ToQString());
}
} // namespace

CSiteSearchDlg::CSiteSearchDlg(DornelDoc* document, SiteSearchObject* object, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pObject(object)
{
    setObjectName(QStringLiteral("CSiteSearchDlg"));
    setWindowTitle(QStringLiteral("Site Search Results"));
    const SiteSearchObject defaults;
    // The reference may point at defaults, which is why that object is declared outside the
    // expression and lives to the end of the constructor.
    const SiteSearchObject& from = object ? *object : defaults;
    m_strFont = from.GetFontFace();
    m_dSize = from.GetFontSize();
    m_Colour = from.GetFontColour();
    m_strLinkFont = from.GetLinkFontFace();
    m_dLinkSize = from.GetLinkFontSize();
    m_LinkColour = from.GetLinkFontColour();
    m_bScheme = from.GetScheme();
    m_bLinkScheme = from.GetLinkScheme();
    m_bNewWindow = from.GetNewWindow();
    m_bUseCustom = from.GetUseCustomText();
    m_strCustom = from.GetCustomText();
}

CSiteSearchDlg::~CSiteSearchDlg() = default;

// Builds both groups and the options below them, then loads the members into the controls. The
// signals are connected after the loading, so UpdateControls is called once by hand at the end.
BOOL CSiteSearchDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    // Builds one group box for either the results or the links. The links flag picks the control
    // ids and, at the end, which set of member pointers receives the new controls.
    const auto group = [this, layout](const QString& title, bool links) {
        auto* box = new QGroupBox(title, this);
        auto* grid = new QGridLayout(box);
        auto* font = new CFontPreviewCombo(box);
        font->setObjectName(QString::number(links ? IDC_LINK_FONT : IDC_FONT));
        font->setEditable(true);
        auto* size = new VUIUnitCombo(box);
        size->setObjectName(QString::number(links ? IDC_LINK_SIZE : IDC_SIZE));
        auto* scheme = new QCheckBox(QStringLiteral("Use Scheme Color"), box);
        scheme->setObjectName(QString::number(links ? IDC_LINK_SCHEME : IDC_SCHEME));
        auto* colour = new VUIColourButton(box);
        colour->setObjectName(QString::number(links ? IDC_LINK_COLOUR : IDC_COLOUR));
        grid->addWidget(new QLabel(QStringLiteral("Font:"), box), 0, 0);
        grid->addWidget(font, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Size:"), box), 1, 0);
        grid->addWidget(size, 1, 1);
        grid->addWidget(scheme, 2, 0);
        grid->addWidget(colour, 2, 1);
        layout->addWidget(box);
        (links ? m_pLinkFont : m_pFont) = font;
        (links ? m_pLinkSize : m_pSize) = size;
        (links ? m_pLinkScheme : m_pScheme) = scheme;
        (links ? m_pLinkColour : m_pColour) = colour;
    };
    group(QStringLiteral("Results"), false);
    group(QStringLiteral("Hyperlinks"), true);
    m_pNewWindow = new QCheckBox(QStringLiteral("Open links in new window"), this);
    m_pNewWindow->setObjectName(QString::number(IDC_NEW_WINDOW));
    layout->addWidget(m_pNewWindow);
    m_pUseCustom = new QCheckBox(QStringLiteral("Use custom text for results statement..."), this);
    m_pUseCustom->setObjectName(QString::number(IDC_USE_CUSTOM));
    layout->addWidget(m_pUseCustom);
    layout->addWidget(new QLabel(QStringLiteral("Custom text:"), this));
    m_pCustomText = new QLineEdit(this);
    m_pCustomText->setObjectName(QString::number(IDC_CUSTOM_TEXT));
    layout->addWidget(m_pCustomText);
    layout->addWidget(MakeOkCancelButtons(*this));

    // Both groups must exist by now, since these calls go through the member pointers that the
    // lambda set.
    SetUpSizeCombo(*m_pSize, m_dSize);
    SetUpSizeCombo(*m_pLinkSize, m_dLinkSize);
    ChooseFace(*m_pFont, m_strFont);
    ChooseFace(*m_pLinkFont, m_strLinkFont);
    m_pColour->SetColour(m_Colour);
    m_pLinkColour->SetColour(m_LinkColour);
    m_pScheme->setChecked(m_bScheme);
    m_pLinkScheme->setChecked(m_bLinkScheme);
    m_pNewWindow->setChecked(m_bNewWindow);
    m_pUseCustom->setChecked(m_bUseCustom);
    // The stored text is shown only when it is in use; otherwise the field starts empty.
    if (m_bUseCustom)
        m_pCustomText->setText(m_strCustom.ToQString());
    connect(m_pScheme, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    connect(m_pLinkScheme, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    connect(m_pUseCustom, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    connect(m_pColour, &VUIColourButton::clicked, this, [this] { OnColour(false); });
    connect(m_pLinkColour, &VUIColourButton::clicked, this, [this] { OnColour(true); });
    UpdateControls();
    return TRUE;
}

// Enables a colour button only while its scheme colour box is clear, and the custom text only
// while its box is checked.
void CSiteSearchDlg::UpdateControls()
{
    m_pColour->setEnabled(!m_pScheme->isChecked());
    m_pLinkColour->setEnabled(!m_pLinkScheme->isChecked());
    m_pCustomText->setEnabled(m_pUseCustom->isChecked());
}

// Opens the colour flyout below the button of the chosen group and, after a pick, shows the new
// colour on it.
void CSiteSearchDlg::OnColour(bool links)
{
    VUIColourButton* button = GetColourButton(links);
    // A reference to the member itself, so the pick is stored here and OnOK has no colour to read.
    DWORD& colour = links ? m_LinkColour : m_Colour;
    // The flyout's corner is 34 pixels in from the button's right edge: x is 66 on a button 100
    // wide.
    const QPoint corner = button->mapToGlobal(QPoint(button->width() - 34, button->height()));
    // The object name was set from the control id, so it converts back to that number.
    if (FillSwatchFlyout::PickColour(m_pDocument, button->objectName().toUInt(), colour, corner, this))
        button->SetColour(colour);
}

// Reads the check box and its text into use and text. A clear box empties the text and succeeds. A
// checked box with an empty field warns, moves the focus there and returns false; use is then
// already true, but text keeps its old value.
bool CSiteSearchDlg::ReadCustomText(QCheckBox& check, QLineEdit& edit, UINT messageId, QWidget* parent, bool& use,
                                    CString& text)
{
    use = check.isChecked();
    if (!use) {
        text.Empty();
        return true;
    }
    if (edit.text().isEmpty()) {
        MessageBoxService::ShowText(messageId, CString(kNoCustomText), MB_OK | MB_ICONWARNING, parent);
        edit.setFocus();
        return false;
    }
    text = CString(edit.text());
    return true;
}

void CSiteSearchDlg::OnOK()
{
    // Checked first, so a missing custom text keeps the dialog open before the fonts, sizes and
    // options are stored.
    if (!ReadCustomText(*m_pUseCustom, *m_pCustomText, kNoCustomTextMessage, this, m_bUseCustom, m_strCustom))
        return;
    m_strFont = CString(m_pFont->currentText().trimmed());
    m_strLinkFont = CString(m_pLinkFont->currentText().trimmed());
    double units = 0;
    // A size that cannot be read, or is not above zero, leaves the earlier one in place; 12000
    // units is stored as 12 points.
    if (m_pSize->GetValue(units) && units > 0)
        m_dSize = units / kUnitsPerPoint;
    if (m_pLinkSize->GetValue(units) && units > 0)
        m_dLinkSize = units / kUnitsPerPoint;
    m_bScheme = m_pScheme->isChecked();
    m_bLinkScheme = m_pLinkScheme->isChecked();
    m_bNewWindow = m_pNewWindow->isChecked();
    VCResourceDialog::OnOK();
}

// Starts from a copy of the edited object, or a default one, so settings this dialog does not show
// are carried over. Each call returns a new object.
SiteSearchObject* CSiteSearchDlg::CreateObject() const
{
    auto* search = m_pObject ? new SiteSearchObject(*m_pObject) : new SiteSearchObject;
    // An empty face name keeps the face the copied or default object already has; the link font
    // below works the same way.
    search->SetFontFace(m_strFont.IsEmpty() ? search->GetFontFace() : m_strFont);
    search->SetFontSize(m_dSize);
    search->SetFontColour(m_Colour);
    search->SetLinkFontFace(m_strLinkFont.IsEmpty() ? search->GetLinkFontFace() : m_strLinkFont);
    search->SetLinkFontSize(m_dLinkSize);
    search->SetLinkFontColour(m_LinkColour);
    search->SetScheme(m_bScheme);
    search->SetLinkScheme(m_bLinkScheme);
    search->SetNewWindow(m_bNewWindow);
    search->SetUseCustomText(m_bUseCustom);
    search->SetCustomText(m_strCustom);
    return search;
}
