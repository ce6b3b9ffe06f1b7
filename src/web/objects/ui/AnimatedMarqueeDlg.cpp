/*
 * Keeps one page for each line a marquee can have and shows as many of them as the line count asks
 * for. The constructor makes all the pages and fills them from the marquee being edited;
 * OnInitDialog puts the first ones on the sheet and adds the row with the count and the
 * background. Pages stay in m_Pages whether shown or not, so a new count only moves them on and
 * off the sheet. OnSheetClosing copies the row's controls into the members that CreateObject
 * reads.
 */
#include "web/objects/ui/AnimatedMarqueeDlg.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

#include "document/DornelDoc.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/AnimatedMarqueeParam.h"
#include "web/objects/ui/AnimatedMarqueePage.h"

namespace {
constexpr UINT kBackgroundColourId = 2;
}

AnimatedMarqueeDlg::AnimatedMarqueeDlg(DornelDoc* document, Spread* spread, const AnimatedMarqueeObject* marquee,
                                       int startPage, QWidget* parent)
    : VUIPropSheet(IDS_CAPTION, parent, std::max(startPage, 0)), m_pDocument(document), m_pMarquee(marquee)
{
    setObjectName(QStringLiteral("AnimatedMarqueeDlg"));
    HideButtons(false, true, false);
    SetHelpId(HelpTopic);
    for (int i = 0; i < kMaxLines; ++i) {
        auto page = std::make_unique<AnimatedMarqueePage>(document, spread, i + 1);
        page->SetLinkSource(const_cast<AnimatedMarqueeObject*>(marquee));
        m_Pages[static_cast<std::size_t>(i)] = std::move(page);
    }
    if (marquee) {
        // A marquee with 5 messages fills 3 pages; one with none still gets 1 line, with the
        // page's own defaults.
        const int lines = std::min(marquee->GetMessageCount(), kMaxLines);
        for (int i = 0; i < lines; ++i)
            m_Pages[static_cast<std::size_t>(i)]->SetParam(*marquee->GetMessage(i));
        SetLineCount(std::max(lines, 1));
        m_BackgroundColour = marquee->GetBackgroundColour().GetRGB();
    }
}

AnimatedMarqueeDlg::~AnimatedMarqueeDlg()
{
    // The pages are the sheet's; they leave it before they go.
    while (GetPageCount() > 0)
        RemovePage(GetPageCount() - 1);
}

void AnimatedMarqueeDlg::SetLineCount(int count)
{
    // OnInitDialog and CreateObject index m_Pages up to this count, so it must stay within the
    // array: 0 becomes 1 and 7 becomes 3.
    m_nLineCount = std::clamp(count, 1, kMaxLines);
}

BOOL AnimatedMarqueeDlg::OnInitDialog()
{
    for (int i = 0; i < m_nLineCount; ++i)
        AddPage(m_Pages[static_cast<std::size_t>(i)].get());
    const BOOL answer = VUIPropSheet::OnInitDialog();

    // The row above the tabs: the line count and the background.
    auto* row = new QHBoxLayout;
    m_pLineCount = new QComboBox(this);
    m_pLineCount->setObjectName(QStringLiteral("lineCount"));
    m_pLineCount->addItems({QStringLiteral("1 Line"), QStringLiteral("2 Lines"), QStringLiteral("3 Lines")});
    m_pLineCount->setCurrentIndex(m_nLineCount - 1);
    row->addWidget(m_pLineCount);
    row->addWidget(new QLabel(QStringLiteral("Background Color:"), this));
    m_pBackground = new VUIColourButton(this);
    m_pBackground->setObjectName(QStringLiteral("background"));
    m_pBackground->SetFlat(true);
    m_pBackground->SetColour(m_BackgroundColour);
    row->addWidget(m_pBackground);
    row->addStretch(1);
    if (QBoxLayout* layout = GetSheetLayout())
        layout->insertLayout(0, row);

    // Connected only after the index was set above, so that first setting does not run
    // OnLineCountChanged.
    connect(m_pLineCount, &QComboBox::currentIndexChanged, this, [this] { OnLineCountChanged(); });
    connect(m_pBackground, &VUIColourButton::clicked, this, [this] { OnBackgroundColour(); });
    return answer;
}

void AnimatedMarqueeDlg::OnLineCountChanged()
{
    const int wanted = std::clamp(m_pLineCount->currentIndex() + 1, 1, kMaxLines);
    // Pages sit on the sheet in m_Pages order, so the page count is also the index of the next
    // one: going from 1 to 3 adds m_Pages[1], then m_Pages[2].
    while (GetPageCount() < wanted)
        AddPage(m_Pages[static_cast<std::size_t>(GetPageCount())].get());
    while (GetPageCount() > wanted)
        RemovePage(GetPageCount() - 1);
    m_nLineCount = wanted;
}

void AnimatedMarqueeDlg::OnBackgroundColour()
{
    COLORREF colour = m_pBackground->GetColour();
    const QPoint corner = m_pBackground->mapToGlobal(QPoint(0, m_pBackground->height()));
    // A pick changes only the button; m_BackgroundColour follows when the sheet closes.
    if (FillSwatchFlyout::PickColour(m_pDocument, kBackgroundColourId, colour, corner, this))
        m_pBackground->SetColour(colour);
}

void AnimatedMarqueeDlg::OnSheetClosing(int result)
{
    // Both controls are null until OnInitDialog has made them; the members then keep their values.
    if (m_pLineCount)
        m_nLineCount = m_pLineCount->currentIndex() + 1;
    if (m_pBackground)
        m_BackgroundColour = m_pBackground->GetColour();
    VUIPropSheet::OnSheetClosing(result);
}

AnimatedMarqueeObject* AnimatedMarqueeDlg::CreateObject() const
{
    AnimatedMarqueeObject* marquee =
        m_pMarquee ? new AnimatedMarqueeObject(*m_pMarquee)
                   : new AnimatedMarqueeObject(m_pDocument ? m_pDocument->GetResourceManager() : nullptr);
    marquee->SetBackgroundColour(new VorelGDI::CRGBColour(m_BackgroundColour, CString(), 0, 255));
    // A copied marquee brings its old messages along, so they are cleared before the pages' lines
    // go in.
    marquee->ClearMessages(true);
    for (int i = 0; i < m_nLineCount; ++i)
        marquee->AddMessage(m_Pages[static_cast<std::size_t>(i)]->CreateParam());
    return marquee;
}
