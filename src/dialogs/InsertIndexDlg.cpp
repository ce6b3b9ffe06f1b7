/*
 * Lets the user write an index entry for the text at the caret, or start from an entry already in
 * the story. SetContext comes before Run: it proposes the word at the caret and collects the
 * story's distinct entries, which OnInitDialog then puts into the controls. The list and the
 * Previous and Next buttons all lead to ShowMark, which loads one entry into the fields and
 * selects its mark in the text. The result members change in OnOK, and only after its checks have
 * passed.
 */
#include "dialogs/InsertIndexDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/text/StoryNavigator.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/glyphs/CGlyphIndex.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/story/visitors/CVGlyphToCString.h"
#include "platform/ui/CView.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"

// Lets the dialog be made from its run-time class, which needs a constructor without arguments;
// the story and caret therefore arrive later through SetContext.
IMPLEMENT_DYNCREATE(InsertIndexDlg, CObject)

namespace {

CString Trimmed(const QLineEdit* edit)
{
    return CString(edit->text().trimmed());
}

} // namespace

// Each input control is named after its numeric control id, so it can be found by that id as text.
InsertIndexDlg::InsertIndexDlg() : VCResourceDialog(IDD)
{
    setObjectName(QStringLiteral("InsertIndexDlg"));
    setWindowTitle(LoadResString(1623).ToQString());
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pMain = new QLineEdit(this);
    m_pMain->setObjectName(QString::number(IDC_MAIN_ENTRY));
    m_pSub = new QLineEdit(this);
    m_pSub->setObjectName(QString::number(IDC_SUB_ENTRY));
    fields->addRow(QStringLiteral("&Main entry:"), m_pMain);
    fields->addRow(QStringLiteral("&Sub-entry:"), m_pSub);
    layout->addLayout(fields);
    auto* reference = new QGridLayout;
    m_pNoReference = new QRadioButton(QStringLiteral("&Page reference"), this);
    m_pNoReference->setObjectName(QString::number(IDC_NO_REFERENCE));
    m_pUseReference = new QRadioButton(QStringLiteral("&Cross-reference:"), this);
    m_pUseReference->setObjectName(QString::number(IDC_USE_REFERENCE));
    m_pReference = new QLineEdit(this);
    m_pReference->setObjectName(QString::number(IDC_REFERENCE));
    reference->addWidget(m_pNoReference, 0, 0);
    reference->addWidget(m_pUseReference, 1, 0);
    reference->addWidget(m_pReference, 1, 1);
    layout->addLayout(reference);
    m_pFirst = new QCheckBox(QStringLiteral("&Bold page number"), this);
    m_pFirst->setObjectName(QString::number(IDC_FIRST_FLAG));
    m_pSecond = new QCheckBox(QStringLiteral("&Italic page number"), this);
    m_pSecond->setObjectName(QString::number(IDC_SECOND_FLAG));
    layout->addWidget(m_pFirst);
    layout->addWidget(m_pSecond);
    auto* marksLabel = new QLabel(QStringLiteral("&Entries in this story:"), this);
    m_pMarks = new QListWidget(this);
    m_pMarks->setObjectName(QString::number(IDC_MARKS));
    marksLabel->setBuddy(m_pMarks);
    layout->addWidget(marksLabel);
    layout->addWidget(m_pMarks, 1);
    auto* steps = new QHBoxLayout;
    m_pPrevious = new QPushButton(QStringLiteral("&Previous"), this);
    m_pPrevious->setObjectName(QString::number(IDC_PREVIOUS));
    m_pNext = new QPushButton(QStringLiteral("&Next"), this);
    m_pNext->setObjectName(QString::number(IDC_NEXT));
    steps->addWidget(m_pPrevious);
    steps->addWidget(m_pNext);
    steps->addStretch(1);
    layout->addLayout(steps);
    layout->addWidget(MakeOkCancelButtons(*this));

    // The two radio buttons exclude each other, so choosing "Page reference" toggles this one as
    // well and a single connection covers both.
    connect(m_pUseReference, &QRadioButton::toggled, this, [this] { UpdateReferenceState(); });
    connect(m_pMarks, &QListWidget::currentRowChanged, this, [this](int row) {
        // Clearing the list reports row -1, and the placeholder shown for an empty story has no
        // index in its data; neither may reach ShowMark.
        if (row >= 0 && m_pMarks->isEnabled())
            ShowMark(m_pMarks->item(row)->data(Qt::UserRole).toInt());
    });
    connect(m_pPrevious, &QPushButton::clicked, this, [this] { Step(false); });
    connect(m_pNext, &QPushButton::clicked, this, [this] { Step(true); });
}

InsertIndexDlg::~InsertIndexDlg() = default;

// Walks the story in text order and keeps the first mark of each distinct entry. If the same entry
// stands in paragraphs 0 and 3, the list has one item, placed at paragraph 0.
std::vector<InsertIndexDlg::Mark> InsertIndexDlg::CollectMarks(const Story::CStory& story)
{
    std::vector<Mark> marks;
    // The position type takes a story that is not const; nothing is changed through the pointer in
    // this method.
    auto* owner = const_cast<Story::CStory*>(&story);
    for (int p = 0; p < story.GetParagraphCount(); ++p) {
        const Story::CParagraph& paragraph = *story.GetParagraph(p);
        for (int g = 0; g < paragraph.size(); ++g) {
            const auto* index = dynamic_cast<const Story::CGlyphIndex*>(paragraph[g].GetGlyph());
            if (!index)
                continue;
            Mark mark{index->GetMainEntry(), index->GetSubEntry(), index->GetReferenceText(), index->IsBold(),
                      index->IsItalic(), Story::CLogPos(owner, p, g)};
            if (std::none_of(marks.begin(), marks.end(), [&](const Mark& seen) { return seen.SameEntry(mark); }))
                marks.push_back(mark);
        }
    }
    return marks;
}

void InsertIndexDlg::SetContext(CView*, StoryNavigator* navigator, Story::CSelection* selection)
{
    m_pNavigator = navigator;
    // Cleared before the early returns, so a dialog without a usable selection shows no marks from
    // an earlier story.
    m_marks.clear();
    m_nCurrent = -1;
    if (!selection || !selection->HasPosition())
        return;
    const Story::CLogPos caret = selection->GetCaret();
    const Story::CLogRange word = Story::CSelection::GetWordAt(caret);
    // The word around the caret becomes the proposed main entry, without the blanks at its ends.
    m_strMain = Story::CVGlyphToCString::GetText(word.GetFrom(), word.GetTo()).ToQString().trimmed();
    Story::CStory* story = selection->GetStory();
    if (!story)
        return;
    m_marks = CollectMarks(*story);
    // The mark standing just before the caret is the one being edited.
    if (caret.GetIGlyph() > 0) {
        const Story::CParagraph& paragraph = *story->GetParagraph(caret.GetIPara());
        const int before = caret.GetIGlyph() - 1;
        if (const auto* index = dynamic_cast<const Story::CGlyphIndex*>(paragraph[before].GetGlyph())) {
            const Mark here{index->GetMainEntry(), index->GetSubEntry(), index->GetReferenceText(),
                            index->IsBold(), index->IsItalic(), Story::CLogPos(story, caret.GetIPara(), before)};
            // Compared by content and not by position, because CollectMarks drops repeats and the
            // mark at the caret may be one of them.
            for (size_t i = 0; i < m_marks.size(); ++i)
                if (m_marks[i].SameEntry(here))
                    m_nCurrent = int(i);
        }
    }
}

bool InsertIndexDlg::Run(CView* parent)
{
    // Setting a parent without flags would turn the dialog into a child drawn inside the view;
    // passing the flags along with Qt::Dialog keeps it a window of its own.
    if (parent && parent->GetWidget())
        setParent(parent->GetWidget(), windowFlags() | Qt::Dialog);
    return DoModal() == IDOK;
}

BOOL InsertIndexDlg::OnInitDialog()
{
    m_pMain->setText(m_strMain.ToQString());
    m_pSub->setText(m_strSub.ToQString());
    m_pFirst->setChecked(m_bFirst);
    m_pSecond->setChecked(m_bSecond);
    // With no reference stored, the field still gets a starting text, ready for a switch to
    // "Cross-reference". OnOK ignores it while "Page reference" is chosen.
    m_pReference->setText(m_strReference.IsEmpty() ? LoadResString(IDS_SEE).ToQString() : m_strReference.ToQString());
    (m_strReference.IsEmpty() ? m_pNoReference : m_pUseReference)->setChecked(true);
    // Called directly because the toggled signal is not sent when the button already had that
    // state.
    UpdateReferenceState();
    m_pMarks->clear();
    for (size_t i = 0; i < m_marks.size(); ++i) {
        const Mark& mark = m_marks[i];
        CString text;
        text.Format(LoadResString(IDS_ENTRY_FORMAT), mark.main, mark.sub);
        if (!mark.reference.IsEmpty()) {
            // A copy is needed, since text is both an argument and the target of the next Format.
            const CString entry = text;
            text.Format(LoadResString(IDS_REFERENCE_FORMAT), entry, mark.reference);
        }
        auto* item = new QListWidgetItem(text.ToQString(), m_pMarks);
        // The item carries its index in m_marks, which the row handler passes to ShowMark.
        item->setData(Qt::UserRole, int(i));
    }
    if (m_marks.empty()) {
        // The placeholder is information and not an entry, so the list is disabled to keep it from
        // being chosen.
        new QListWidgetItem(LoadResString(IDS_NO_ALTERNATIVES).ToQString(), m_pMarks);
        m_pMarks->setEnabled(false);
    }
    m_pPrevious->setEnabled(!m_marks.empty());
    m_pNext->setEnabled(!m_marks.empty());
    // Comes after the fields are filled, so the mark at the caret replaces the proposed word and
    // the stored values.
    if (m_nCurrent >= 0)
        ShowMark(m_nCurrent);
    m_pMain->setFocus();
    m_pMain->selectAll();
    return TRUE;
}

// Loads one mark into the fields and makes it the current one; an index outside the list changes
// nothing.
void InsertIndexDlg::ShowMark(int index)
{
    if (index < 0 || index >= int(m_marks.size()))
        return;
    m_nCurrent = index;
    const Mark& mark = m_marks[size_t(index)];
    m_pMain->setText(mark.main.ToQString());
    m_pSub->setText(mark.sub.ToQString());
    m_pFirst->setChecked(mark.first);
    m_pSecond->setChecked(mark.second);
    // The reference field keeps its old text here, as it is disabled and not read in this state.
    if (mark.reference.IsEmpty()) {
        m_pNoReference->setChecked(true);
    } else {
        m_pReference->setText(mark.reference.ToQString());
        m_pUseReference->setChecked(true);
    }
    {
        // Without the blocker the new row would call ShowMark again through the list's signal.
        const QSignalBlocker quiet(m_pMarks);
        m_pMarks->setCurrentRow(index);
    }
    if (m_pNavigator) {
        // The mark is a single glyph, so the range ends one further: a mark at glyph 7 selects
        // from 7 to 8.
        const Story::CLogPos after(mark.pos.GetStory(), mark.pos.GetIPara(), mark.pos.GetIGlyph() + 1);
        m_pNavigator->SelectRange(mark.pos, after);
    }
}

void InsertIndexDlg::Step(bool forward)
{
    if (m_marks.empty())
        return;
    const int last = int(m_marks.size()) - 1;
    // With no current mark, Next opens the first and Previous the last. Otherwise the ends hold:
    // with three marks, Next on index 2 gives 3, which is cut back to 2, and that mark is loaded
    // again.
    if (m_nCurrent < 0)
        ShowMark(forward ? 0 : last);
    else
        ShowMark(std::clamp(m_nCurrent + (forward ? 1 : -1), 0, last));
}

void InsertIndexDlg::UpdateReferenceState()
{
    m_pReference->setEnabled(m_pUseReference->isChecked());
}

// Returning without EndDialog keeps the dialog open with the focus on the field to fill in. The
// texts are trimmed first, so blanks alone count as empty.
void InsertIndexDlg::OnOK()
{
    const CString main = Trimmed(m_pMain);
    if (main.IsEmpty()) {
        MessageBoxService::Show(IDS_EMPTY_ENTRY, MB_OK | MB_ICONINFORMATION, this);
        m_pMain->setFocus();
        return;
    }
    // Stays empty for a page reference; an empty reference is how OnInitDialog and ShowMark tell
    // the two kinds apart.
    CString reference;
    if (m_pUseReference->isChecked()) {
        reference = Trimmed(m_pReference);
        if (reference.IsEmpty()) {
            MessageBoxService::Show(IDS_EMPTY_REFERENCE, MB_OK | MB_ICONINFORMATION, this);
            m_pReference->setFocus();
            return;
        }
    }
    // Stored together once both checks are past, so a refused OK leaves the earlier values whole.
    // The sub-entry may be empty.
    m_strMain = main;
    m_strReference = reference;
    m_strSub = Trimmed(m_pSub);
    m_bFirst = m_pFirst->isChecked();
    m_bSecond = m_pSecond->isChecked();
    EndDialog(IDOK);
}
