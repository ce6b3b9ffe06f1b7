/*
 * Edits one marquee line through a set of controls. The page works on two private copies, the line
 * in m_pParam and its link in m_pLink. SetParam fills them, LoadParam shows them once the controls
 * exist, and OnOK writes the controls back. The hyperlink dialog replaces m_pLink at once, while
 * the other edits stay in the controls until OnOK. CreateParam hands out a fresh copy built from
 * both, without looking at the controls.
 */
#include "web/objects/ui/AnimatedMarqueePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "document/DornelDoc.h"
#include "document/web/CRSSFeeds.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebLinkNames.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "web/objects/ui/RolloverPictureChooser.h"
#include "web/objects/AnimatedMarqueeParam.h"

namespace {

// The speed list runs from 2 to 11, so a speed's list index is the speed less kMinSpeed.
constexpr int kMinSpeed = 2;
constexpr int kMaxSpeed = 11;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr UINT kTextColourId = 1;

// A size offered in the list; word is null for a size shown by its number alone.
struct SizeEntry
{
    int points;
    const char16_t* word;
};
const SizeEntry kSizes[] = {
    {14, u"Small"}, {15, nullptr}, {16, nullptr}, {17, nullptr}, {18, nullptr}, {19, nullptr},
    {20, nullptr},  {21, nullptr}, {22, nullptr}, {23, nullptr}, {24, nullptr}, {25, u"Medium"},
    {30, nullptr},  {35, nullptr}, {40, nullptr}, {45, nullptr}, {50, u"Large"}, {55, nullptr},
    {60, nullptr},  {65, nullptr}, {70, nullptr}, {75, u"Very Large"},
};

// Puts the value in place of %1: "Page: %1" with "Home" gives "Page: Home".
QString Filled(const char16_t* format, const QString& value)
{
    return QString::fromUtf16(format).arg(value);
}

} // namespace

// Makes a default line and link, so m_pParam is valid even if SetParam is never called. No
// controls exist yet; OnInitDialog makes them.
AnimatedMarqueePage::AnimatedMarqueePage(DornelDoc* document, Spread* spread, int lineNumber)
    : CPropertyPage(IDD), m_pDocument(document), m_pSpread(spread),
      m_pParam(std::make_unique<AnimatedMarqueeParam>()), m_pLink(std::make_unique<Hyperlink>())
{
    setObjectName(QStringLiteral("AnimatedMarqueePage%1").arg(lineNumber));
    // By the Win32 property sheet convention, this flag makes the tab take its title from
    // pszTitle.
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(QStringLiteral("Line %1").arg(lineNumber));
    // Line 1 at the top, line 2 in the middle, line 3 at the bottom.
    m_pParam->SetPosition(std::clamp(lineNumber - 1, 0, 2));
}

// Defined here because the header only declares the line and link types, and unique_ptr needs them
// complete to delete them.
AnimatedMarqueePage::~AnimatedMarqueePage() = default;

// May be called before or after the controls exist. The link is cloned separately, so the page can
// replace it without touching the caller's line.
void AnimatedMarqueePage::SetParam(const AnimatedMarqueeParam& param)
{
    m_pParam = std::make_unique<AnimatedMarqueeParam>(param);
    m_pLink.reset(param.GetHyperlink() ? param.GetHyperlink()->Clone() : nullptr);
    // Before initialisation the controls are still null; OnInitDialog calls LoadParam itself at
    // its end.
    if (IsInitialised())
        LoadParam();
}

AnimatedMarqueeParam* AnimatedMarqueePage::CreateParam() const
{
    auto* param = new AnimatedMarqueeParam(*m_pParam);
    // The link comes from m_pLink, not from the copied line, because OnLink updates m_pLink alone.
    param->SetHyperlink(m_pLink ? m_pLink->Clone() : nullptr);
    return param;
}

// Reads the leading digits and stops at the first other character: "14 pt (Small)" goes 1, 14 and
// ends at the space. "12.5" gives 12, and "pt 14" or an empty text gives 0.
int AnimatedMarqueePage::ParseSize(const QString& text)
{
    const QString trimmed = text.trimmed();
    int value = 0;
    // The limit is tested before each digit is added, so the value ends at 999999 at most and
    // cannot overflow an int.
    for (int i = 0; i < trimmed.size() && trimmed[i].isDigit() && value < 100000; ++i)
        value = value * 10 + trimmed[i].digitValue();
    return value;
}

// Chooses the wording by link type. Cases that set text share the return at the end; the others
// return their own string. A null link is treated as NoLink.
CString AnimatedMarqueePage::DescribeLink(const Hyperlink* link, DornelDoc* document)
{
    const int type = link ? link->GetType() : Hyperlink::NoLink;
    QString text;
    switch (type) {
    case 0:
        return CString(u"No Hyperlink.");
    case 1:
    case 13:
        text = Filled(u"URL: %1", link->GetURL().ToQString());
        break;
    case 2:
        // Without a document the page cannot be named, and only the "Page: " label is shown.
        text = Filled(u"Page: %1", document ? document->GetPageName(link->GetLinkPage()).ToQString() : QString());
        break;
    case 3:
        text = Filled(u"Email: %1", link->GetEmail().ToQString());
        break;
    case 4: {
        const VorelGDI::DocResource* file = link->GetLinkFile();
        // Shows the file name without its folders: "media/menu.pdf" becomes "File: menu.pdf".
        text = Filled(u"File: %1", file ? QFileInfo(file->GetFileName().ToQString()).fileName() : QString());
        break;
    }
    case 5: {
        CString description;
        link->GetDescription(description, document, false);
        return description;
    }
    case 7: {
        const WebTreeHtmlPage* page = document ? FindHtmlPageNode(document, link->GetLinkPage()) : nullptr;
        // A page that is not found in the document leaves the field empty.
        return page ? CString(Filled(u"HTML Page %1", page->GetTitle().ToQString())) : CString();
    }
    case 8:
        // With e-commerce turned off, a shopping cart link reads as no link; the link itself is
        // not changed.
        return CString(WebHyperlinkSetup::IsEcommEnabled() ? u"Shopping Cart." : u"No Hyperlink.");
    case 9: {
        CString name;
        GetNavElementLinkName(link->GetNavAction(), false, name);
        return name;
    }
    case 10:
        text = Filled(u"Title Only: %1", link->m_strTitle.ToQString());
        break;
    case 11: {
        CString name;
        GetUserDataLinkName(link->GetUserDataIndex(), name);
        return name;
    }
    case 12:
        text = Filled(u"Database field: %1", link->GetText().ToQString());
        break;
    case 14: {
        const CRSSFeeds* feeds = document ? document->GetRSSFeeds() : nullptr;
        // With no document or no feeds, only the label is shown and the link is not asked for a
        // description.
        if (!feeds || feeds->GetFeedCount() == 0)
            return CString(u"RSS Feed: ");
        CString description;
        link->GetDescription(description, document, false);
        return description;
    }
    default:
        return CString();
    }
    return CString(text);
}

// Builds the controls, fills their lists, connects the buttons and only then loads the line. Each
// control has the page as its parent, so Qt deletes it with the page.
BOOL AnimatedMarqueePage::OnInitDialog()
{
    auto* grid = new QGridLayout(this);
    // The row number moves on in the call that places the last item of each row.
    int row = 0;
    const auto label = [this](const char16_t* text) { return new QLabel(QString::fromUtf16(text), this); };

    grid->addWidget(label(u"Text:"), row, 0);
    m_pText = new QLineEdit(this);
    m_pText->setObjectName(QStringLiteral("text"));
    grid->addWidget(m_pText, row++, 1, 1, 3);

    grid->addWidget(label(u"Link:"), row, 0);
    m_pLinkText = new QLineEdit(this);
    m_pLinkText->setObjectName(QStringLiteral("link"));
    m_pLinkText->setReadOnly(true);
    grid->addWidget(m_pLinkText, row, 1, 1, 2);
    m_pLinkButton = new QPushButton(QStringLiteral("..."), this);
    m_pLinkButton->setObjectName(QStringLiteral("linkButton"));
    grid->addWidget(m_pLinkButton, row++, 3);

    auto* positions = new QHBoxLayout;
    const char16_t* positionTexts[] = {u"Top", u"Middle", u"Bottom"};
    // The button's index is the position value that LoadParam and OnOK use. The three share a
    // parent, so Qt lets only one of them be checked.
    for (int i = 0; i < 3; ++i) {
        m_pPosition[i] = new QRadioButton(QString::fromUtf16(positionTexts[i]), this);
        m_pPosition[i]->setObjectName(QString::fromUtf16(positionTexts[i]).toLower());
        positions->addWidget(m_pPosition[i]);
    }
    grid->addLayout(positions, row++, 1, 1, 3);

    grid->addWidget(label(u"Family:"), row, 0);
    m_pFont = new QComboBox(this);
    m_pFont->setObjectName(QStringLiteral("family"));
    grid->addWidget(m_pFont, row++, 1, 1, 3);

    grid->addWidget(label(u"Size:"), row, 0);
    m_pSize = new QComboBox(this);
    m_pSize->setObjectName(QStringLiteral("size"));
    // Editable so that a size outside the list, such as 28, can be shown and typed.
    m_pSize->setEditable(true);
    grid->addWidget(m_pSize, row, 1);
    m_pColour = new VUIColourButton(this);
    m_pColour->setObjectName(QStringLiteral("textColour"));
    m_pColour->setText(QStringLiteral("Text Color"));
    grid->addWidget(m_pColour, row++, 2, 1, 2);

    m_pBold = new QCheckBox(QStringLiteral("Bold"), this);
    m_pBold->setObjectName(QStringLiteral("bold"));
    m_pItalic = new QCheckBox(QStringLiteral("Italic"), this);
    m_pItalic->setObjectName(QStringLiteral("italic"));
    grid->addWidget(m_pBold, row, 1);
    grid->addWidget(m_pItalic, row++, 2);

    grid->addWidget(label(u"Direction:"), row, 0);
    m_pDirection = new QComboBox(this);
    m_pDirection->setObjectName(QStringLiteral("direction"));
    grid->addWidget(m_pDirection, row++, 1);
    grid->addWidget(label(u"Speed:"), row, 0);
    m_pSpeed = new QComboBox(this);
    m_pSpeed->setObjectName(QStringLiteral("speed"));
    grid->addWidget(m_pSpeed, row++, 1);
    // Here row is one past the last row used, so an empty row takes the spare height and the
    // controls stay at the top.
    grid->setRowStretch(row, 1);

    // Gives "14 pt (Small)" or "15 pt"; ParseSize reads the number back from either form.
    for (const SizeEntry& size : kSizes)
        m_pSize->addItem(size.word ? QStringLiteral("%1 pt (%2)").arg(size.points).arg(QString::fromUtf16(size.word))
                                   : QStringLiteral("%1 pt").arg(size.points));
    m_pFont->addItems(RolloverPictureChooser::InstalledFaceNames());
    for (int speed = kMinSpeed; speed <= kMaxSpeed; ++speed)
        m_pSpeed->addItem(QString::number(speed));
    // The order matters: index 0 and 1 are the direction values that OnOK stores.
    m_pDirection->addItems({QStringLiteral("Left to Right"), QStringLiteral("Right to Left")});
    m_pSize->setCurrentIndex(0);
    m_pFont->setCurrentIndex(0);
    m_pSpeed->setCurrentIndex(0);
    m_pDirection->setCurrentIndex(0);
    m_pColour->SetFlat(true);
    m_pColour->SetColour(kWhite);

    connect(m_pLinkButton, &QPushButton::clicked, this, [this] { OnLink(); });
    connect(m_pColour, &VUIColourButton::clicked, this, [this] { OnTextColour(); });
    // Comes last because it needs the controls and the filled lists; it replaces the first entries
    // chosen above.
    LoadParam();
    return TRUE;
}

BOOL AnimatedMarqueePage::OnSetActive()
{
    // The text field is null until OnInitDialog has run.
    if (m_pText)
        m_pText->setFocus();
    return CPropertyPage::OnSetActive();
}

void AnimatedMarqueePage::showEvent(QShowEvent* event)
{
    CPropertyPage::showEvent(event);
    if (m_pText)
        m_pText->setFocus();
}

// Copies the stored line and link into the controls, overwriting unsaved edits there. Call it only
// once the controls exist.
void AnimatedMarqueePage::LoadParam()
{
    const AnimatedMarqueeParam& param = *m_pParam;
    m_pText->setText(param.GetText().ToQString());
    // The clamp keeps the index inside the three buttons: a stored position of 5 checks Bottom.
    m_pPosition[std::clamp(param.GetPosition(), 0, 2)]->setChecked(true);
    RolloverPictureChooser::SelectFace(*m_pFont, param.GetFont().ToQString());
    // Set as text rather than by index, so a size missing from the list still shows: 28 becomes
    // "28 pt".
    m_pSize->setEditText(QStringLiteral("%1 pt").arg(param.GetSize()));
    m_pColour->SetColour(param.GetColour().GetRGB());
    m_pBold->setChecked((param.GetStyle() & AnimatedMarqueeParam::Bold) != 0);
    m_pItalic->setChecked((param.GetStyle() & AnimatedMarqueeParam::Italic) != 0);
    // Any direction other than 0 shows as "Right to Left"; OnOK stores it as 1.
    m_pDirection->setCurrentIndex(param.GetDirection() != 0 ? 1 : 0);
    // Speed 2 is index 0 and speed 11 is index 9. Speeds outside the list take the nearest end, so
    // 20 shows as 11.
    m_pSpeed->setCurrentIndex(std::clamp(param.GetSpeed() - kMinSpeed, 0, m_pSpeed->count() - 1));
    ShowLink();
}

void AnimatedMarqueePage::ShowLink()
{
    if (m_pLinkText)
        m_pLinkText->setText(DescribeLink(m_pLink.get(), m_pDocument).ToQString());
}

// Runs the hyperlink dialog and keeps its result in m_pLink. Cancelling leaves the old link; the
// stored line gets the new one only in OnOK.
void AnimatedMarqueePage::OnLink()
{
    WebHyperlinkSetup dialog(m_pDocument, m_pSpread, 0, this);
    // A new marquee's links belong to the page it goes on.
    DrawObject* source = m_pLinkSource ? m_pLinkSource : static_cast<DrawObject*>(m_pSpread);
    dialog.SetSourcePage(source, m_pLink ? m_pLink->GetType() : 0);
    dialog.SetHyperlink(m_pLink.get());
    // A marquee line's link has no access key, target window or title.
    dialog.OmitLinkProperties();
    if (dialog.DoModal() != IDOK)
        return;
    m_pLink.reset(dialog.CreateHyperlink());
    ShowLink();
}

void AnimatedMarqueePage::OnTextColour()
{
    COLORREF colour = m_pColour->GetColour();
    const QPoint corner = m_pColour->mapToGlobal(QPoint(0, m_pColour->height()));
    // A pick changes only the button; OnOK stores the colour in the line.
    if (FillSwatchFlyout::PickColour(m_pDocument, kTextColourId, colour, corner, this))
        m_pColour->SetColour(colour);
}

void AnimatedMarqueePage::OnOK()
{
    // A page that was never initialised has no controls to read, so its line stays as SetParam or
    // the constructor left it.
    if (!IsInitialised())
        return;
    AnimatedMarqueeParam& param = *m_pParam;
    param.SetText(CString(m_pText->text()));
    // Bottom is the answer whenever neither of the first two buttons is checked.
    param.SetPosition(m_pPosition[0]->isChecked() ? 0 : m_pPosition[1]->isChecked() ? 1 : 2);
    param.SetFont(CString(m_pFont->currentText()));
    param.SetSize(ParseSize(m_pSize->currentText()));
    // The sheet's sizes are pixels, never the oldest records' percentage.
    param.SetLegacyPercentSize(false);
    param.SetColour(new VorelGDI::CRGBColour(m_pColour->GetColour()));
    param.SetStyle((m_pBold->isChecked() ? AnimatedMarqueeParam::Bold : 0) |
                   (m_pItalic->isChecked() ? AnimatedMarqueeParam::Italic : 0));
    param.SetDirection(m_pDirection->currentIndex() == 1 ? 1 : 0);
    // Read from the text, not the index, so no kMinSpeed has to be added: "5" is stored as 5.
    param.SetSpeed(m_pSpeed->currentText().toInt());
    // The line gets its own clone, and the page keeps m_pLink for ShowLink and CreateParam.
    param.SetHyperlink(m_pLink ? m_pLink->Clone() : nullptr);
}
