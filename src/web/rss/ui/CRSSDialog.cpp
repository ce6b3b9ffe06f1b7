/*
 * Edits the settings of a hosted RSS reader in a dialog built in code. OnInitDialog creates the
 * controls and fills them from the reader, OnChangeURL keeps OK greyed while the address is blank,
 * and OnColour changes only the button's colour. Nothing reaches the reader until OnOK copies the
 * controls back. Title, headline and summary share one loop each way, driven by a table of member
 * pointers, so the part number ties together names, fields, control ids and control arrays.
 */
#include "web/rss/ui/CRSSDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/mfc/CString.h"
#include "platform/ui/story/CFontPreviewCombo.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitCombo.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "web/objects/IRSSObject.h"

namespace {

// In points; the loop that fills the size list scales them to the control's units.
constexpr double kPresetSizes[] = {1, 2, 4, 6, 7, 8, 9, 10, 10.5, 11, 12, 13, 14, 18, 24, 30, 36, 72, 120, 160, 200, 250};
// The size controls work in document units, so 10.5 points is 10500 there, while the reader stores
// points.
constexpr double kUnitsPerPoint = 1000;
// The position is the style number stored in the reader, so Bold is 2; a new order would change
// what stored readers mean.
const char16_t* const kStyleNames[] = {u"Regular", u"Italic", u"Bold", u"Bold Italic"};
const char16_t* const kPartNames[] = {u"Title", u"Headline", u"Summary"};

// The reader's members for one part, as member pointers, so that the same code can read and write
// any of the three.
struct PartFields
{
    DWORD IRSSObject::*colour;
    CString IRSSObject::*face;
    double IRSSObject::*size;
    int IRSSObject::*style;
};
// The rows must follow the order of Part, as kPartNames does.
constexpr PartFields kFields[] = {
    {&IRSSObject::m_nTitleColour, &IRSSObject::m_strTitleFace, &IRSSObject::m_dTitleSize, &IRSSObject::m_nTitleStyle},
    {&IRSSObject::m_nHeadlineColour, &IRSSObject::m_strHeadlineFace, &IRSSObject::m_dHeadlineSize,
     &IRSSObject::m_nHeadlineStyle},
    {&IRSSObject::m_nSummaryColour, &IRSSObject::m_strSummaryFace, &IRSSObject::m_dSummarySize,
     &IRSSObject::m_nSummaryStyle},
};

} // namespace

CRSSDialog::CRSSDialog(DornelDoc* document, IRSSObject* reader, QWidget* parent,
                       std::optional<RSSTimeZoneList> zones)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pReader(reader),
      m_Zones(zones ? std::move(*zones) : RSSTimeZoneList::Load())
{
    setObjectName(QStringLiteral("CRSSDialog"));
    setWindowTitle(QStringLiteral("RSS Reader"));
}

CRSSDialog::~CRSSDialog() = default;

BOOL CRSSDialog::OnInitDialog()
{
    // Without a reader the controls show a default one, and OnOK then has nowhere to write.
    static const IRSSObject defaults;
    const IRSSObject& from = m_pReader ? *m_pReader : defaults;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("RSS Feed URL"), this));
    m_pUrl = new QLineEdit(this);
    m_pUrl->setObjectName(QString::number(IDC_URL));
    layout->addWidget(m_pUrl);

    auto* grid = new QGridLayout;
    for (int part = 0; part < PartCount; ++part) {
        const QString name = QString::fromUtf16(kPartNames[part]);
        // Each part takes two grid rows, labels above controls: the summary, part 2, uses rows 4
        // and 5.
        const int row = part * 2;
        grid->addWidget(new QLabel(name + QStringLiteral(" Font"), this), row, 0);
        grid->addWidget(new QLabel(QStringLiteral("Size"), this), row, 1);
        grid->addWidget(new QLabel(QStringLiteral("Style"), this), row, 2);
        grid->addWidget(new QLabel(name + QStringLiteral(" Color"), this), row, 3);
        auto* font = new CFontPreviewCombo(this);
        // The ids of each kind are consecutive in Part order: 24518 + 2 is 24520,
        // IDC_SUMMARY_FONT.
        font->setObjectName(QString::number(IDC_TITLE_FONT + part));
        font->setEditable(true);
        auto* size = new VUIUnitCombo(this);
        size->setObjectName(QString::number(IDC_TITLE_SIZE + part));
        // Sizes run from 1 to 2000 points.
        size->Initialise(VCUnit(kUnitsPerPoint, VCUnit::DocumentUnits),
                         VCUnit(2000 * kUnitsPerPoint, VCUnit::DocumentUnits), VCUnit(1, VCUnit::Points),
                         VCUnit(1, VCUnit::Points));
        for (double preset : kPresetSizes)
            size->AddValue(preset * kUnitsPerPoint);
        size->SetValue(from.*kFields[part].size * kUnitsPerPoint);
        auto* style = new QComboBox(this);
        style->setObjectName(QString::number(IDC_TITLE_STYLE + part));
        for (const char16_t* text : kStyleNames)
            style->addItem(QString::fromUtf16(text));
        const int chosenStyle = from.*kFields[part].style;
        // A stored style outside the list shows as Regular, and OK then stores 0.
        style->setCurrentIndex(chosenStyle >= 0 && chosenStyle < style->count() ? chosenStyle : 0);
        auto* colour = new VUIColourButton(this);
        colour->setObjectName(QString::number(IDC_TITLE_COLOUR + part));
        colour->SetFlat(true);
        colour->SetColour(from.*kFields[part].colour);
        const QString face = (from.*kFields[part].face).ToQString();
        // The match ignores case. A face the list lacks is put in as text, so OK does not swap it
        // for another font.
        const int faceRow = font->findText(face, Qt::MatchFixedString);
        if (faceRow >= 0)
            font->setCurrentIndex(faceRow);
        else
            font->setEditText(face);
        grid->addWidget(font, row + 1, 0);
        grid->addWidget(size, row + 1, 1);
        grid->addWidget(style, row + 1, 2);
        grid->addWidget(colour, row + 1, 3);
        m_pFont[part] = font;
        m_pSize[part] = size;
        m_pStyle[part] = style;
        m_pColour[part] = colour;
        connect(colour, &VUIColourButton::clicked, this, [this, part] { OnColour(Part(part)); });
    }
    layout->addLayout(grid);

    layout->addWidget(new QLabel(QStringLiteral("Time Zone"), this));
    m_pTimeZone = new QComboBox(this);
    m_pTimeZone->setObjectName(QString::number(IDC_TIME_ZONE));
    for (const RSSTimeZone& zone : m_Zones.GetZones())
        m_pTimeZone->addItem(zone.displayName.ToQString());
    // Rows follow the order of m_Zones, so OnOK can use the row as an index. With no match the row
    // is -1 and nothing is chosen.
    m_pTimeZone->setCurrentIndex(m_Zones.FindChoice(from.m_nTimeZoneIndex, from.m_nStandardBias));
    layout->addWidget(m_pTimeZone);
    layout->addWidget(new QLabel(QStringLiteral("Date Format"), this));
    m_pDateFormat = new QComboBox(this);
    m_pDateFormat->setObjectName(QString::number(IDC_DATE_FORMAT));
    m_pDateFormat->addItems({QStringLiteral("MM/DD"), QStringLiteral("DD/MM")});
    // Any stored value other than 1 shows as MM/DD.
    m_pDateFormat->setCurrentIndex(from.m_nDateFormat == 1 ? 1 : 0);
    layout->addWidget(m_pDateFormat);
    layout->addWidget(MakeOkCancelButtons(*this, &m_pOk));

    connect(m_pUrl, &QLineEdit::textChanged, this, [this] { OnChangeURL(); });
    m_pUrl->setText(from.m_strTarget.ToQString());
    // Setting an empty text on an empty field sends no textChanged, so OK would stay enabled
    // without this call.
    OnChangeURL();
    return TRUE;
}

// An address of spaces alone counts as empty. The connection is made after the OK button exists.
void CRSSDialog::OnChangeURL()
{
    if (m_pOk)
        m_pOk->setEnabled(!m_pUrl->text().trimmed().isEmpty());
}

void CRSSDialog::OnColour(Part part)
{
    VUIColourButton* button = m_pColour[part];
    COLORREF colour = button->GetColour();
    // A point on the button's bottom edge, 34 pixels in from the right, in screen coordinates: for
    // a width of 100, x is 66.
    const QPoint corner = button->mapToGlobal(QPoint(button->width() - 34, button->height()));
    // The colour goes in as the current one and is put on the button only when the call answers
    // true.
    if (FillSwatchFlyout::PickColour(m_pDocument, button->objectName().toUInt(), colour, corner, this))
        button->SetColour(colour);
}

void CRSSDialog::OnOK()
{
    // OK is greyed for an empty address, but Enter reaches here too.
    if (m_pUrl->text().trimmed().isEmpty() || !m_pReader)
        return;
    IRSSObject& reader = *m_pReader;
    // The address a?x=1&y=2 is stored as a?x=1%26y=2. Percent signs are left alone, so saving it
    // again changes nothing.
    reader.m_strTarget = CString(m_pUrl->text().replace(QLatin1Char('&'), QStringLiteral("%26")));
    for (int part = 0; part < PartCount; ++part) {
        reader.*kFields[part].colour = m_pColour[part]->GetColour();
        const QString face = m_pFont[part]->currentText().trimmed();
        // A cleared font field leaves the reader's face as it was.
        if (!face.isEmpty())
            reader.*kFields[part].face = CString(face);
        double units = 0;
        // A size that cannot be read or is not positive keeps the old one; otherwise 10500 units
        // are stored as 10.5 points.
        if (m_pSize[part]->GetValue(units) && units > 0)
            reader.*kFields[part].size = units / kUnitsPerPoint;
        // No selection is -1, which max turns into 0, Regular.
        reader.*kFields[part].style = std::max(0, m_pStyle[part]->currentIndex());
    }
    reader.m_nDateFormat = std::max(0, m_pDateFormat->currentIndex());
    // No zone chosen (an empty list): the reader keeps its own.
    const int row = m_pTimeZone->currentIndex();
    if (row >= 0 && row < int(m_Zones.GetZones().size())) {
        const RSSTimeZone& zone = m_Zones.GetZones()[size_t(row)];
        reader.SetTimeZone(zone.standardBias, zone.daylightBias, zone.standardDate, zone.daylightDate);
        // The index is kept beside the biases because FindChoice tries it first, which tells zones
        // of equal bias apart when the dialog opens again.
        reader.m_nTimeZoneIndex = zone.index;
    }
    // Called last, when the reader already holds every change.
    VCResourceDialog::OnOK();
}
