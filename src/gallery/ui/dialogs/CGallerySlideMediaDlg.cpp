/*
 * Asks where a slide show's media comes from: local images, an RSS address or a Director address.
 * OnInitDialog loads each address box's history and shows the current choice, and
 * UpdateUrlControls enables only the box that belongs to the checked button. OnOK checks the
 * address, moves it to the top of its history and stores type and address together. Until that
 * succeeds, the values given to the constructor stay unchanged.
 */
#include "gallery/ui/dialogs/CGallerySlideMediaDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "gallery/ui/dialogs/GalleryHistoryBoxes.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

enum : UINT
{
    IDS_ADD_DIRECTOR_URL = 2779,
    IDS_ADD_RSS_URL = 2780,
};

// Each kind of address has its own pattern, which keeps the two histories apart. Filling and
// saving must use the same pattern and kHistory, or saved entries would not come back.
constexpr const char16_t* kRssHistory = u"GalleryMediaRss%d";
constexpr const char16_t* kDirectorHistory = u"GalleryMediaDirector%d";

} // namespace

CGallerySlideMediaDlg::CGallerySlideMediaDlg(int mediaType, const CString& url, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_nMediaType(mediaType), m_strUrl(url)
{
    setObjectName(QStringLiteral("CGallerySlideMediaDlg"));
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(DialogText(IDC_EXPLANATION), this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* grid = new QGridLayout;
    // A position in this array becomes the index in m_pChoices, which is read elsewhere with
    // LocalImages, RssMedia and Director, so the order must agree with those values.
    const std::array<UINT, 3> ids{IDC_LOCAL, IDC_RSS, IDC_DIRECTOR};
    for (std::size_t choice = 0; choice < ids.size(); ++choice) {
        m_pChoices[choice] = new QRadioButton(DialogText(ids[choice]), this);
        m_pChoices[choice]->setObjectName(QString::number(ids[choice]));
        grid->addWidget(m_pChoices[choice], int(choice), 0, 1, 2);
        connect(m_pChoices[choice], &QRadioButton::clicked, this, &CGallerySlideMediaDlg::UpdateUrlControls);
    }
    m_pRssLabel = new QLabel(DialogText(IDC_RSS_LABEL), this);
    m_pRssBox = GalleryHistoryBoxes::Make(this, IDC_RSS_URL);
    m_pDirectorLabel = new QLabel(DialogText(IDC_DIRECTOR_LABEL), this);
    m_pDirectorBox = GalleryHistoryBoxes::Make(this, IDC_DIRECTOR_URL);
    grid->addWidget(m_pRssLabel, 3, 0);
    grid->addWidget(m_pRssBox, 3, 1);
    grid->addWidget(m_pDirectorLabel, 4, 0);
    grid->addWidget(m_pDirectorBox, 4, 1);
    layout->addLayout(grid);
    auto* note = new QLabel(DialogText(IDC_NOTE), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addWidget(MakeOkCancelButtons(*this));
}

QRadioButton* CGallerySlideMediaDlg::GetChoice(int mediaType) const
{
    // Anything outside 0 to 2 gives null, so callers with an unchecked type must test the result.
    return mediaType >= 0 && mediaType < 3 ? m_pChoices[mediaType] : nullptr;
}

BOOL CGallerySlideMediaDlg::OnInitDialog()
{
    GalleryHistoryBoxes::Fill(*m_pRssBox, CString(kRssHistory), kHistory);
    GalleryHistoryBoxes::Fill(*m_pDirectorBox, CString(kDirectorHistory), kHistory);
    // Clears whatever entry filling the box may have selected, so only the address passed in can
    // appear as the current one.
    m_pRssBox->setCurrentIndex(-1);
    m_pDirectorBox->setCurrentIndex(-1);
    // An unknown media type falls back to local images; the address passed in is then not shown.
    const int type = m_nMediaType == RssMedia || m_nMediaType == Director ? m_nMediaType : LocalImages;
    m_pChoices[type]->setChecked(true);
    if (type == RssMedia)
        m_pRssBox->setEditText(m_strUrl.ToQString());
    else if (type == Director)
        m_pDirectorBox->setEditText(m_strUrl.ToQString());
    // Needed here because setChecked does not emit clicked, the signal that otherwise runs this
    // method.
    UpdateUrlControls();
    return TRUE;
}

void CGallerySlideMediaDlg::UpdateUrlControls()
{
    const bool rss = m_pChoices[RssMedia]->isChecked();
    const bool director = m_pChoices[Director]->isChecked();
    m_pRssLabel->setEnabled(rss);
    m_pRssBox->setEnabled(rss);
    m_pDirectorLabel->setEnabled(director);
    m_pDirectorBox->setEnabled(director);
}

void CGallerySlideMediaDlg::OnOK()
{
    QComboBox* box = nullptr;
    int type = LocalImages;
    if (m_pChoices[RssMedia]->isChecked()) {
        type = RssMedia;
        box = m_pRssBox;
    } else if (m_pChoices[Director]->isChecked()) {
        type = Director;
        box = m_pDirectorBox;
    }
    // Read before the history is changed, since removing an item can alter the box's current text.
    // Local images have no box and so store an empty address.
    const QString url = box ? box->currentText().trimmed() : QString();
    // An address of spaces alone is trimmed to nothing and refused as well; the dialog stays open
    // with nothing stored.
    if (box && url.isEmpty()) {
        MessageBoxService::Show(type == RssMedia ? IDS_ADD_RSS_URL : IDS_ADD_DIRECTOR_URL,
                                MB_OK | MB_ICONWARNING, this);
        return;
    }
    if (box) {
        // Moves a known address to the front rather than listing it twice: A, B, C with C entered
        // becomes C, A, B. The search is case-sensitive, so another spelling in capitals counts as
        // a new entry.
        const int old = box->findText(url);
        if (old >= 0)
            box->removeItem(old);
        box->insertItem(0, url);
    }
    m_nMediaType = type;
    m_strUrl = CString(url);
    // Both histories are written, though only the chosen one can have gained an entry here.
    GalleryHistoryBoxes::Save(*m_pRssBox, CString(kRssHistory), kHistory);
    GalleryHistoryBoxes::Save(*m_pDirectorBox, CString(kDirectorHistory), kHistory);
    VCResourceDialog::OnOK();
}
