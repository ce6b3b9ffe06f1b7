/*
 * Builds its controls in the constructor, compares the two page sizes when the dialog opens, and
 * turns the chosen button into a resize mode. The caller has to pass the sizes, the page count and
 * the empty flags before the dialog runs, because OnInitDialog derives the comparison, the texts
 * and the preselected choices from them. DoDataExchange moves the choices between members and
 * buttons, and OnOK reads them back before closing.
 */
#include "dialogs/ResizeDocDlg.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"

namespace {

constexpr UINT IDS_BIGGER = 5049;
constexpr UINT IDS_PAGE_COUNT = 5050;
constexpr UINT IDS_SAME = 5051;
constexpr UINT IDS_SMALLER = 5052;

} // namespace

ResizeDocDlg::ResizeDocDlg(QWidget* parent, UINT templateId, bool noSinglePageCheck)
    : VCResourceDialog(templateId, parent), m_bNoSinglePageCheck(noSinglePageCheck)
{
    setWindowTitle(DialogText(templateId));
    auto* layout = new QVBoxLayout(this);
    m_pMessage = new QLabel(this);
    m_pMessage->setObjectName(QString::number(IDC_MESSAGE));
    m_pMessage->setWordWrap(true);
    layout->addWidget(m_pMessage);
    m_pPageCount = new QLabel(this);
    m_pPageCount->setObjectName(QString::number(IDC_PAGE_COUNT));
    layout->addWidget(m_pPageCount);
    const UINT resize[3] = {IDC_RESIZE_KEEP, IDC_RESIZE_FILE, IDC_RESIZE_NONE};
    // The six radio buttons share one parent, so without separate groups picking a place would
    // clear the resize choice.
    auto* resizeGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        m_pResize[i] = new QRadioButton(this);
        m_pResize[i]->setObjectName(QString::number(resize[i]));
        resizeGroup->addButton(m_pResize[i]);
        layout->addWidget(m_pResize[i]);
    }
    m_pSinglePage = new QCheckBox(DialogText(IDC_SINGLE_PAGE), this);
    m_pSinglePage->setObjectName(QString::number(IDC_SINGLE_PAGE));
    layout->addWidget(m_pSinglePage);
    const UINT place[3] = {IDC_PLACE_BEFORE, IDC_PLACE_ON, IDC_PLACE_AFTER};
    auto* placeGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        m_pPlace[i] = new QRadioButton(DialogText(place[i]), this);
        m_pPlace[i]->setObjectName(QString::number(place[i]));
        placeGroup->addButton(m_pPlace[i]);
        layout->addWidget(m_pPlace[i]);
    }
    layout->addWidget(MakeOkCancelButtons(*this));
}

void ResizeDocDlg::SetPageSizes(int documentWidth, int documentHeight, int fileWidth, int fileHeight)
{
    m_nDocumentWidth = documentWidth;
    m_nDocumentHeight = documentHeight;
    m_nFileWidth = fileWidth;
    m_nFileHeight = fileHeight;
}

int ResizeDocDlg::GetResizeMode() const
{
    switch (m_nResizeChoice) {
    case 0:
        return 1;
    case 2:
        return 3;
    default:
        // Taking the file's size must not shrink pages that already hold content. For a 100 x 200
        // document and a 150 x 100 file the comparison is 1, so the answer is 0, giving 150 x 200;
        // an empty document gets 2, the file's size.
        return m_bDocumentEmpty || m_nComparison <= 0 ? 2 : 0;
    }
}

void ResizeDocDlg::DoDataExchange(bool save)
{
    if (save) {
        for (int i = 0; i < 3; ++i) {
            if (m_pResize[i]->isChecked())
                m_nResizeChoice = i;
            if (m_pPlace[i]->isChecked())
                m_nPlaceChoice = i;
        }
        m_nSinglePage = m_pSinglePage->isChecked() ? 1 : 0;
        return;
    }
    m_pResize[std::clamp(m_nResizeChoice, 0, 2)]->setChecked(true);
    m_pPlace[std::clamp(m_nPlaceChoice, 0, 2)]->setChecked(true);
    m_pSinglePage->setChecked(m_nSinglePage != 0);
}

BOOL ResizeDocDlg::OnInitDialog()
{
    if (m_nFilePages != 1) {
        CString count;
        count.Format(LoadResString(IDS_PAGE_COUNT), m_nFilePages);
        m_pPageCount->setText(count.ToQString());
    }
    UINT message = IDS_SAME;
    // One larger dimension is enough to count as bigger, even when the other is smaller; the
    // smaller case is reached only when neither is larger.
    if (m_nFileWidth > m_nDocumentWidth || m_nFileHeight > m_nDocumentHeight) {
        m_nComparison = 1;
        message = IDS_BIGGER;
        // These assignments replace any choice made before the dialog opened. An empty document
        // preselects the file's size, a filled one keeps its own.
        m_nResizeChoice = m_bDocumentEmpty ? 1 : 0;
    } else if (m_nFileWidth < m_nDocumentWidth || m_nFileHeight < m_nDocumentHeight) {
        m_nComparison = -1;
        message = IDS_SMALLER;
        m_nResizeChoice = m_bDocumentEmpty ? 1 : 0;
    } else {
        m_nComparison = 0;
        m_nResizeChoice = 0;
    }
    m_pMessage->setText(LoadResStringWithPlaceholders(message).ToQString());
    const UINT resize[3] = {IDC_RESIZE_KEEP, IDC_RESIZE_FILE, IDC_RESIZE_NONE};
    for (int i = 0; i < 3; ++i) {
        m_pResize[i]->setText(DialogText(resize[i]));
        // Equal sizes leave nothing to decide: choice 0 stays selected and GetResizeMode answers
        // 1.
        m_pResize[i]->setEnabled(m_nComparison != 0);
    }
    m_nSinglePage = m_nFilePages == 1 && !m_bDocumentEmpty && !m_bNoSinglePageCheck ? 1 : 0;
    // Index 1 places on the current page, 2 after it. A file that is to go in as a single page, or
    // an empty current page, selects 1.
    m_nPlaceChoice = m_nSinglePage || m_bCurrentPageEmpty ? 1 : 2;
    DoDataExchange(false);
    return TRUE;
}

void ResizeDocDlg::OnOK()
{
    DoDataExchange(true);
    VCResourceDialog::OnOK();
}
