/*
 * Runs the dialog for embedding a YouTube clip and turns its input into a YoutubeObject. The
 * constructor copies the options of an edited object into members, OnInitDialog shows them, OnOK
 * reads them back and parses the address, and CreateObject writes them to a new object or a copy.
 * CreateObject therefore gives a useful result only after an accepted OK, which is where the ID
 * and size are set. The check boxes, their values and their flags are tied together by table
 * position.
 */
#include "web/objects/ui/WebYoutubeDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "web/objects/YoutubeObject.h"

namespace {
constexpr const char16_t* kNoId = u"The string entered does not appear to contain a YouTube clip ID.\r\nPlease enter "
                                  u"the alphanumeric code that identifies the video clip.";
constexpr UINT kNoIdMessage = 20721;

// One check box. The order of the rows in kChecks is shared by m_pChecks, by values in
// OnInitDialog and by flags in OnOK; a row added or moved here has to be added or moved there too,
// or options are silently exchanged.
struct CheckRow
{
    UINT id;
    const char16_t* text;
};
constexpr CheckRow kChecks[] = {
    {WebYoutubeDlg::IDC_AUTOPLAY, u"Autoplay"},
    {WebYoutubeDlg::IDC_LOOP, u"Loop"},
    {WebYoutubeDlg::IDC_SHOW_INFO, u"Show video info"},
    {WebYoutubeDlg::IDC_FULL_SCREEN, u"Allow full screen mode"},
    {WebYoutubeDlg::IDC_RELATED, u"Include related videos"},
    {WebYoutubeDlg::IDC_HD, u"Play in HD"},
    {WebYoutubeDlg::IDC_BORDER, u"Show Border"},
};

bool IsIdCharacter(QChar c)
{
    // The limit of 128 is needed because isLetterOrNumber also accepts accented and non-Latin
    // letters.
    return (c.isLetterOrNumber() && c.unicode() < 128) || c == u'_' || c == u'-';
}

// The decimal number right after the attribute's opening quote; 0 without one.
int AttributeNumber(const QString& text, const QString& attribute)
{
    const int at = static_cast<int>(text.indexOf(attribute + u'"'));
    if (at < 0)
        return 0;
    // Skips the attribute and its quote: for width="425" found at 0, the digits start at 7 and the
    // result is 425.
    int i = at + static_cast<int>(attribute.size()) + 1;
    int value = 0;
    // Reading stops once the value reaches 100000, so at most 999999 comes out and the int cannot
    // overflow here: "1234567" gives 123456.
    for (; i < text.size() && text[i].isDigit() && value < 100000; ++i)
        value = value * 10 + text[i].digitValue();
    return value;
}
} // namespace

// The object is only read, but its pointer is kept: OnInitDialog and CreateObject use it again, so
// it has to stay alive until CreateObject has run.
WebYoutubeDlg::WebYoutubeDlg(DornelDoc* document, YoutubeObject* object, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pObject(object)
{
    setObjectName(QStringLiteral("WebYoutubeDlg"));
    setWindowTitle(QStringLiteral("Embed YouTube Video"));
    if (object) {
        m_bAutoPlay = object->GetAutoPlay();
        m_bLoop = object->GetLoop();
        m_bShowInfo = object->GetShowInfo();
        m_bFullScreen = object->GetAllowFullscreen();
        m_bRelated = object->GetIncludeRelated();
        m_bHd = object->GetPlayInHd();
        m_bBorder = object->GetBorder();
        m_Colour1 = object->GetColour1();
        m_Colour2 = object->GetColour2();
    }
}

WebYoutubeDlg::~WebYoutubeDlg() = default;

// Finds the box through its row in kChecks, so it is of use only once OnInitDialog has made the
// boxes. An ID outside the table gives null.
QCheckBox* WebYoutubeDlg::GetCheck(UINT id) const
{
    for (std::size_t i = 0; i < std::size(kChecks); ++i)
        if (kChecks[i].id == id)
            return m_pChecks[i];
    return nullptr;
}

// Splits the typed text into clip ID and size. A link or embed code gives the ID after the address
// and the size from the width and height attributes, each 0 if absent. A bare ID gives a fixed
// size that depends on the border. Text that is neither leaves the ID empty, which OnOK takes as
// the sign to refuse it.
void WebYoutubeDlg::ParseAddress(const CString& typed, bool border, CString& id, CSize& size)
{
    const QString text = typed.ToQString().trimmed();
    id.Empty();
    size = CSize(0, 0);
    const QString domain = QString::fromUtf16(kDomain);
    int start = -1;
    // The first form found wins, so in text holding both, the watch address decides even if the
    // other stands earlier.
    for (const QString& form : {domain + QStringLiteral("/watch?v="), domain + QStringLiteral("/v/")}) {
        const int at = static_cast<int>(text.indexOf(form));
        if (at >= 0) {
            start = at + static_cast<int>(form.size());
            break;
        }
    }
    if (start >= 0) {
        int end = start;
        // The ID ends at the first character an ID cannot contain: "/watch?v=abc&t=5" gives "abc".
        while (end < text.size() && IsIdCharacter(text[end]))
            ++end;
        id = CString(text.mid(start, end - start));
        // Lower case and without blanks, WIDTH = "425" is found as width="425". The ID was cut
        // from the untouched text, as upper and lower case matter in it.
        QString flat = text.toLower();
        flat.remove(QRegularExpression(QStringLiteral("[ \\t\\r\\n]")));
        size = CSize(AttributeNumber(flat, QStringLiteral("width=")) * kUnitsPerPixel,
                     AttributeNumber(flat, QStringLiteral("height=")) * kUnitsPerPixel);
        return;
    }
    // Empty text also passes this test and gives an empty ID.
    if (std::all_of(text.begin(), text.end(), IsIdCharacter))
        id = CString(text);
    // The border adds 15000 units to each side: 318750 becomes 333750 and 258000 becomes 273000.
    size = border ? CSize(333750, 273000) : CSize(318750, 258000);
}

BOOL WebYoutubeDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Enter the ID of the YouTube video, or paste the video's link or embed code here:"),
                   this));
    m_pAddress = new QLineEdit(this);
    m_pAddress->setObjectName(QString::number(IDC_ADDRESS));
    if (m_pObject)
        m_pAddress->setText(m_pObject->GetYoutubeId().ToQString());
    layout->addWidget(m_pAddress);
    auto* note = new QLabel(QStringLiteral("The ID of the video is a collection of letters, numbers, hyphens and "
                                           "underscores that uniquely identifies the video clip, such as "
                                           "'oGKQZY-uHMI'"),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* grid = new QGridLayout;
    // Same order as kChecks, since the loop pairs the two by index.
    const bool values[] = {m_bAutoPlay, m_bLoop, m_bShowInfo, m_bFullScreen, m_bRelated, m_bHd, m_bBorder};
    for (std::size_t i = 0; i < std::size(kChecks); ++i) {
        m_pChecks[i] = new QCheckBox(QString::fromUtf16(kChecks[i].text), this);
        m_pChecks[i]->setObjectName(QString::number(kChecks[i].id));
        m_pChecks[i]->setChecked(values[i]);
        // Two boxes to a row: the seventh, index 6, lands in row 3, column 0, which leaves row 4
        // free for the colour buttons.
        grid->addWidget(m_pChecks[i], int(i) / 2, int(i) % 2);
    }
    m_pColour1 = new VUIColourButton(this);
    m_pColour1->setObjectName(QString::number(IDC_COLOUR1));
    m_pColour1->setText(QStringLiteral("Color 1"));
    m_pColour2 = new VUIColourButton(this);
    m_pColour2->setObjectName(QString::number(IDC_COLOUR2));
    m_pColour2->setText(QStringLiteral("Color 2"));
    m_pColour1->SetColour(m_Colour1);
    m_pColour2->SetColour(m_Colour2);
    grid->addWidget(m_pColour1, 4, 0);
    grid->addWidget(m_pColour2, 4, 1);
    layout->addLayout(grid);
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(GetCheck(IDC_BORDER), &QCheckBox::toggled, this, [this] { UpdateColourButtons(); });
    connect(m_pColour1, &VUIColourButton::clicked, this, [this] { OnColour(0); });
    connect(m_pColour2, &VUIColourButton::clicked, this, [this] { OnColour(1); });
    // The boxes were set before the signal was connected, so the buttons' first state has to be
    // worked out here.
    UpdateColourButtons();
    m_pAddress->setFocus();
    return TRUE;
}

// Only the buttons are switched. The colours keep their values while the border is off, and
// CreateObject still writes them.
void WebYoutubeDlg::UpdateColourButtons()
{
    const bool border = GetCheck(IDC_BORDER)->isChecked();
    m_pColour1->setEnabled(border);
    m_pColour2->setEnabled(border);
}

void WebYoutubeDlg::OnColour(int index)
{
    VUIColourButton* button = GetColourButton(index);
    // A reference to the member itself, so a picked colour is stored at once and not first at OK.
    DWORD& colour = index == 0 ? m_Colour1 : m_Colour2;
    const QPoint corner = button->mapToGlobal(QPoint(button->width() - 34, button->height()));
    // The object name is the control number that OnInitDialog stored as text, turned back into a
    // number here.
    if (FillSwatchFlyout::PickColour(m_pDocument, button->objectName().toUInt(), colour, corner, this))
        button->SetColour(colour);
}

void WebYoutubeDlg::OnOK()
{
    bool* flags[] = {&m_bAutoPlay, &m_bLoop, &m_bShowInfo, &m_bFullScreen, &m_bRelated, &m_bHd, &m_bBorder};
    for (std::size_t i = 0; i < std::size(kChecks); ++i)
        *flags[i] = m_pChecks[i]->isChecked();
    // Has to follow the loop: m_bBorder, just read from its box, selects the size given to a bare
    // ID.
    ParseAddress(CString(m_pAddress->text()), m_bBorder, m_strId, m_Size);
    if (m_strId.IsEmpty()) {
        MessageBoxService::ShowText(kNoIdMessage, CString(kNoId), MB_OK | MB_ICONWARNING, this);
        m_pAddress->setFocus();
        m_pAddress->selectAll();
        // Returning without the base call keeps the dialog open with the text selected for
        // retyping. The flags already taken over are read again at the next OK.
        return;
    }
    VCResourceDialog::OnOK();
}

// Makes a new object on each call and hands it to the caller; the edited object itself is not
// changed.
YoutubeObject* WebYoutubeDlg::CreateObject() const
{
    YoutubeObject* video = m_pObject ? new YoutubeObject(*m_pObject) : new YoutubeObject;
    // When editing, the size parsed from the address is ignored. For a new clip it is used only if
    // both sides are positive: a plain link parses to 0 by 0, so the object keeps the size it was
    // constructed with.
    if (m_pObject) {
        // The copy keeps the edited object's place and size.
        video->SetDefaultSize(m_pObject->GetDefaultSize());
    } else if (m_Size.cx > 0 && m_Size.cy > 0) {
        video->SetDefaultSize(m_Size);
    }
    // From here on the copy and the new object are treated alike, so each option shown in the
    // dialog replaces what the copy brought along.
    video->SetYoutubeId(m_strId);
    video->SetAutoPlay(m_bAutoPlay);
    video->SetLoop(m_bLoop);
    video->SetShowInfo(m_bShowInfo);
    video->SetAllowFullscreen(m_bFullScreen);
    video->SetIncludeRelated(m_bRelated);
    video->SetPlayInHd(m_bHd);
    video->SetBorder(m_bBorder);
    video->SetColour1(m_Colour1);
    video->SetColour2(m_Colour2);
    return video;
}
