/*
 * Searches the captions of the gallery list and optionally rewrites them, showing the hits in a
 * result list below the options. The four command buttons lead to two routines, FindOne for the
 * next hit and FindEvery for all rows, each with a flag for replacing. Both first call
 * StartCommand, which clears the last outcome and refuses unusable input, then take a matcher
 * built from the option boxes. The dialog is modeless and closing hides it, so one object can
 * serve many searches. Options and column widths live in function statics and outlast it, while
 * the text histories are saved on destruction.
 */
#include "gallery/ui/dialogs/CGalleryFindDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPixmap>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

#include "gallery/objects/CGalleryImage.h"
#include "gallery/ui/dialogs/CFindCaseFullWord.h"
#include "gallery/ui/dialogs/CFindCasePartWord.h"
#include "gallery/ui/dialogs/CFindNoCaseFullWord.h"
#include "gallery/ui/dialogs/CFindNoCasePartWord.h"
#include "gallery/ui/dialogs/CGalleryFindListCtrl.h"
#include "gallery/ui/dialogs/CGalleryListCtrl.h"
#include "gallery/ui/dialogs/GalleryHistoryBoxes.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogText.h"

namespace {

enum : UINT
{
    IDS_NOT_ALL_LOADED = 2731,
    IDS_NOT_FOUND = 2754,
};

constexpr int kNotAllLoadedPicture = 20029;
constexpr int kNotFoundPicture = 20030;
// Fill and Save must be given the same format, or the saved entries are not found again.
constexpr const char16_t* kFindHistory = u"GalleryFind%d";
constexpr const char16_t* kReplaceHistory = u"GalleryReplace%d";

// Column widths of the result list, starting at 80 and 250. The destructor writes them and
// OnInitDialog reads them, so a later dialog opens with the widths the last one had.
std::array<int, 2>& ResultWidths()
{
    static std::array<int, 2> widths{80, 250};
    return widths;
}

QCheckBox* OptionBox(QWidget* parent, UINT id, bool on)
{
    auto* box = new QCheckBox(DialogText(id), parent);
    box->setObjectName(QString::number(id));
    box->setChecked(on);
    return box;
}

} // namespace

// One set of options shared by all instances for the program's run. The constructor reads it to
// set the boxes, and each toggle writes back at once, so nothing has to be saved on closing.
CGalleryFindDlg::Options& CGalleryFindDlg::RunOptions()
{
    static Options options;
    return options;
}

CGalleryFindDlg::CGalleryFindDlg(CGalleryObject* imageSet, CGalleryListCtrl* list, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pImageSet(imageSet), m_pList(list)
{
    setObjectName(QStringLiteral("CGalleryFindDlg"));
    setWindowTitle(DialogText(IDD));
    // Not modal, so the gallery list stays usable between searches; the commands therefore read
    // its current row and row count afresh each time.
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QGridLayout;
    m_pFind = GalleryHistoryBoxes::Make(this, IDC_FIND);
    m_pReplace = GalleryHistoryBoxes::Make(this, IDC_REPLACE);
    boxes->addWidget(new QLabel(DialogText(IDC_FIND), this), 0, 0);
    boxes->addWidget(m_pFind, 0, 1);
    boxes->addWidget(new QLabel(DialogText(IDC_REPLACE), this), 1, 0);
    boxes->addWidget(m_pReplace, 1, 1);
    layout->addLayout(boxes);
    auto* options = new QHBoxLayout;
    m_pMatchCase = OptionBox(this, IDC_MATCH_CASE, RunOptions().matchCase);
    m_pWhole = OptionBox(this, IDC_WHOLE, RunOptions().wholeCaption);
    m_pSearchUp = OptionBox(this, IDC_SEARCH_UP, RunOptions().searchUp);
    options->addWidget(m_pMatchCase);
    options->addWidget(m_pWhole);
    options->addWidget(m_pSearchUp);
    layout->addLayout(options);
    m_pResults = new CGalleryFindListCtrl(list, this);
    layout->addWidget(m_pResults, 1);
    auto* bottom = new QHBoxLayout;
    m_pStatusPicture = new QLabel(this);
    m_pStatusText = new QLabel(this);
    m_pStatusText->setObjectName(QString::number(IDC_STATUS_TEXT));
    bottom->addWidget(m_pStatusPicture);
    bottom->addWidget(m_pStatusText, 1);
    for (auto [id, slot] : {std::pair{IDC_FIND_NEXT, &CGalleryFindDlg::OnFindNext},
                            std::pair{IDC_FIND_ALL, &CGalleryFindDlg::OnFindAll},
                            std::pair{IDC_REPLACE_NEXT, &CGalleryFindDlg::OnReplaceNext},
                            std::pair{IDC_REPLACE_ALL, &CGalleryFindDlg::OnReplaceAll}}) {
        auto* button = new QPushButton(DialogText(id), this);
        button->setObjectName(QString::number(id));
        // A push button in a dialog is an auto-default button unless told otherwise, and Enter in
        // a text box could then set off a search or a replacement.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, slot);
        bottom->addWidget(button);
    }
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QString::number(IDCANCEL));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, [this] { OnCancel(); });
    bottom->addWidget(close);
    layout->addLayout(bottom);

    connect(m_pMatchCase, &QCheckBox::toggled, this, [](bool on) { RunOptions().matchCase = on; });
    connect(m_pWhole, &QCheckBox::toggled, this, [](bool on) { RunOptions().wholeCaption = on; });
    connect(m_pSearchUp, &QCheckBox::toggled, this, [](bool on) { RunOptions().searchUp = on; });
}

// The child widgets are still alive here, since Qt deletes them in the base destructor that runs
// after this body. That is why widths and histories can still be read from them.
CGalleryFindDlg::~CGalleryFindDlg()
{
    ResultWidths() = {m_pResults->columnWidth(0), m_pResults->columnWidth(1)};
    GalleryHistoryBoxes::Save(*m_pFind, CString(kFindHistory), kHistory);
    GalleryHistoryBoxes::Save(*m_pReplace, CString(kReplaceHistory), kHistory);
}

BOOL CGalleryFindDlg::OnInitDialog()
{
    GalleryHistoryBoxes::Fill(*m_pFind, CString(kFindHistory), kHistory);
    GalleryHistoryBoxes::Fill(*m_pReplace, CString(kReplaceHistory), kHistory);
    m_pResults->setColumnWidth(0, ResultWidths()[0]);
    m_pResults->setColumnWidth(1, ResultWidths()[1]);
    SetStatus(StatusNone);
    return TRUE;
}

void CGalleryFindDlg::OnCancel()
{
    // Close only hides: the editor shows the dialog again.
    hide();
}

// Gives null for an id that is not one of the three options.
QCheckBox* CGalleryFindDlg::GetOption(UINT id) const
{
    switch (id) {
    case IDC_MATCH_CASE:
        return m_pMatchCase;
    case IDC_WHOLE:
        return m_pWhole;
    case IDC_SEARCH_UP:
        return m_pSearchUp;
    default:
        return nullptr;
    }
}

// Each showing starts with no results and no status, so hits from an earlier search do not linger
// after the list has changed.
void CGalleryFindDlg::Show(bool show)
{
    if (!show) {
        hide();
        return;
    }
    InitDialog();
    m_pResults->RemoveResults();
    SetStatus(StatusNone);
    // The parameter hides the method of the same name, hence the explicit this.
    this->show();
    raise();
}

// The picture's object name changes with the status, so a lookup by id finds it only under the
// status it shows. For StatusNone the old text and picture stay set but are hidden.
void CGalleryFindDlg::SetStatus(int status)
{
    m_nStatus = status;
    if (status == StatusNotAllLoaded) {
        m_pStatusText->setText(LoadResString(IDS_NOT_ALL_LOADED).ToQString());
        m_pStatusPicture->setObjectName(QString::number(IDC_STATUS_WARNING));
        m_pStatusPicture->setPixmap(QPixmap(QStringLiteral(":/pictures/%1.png").arg(kNotAllLoadedPicture)));
    } else if (status == StatusNotFound) {
        m_pStatusText->setText(LoadResString(IDS_NOT_FOUND).ToQString());
        m_pStatusPicture->setObjectName(QString::number(IDC_STATUS_NOT_FOUND));
        m_pStatusPicture->setPixmap(QPixmap(QStringLiteral(":/pictures/%1.png").arg(kNotFoundPicture)));
    }
    m_pStatusText->setVisible(status != StatusNone);
    m_pStatusPicture->setVisible(status != StatusNone);
}

// Built anew for each command, so it follows the boxes as they are at that moment. The caller owns
// the result.
std::unique_ptr<CBaseFind> CGalleryFindDlg::MakeMatcher() const
{
    const bool matchCase = m_pMatchCase->isChecked();
    const bool whole = m_pWhole->isChecked();
    if (matchCase)
        return whole ? std::unique_ptr<CBaseFind>(new CFindCaseFullWord)
                     : std::make_unique<CFindCasePartWord>();
    return whole ? std::unique_ptr<CBaseFind>(new CFindNoCaseFullWord)
                 : std::make_unique<CFindNoCasePartWord>();
}

// Keeps the newest text on top and at most kHistory entries. Empty text is ignored, and text
// already present in any letter case leaves the order as it is: with "Sea" listed, "sea" adds
// nothing.
void CGalleryFindDlg::AddToHistory(QComboBox& box, const QString& text)
{
    if (text.isEmpty())
        return;
    for (int entry = 0; entry < box.count(); ++entry)
        if (box.itemText(entry).compare(text, Qt::CaseInsensitive) == 0)
            return;
    // Changing the entries and the index can alter the edit field, so what was typed is put back
    // at the end.
    const QString typed = box.currentText();
    while (box.count() >= kHistory)
        box.removeItem(box.count() - 1);
    box.insertItem(0, text);
    box.setCurrentIndex(-1);
    box.setEditText(typed);
}

// On true the list exists and has at least one row, which the callers rely on without checking
// again. On false the old results are already gone and no history entry was added.
bool CGalleryFindDlg::StartCommand(bool replacing)
{
    SetStatus(StatusNone);
    m_pResults->RemoveResults();
    const QString text = m_pFind->currentText();
    if (text.isEmpty() || !m_pList || m_pList->GetImageRowCount() == 0)
        return false;
    AddToHistory(*m_pFind, text);
    if (replacing)
        AddToHistory(*m_pReplace, m_pReplace->currentText());
    return true;
}

// The row must have an image. The caption is changed in place, so the caller goes on to report the
// new text, and image and list cell are updated together to stay in step.
void CGalleryFindDlg::ReplaceInRow(int row, CString& caption, const CBaseFind& matcher, const CString& text,
                                   const CString& replacement)
{
    matcher.Replace(caption, text, replacement);
    m_pList->GetRowImage(row)->SetCaption(caption);
    // The hit's own row: the list may be sorted by any column.
    m_pList->SetItemText(row, CGalleryListCtrl::ColCaption, caption);
}

// Tests rows from the neighbour of the current one, wrapping at the end, and stops at the first
// hit.
void CGalleryFindDlg::FindOne(bool replacing)
{
    if (!StartCommand(replacing))
        return;
    const std::unique_ptr<CBaseFind> matcher = MakeMatcher();
    const CString text(m_pFind->currentText());
    const CString replacement(m_pReplace->currentText());
    // If the matcher counts both texts as the same, no caption is rewritten, but the row is still
    // reported as a hit.
    const bool same = replacing && matcher->IsSame(text, replacement);
    const int n = m_pList->GetImageRowCount();
    const int current = m_pList->GetCurrentRow();
    const bool up = m_pSearchUp->isChecked();
    int at = 0;
    int stop = 0;
    // With 5 rows and row 2 current, searching down tests 3, 4, 0, 1 and stops at 2 untested;
    // searching up tests 1, 0, 4, 3. With no current row, or none beyond it in the search
    // direction, at equals stop and all 5 rows are tested.
    if (!up) {
        if (current < 0 || current >= n - 1)
            at = stop = 0;
        else {
            at = current + 1;
            stop = current;
        }
    } else if (current > 0 && current < n) {
        at = current - 1;
        stop = current;
    } else
        at = stop = n - 1;
    // A start at the stop mark still tests that row once.
    bool first = true;
    while (first || at != stop) {
        first = false;
        CGalleryImage* image = m_pList->GetRowImage(at);
        CString caption = image ? image->GetCaption() : CString();
        if (image && matcher->Matches(caption, text)) {
            if (replacing && !same) {
                ReplaceInRow(at, caption, *matcher, text, replacement);
                m_pList->RedrawRow(at);
            }
            // The result holds the image's position rather than the row, because row numbers
            // depend on how the list is sorted.
            m_pResults->AddResult(image->GetPosition(), caption.ToQString());
            m_pList->ScrollToRow(at, CGalleryListCtrl::ColCaption, true);
            return;
        }
        // Of 5 rows, 4 is followed by 0 going down, and 0 by 4 going up.
        at = up ? (at - 1 < 0 ? n - 1 : at - 1) : (at + 1 >= n ? 0 : at + 1);
    }
    SetStatus(StatusNotFound);
}

// Visits all rows in list order, whatever the current row and search direction.
void CGalleryFindDlg::FindEvery(bool replacing)
{
    if (!StartCommand(replacing))
        return;
    const std::unique_ptr<CBaseFind> matcher = MakeMatcher();
    const CString text(m_pFind->currentText());
    const CString replacement(m_pReplace->currentText());
    const bool same = replacing && matcher->IsSame(text, replacement);
    const int rows = m_pList->GetImageRowCount();
    std::vector<std::pair<int, QString>> hits;
    hits.reserve(static_cast<size_t>(rows));
    {
        // The list hears of the rewritten captions once, not row by row.
        const CGalleryListCtrl::FillScope rewriting(*m_pList);
        for (int row = 0; row < rows; ++row) {
            CGalleryImage* image = m_pList->GetRowImage(row);
            if (!image)
                continue;
            CString caption = image->GetCaption();
            if (!matcher->Matches(caption, text))
                continue;
            if (replacing && !same)
                ReplaceInRow(row, caption, *matcher, text, replacement);
            hits.emplace_back(image->GetPosition(), caption.ToQString());
        }
    }
    // Must be read before the hits are moved away, as a moved-from vector has no dependable
    // content.
    const bool found = !hits.empty();
    m_pResults->AddResults(std::move(hits));
    m_pList->viewport()->update();
    // Finding nothing takes precedence; the notice about images not loaded appears only beside
    // actual hits.
    SetStatus(!found ? StatusNotFound : AnyImageNotLoaded() ? StatusNotAllLoaded : StatusNone);
}

// An image without a cache id counts as not loaded; rows without an image are passed over.
bool CGalleryFindDlg::AnyImageNotLoaded() const
{
    for (int row = 0; row < m_pList->GetImageRowCount(); ++row)
        if (CGalleryImage* image = m_pList->GetRowImage(row); image && !image->HasCacheId())
            return true;
    return false;
}

void CGalleryFindDlg::OnFindNext()
{
    FindOne(false);
}

void CGalleryFindDlg::OnReplaceNext()
{
    FindOne(true);
}

void CGalleryFindDlg::OnFindAll()
{
    FindEvery(false);
}

void CGalleryFindDlg::OnReplaceAll()
{
    FindEvery(true);
}
