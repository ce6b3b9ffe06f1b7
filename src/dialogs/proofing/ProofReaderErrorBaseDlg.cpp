/*
 * Walks the chosen stories paragraph by paragraph and stops at each error for the derived dialog
 * to show. FindNext drives it: SearchError asks the spell checker, then the proof reader, and
 * moves on with NextParagraph when both have nothing more, while the decision methods change the
 * document or the engines before the next FindNext. The place is kept as a story index and a
 * paragraph index, which BuildStoryList carries over whenever the list is made again. Losing the
 * activation pauses the check, and Resume searches the same paragraph from its start. OnInitDialog
 * must have created the engines before a search, and OnDestroyDialog releases them.
 */
#include "dialogs/proofing/ProofReaderErrorBaseDlg.h"

#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

#include "commands/CmdTransaction.h"
#include "dialogs/DialogContainer.h"
#include "dialogs/MoveDialogAwayFromText.h"
#include "document/DornelDoc.h"
#include "document/text/LanguageList.h"
#include "document/text/ProofReaderError.h"
#include "document/text/SpellChecker.h"
#include "document/text/SpellCheckerOptions.h"
#include "document/text/StoryNavigator.h"
#include "model/resources/ResourcePrompts.h"
#include "model/visitors/StoryFinder.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCVersionString.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CSpell.h"
#include "platform/story/text/CStory.h"
#include "text/proofing/ProofReader.h"
#include "text/proofing/ProofReaderRules.h"

using Story::CLogPos;
using Story::CLogRange;
using Story::CParagraph;
using Story::CStory;

ProofReaderErrorBaseDlg::ProofReaderErrorBaseDlg(std::unique_ptr<StoryNavigator> navigator,
                                                 DialogContainer* container, UINT dialogId, QWidget* parent)
    : BaseDialog(container, dialogId, parent), m_pNavigator(std::move(navigator))
{
    setModal(false);
}

// Defined here because the unique_ptr members need the complete types of ProofReader, StoryFinder
// and ProofReaderError to delete them.
ProofReaderErrorBaseDlg::~ProofReaderErrorBaseDlg() = default;

DornelDoc* ProofReaderErrorBaseDlg::GetDocument() const
{
    return m_pNavigator ? m_pNavigator->GetDocument() : nullptr;
}

// Null before a list exists and once the index has passed the last story, which is how the walk's
// end is recognised.
CStory* ProofReaderErrorBaseDlg::GetCurrentStory() const
{
    return m_pStories && m_nStory < m_pStories->Stories.size() ? m_pStories->Stories[m_nStory] : nullptr;
}

BOOL ProofReaderErrorBaseDlg::OnInitDialog()
{
    // Taken once, before ShowCaption first adds a language to the window title.
    m_title = CString(windowTitle());
    DornelDoc* document = GetDocument();
    if (!document)
        return FALSE;
    m_pProofReader = std::make_unique<ProofReader>(document->GetLanguageList());
    m_pChecker = Kernel::CPtr<SpellChecker>(document->GetSpellChecker());
    if (QWidget* owner = parentWidget())
        move(owner->window()->geometry().center() - rect().center());
    BuildStoryList();
    return TRUE;
}

// Collects the stories of the range and keeps the place in them. Returns true only if the current
// story is still current, with its paragraph index untouched; otherwise the walk stands before the
// first paragraph of the story found. A range without its layout or spread falls through to the
// whole document.
bool ProofReaderErrorBaseDlg::BuildStoryList()
{
    auto stories = std::make_unique<StoryFinder>(0);
    Story::CLayout* layout = m_pNavigator ? m_pNavigator->GetCurrentLayout() : nullptr;
    Spread* spread = m_pNavigator ? m_pNavigator->GetCurrentSpread() : nullptr;
    const int range = GetCheckRange();
    if (range == SelectedStory && layout)
        stories->AddLayout(layout->GetFinalOwningLayout());
    else if (range == CurrentPage && spread)
        stories->VisitSpread(spread);
    else if (DornelDoc* document = GetDocument())
        stories->VisitDocument(document);

    CStory* current = GetCurrentStory();
    size_t found = 0;
    if (m_pStories) {
        found = stories->Stories.size();
        // Looks from the current story onwards for the first one that is also in the new list, so
        // finished stories are not taken up again. With A, B, C and B current, a new list A, C
        // gives index 1, story C; a new list of A alone gives 1, past the end, and the check is
        // complete.
        for (size_t i = m_nStory; i < m_pStories->Stories.size(); ++i) {
            const auto at = std::find(stories->Stories.begin(), stories->Stories.end(), m_pStories->Stories[i]);
            if (at != stories->Stories.end()) {
                found = size_t(at - stories->Stories.begin());
                break;
            }
        }
    }
    m_pStories = std::move(stories);
    m_nStory = found;
    if (current && GetCurrentStory() == current)
        return true;
    // The old index belongs to another story, so the engines must let go of their paragraph as
    // well.
    m_nParagraph = -1;
    if (m_pChecker)
        m_pChecker->SetCheckParagraph(nullptr);
    if (m_pProofReader)
        m_pProofReader->StartAt(nullptr);
    return false;
}

// The index is tested at each call, since the user may have removed paragraphs while the check was
// paused.
CParagraph* ProofReaderErrorBaseDlg::GetCurrentParagraph() const
{
    CStory* story = GetCurrentStory();
    return story && m_nParagraph >= 0 && m_nParagraph < story->GetParagraphCount() ? story->GetParagraph(m_nParagraph)
                                                                                    : nullptr;
}

// Steps to the next paragraph worth checking, across stories, and returns false past the last one.
// In a story of two paragraphs, index 1 leads to 2, which is too far, so the next story starts at
// -1 and its paragraph 0 is tried.
bool ProofReaderErrorBaseDlg::NextParagraph()
{
    while (CStory* story = GetCurrentStory()) {
        const int next = m_nParagraph + 1;
        if (next >= story->GetParagraphCount()) {
            ++m_nStory;
            m_nParagraph = -1;
            continue;
        }
        m_nParagraph = next;
        // A paragraph of its mark alone holds nothing to check.
        if (story->GetParagraph(next)->size() > 1)
            return true;
    }
    return false;
}

bool ProofReaderErrorBaseDlg::SearchError()
{
    // Must be read before the reset, because it decides below whether the proof reader goes on or
    // starts again.
    const bool wasGrammar = m_pError && !m_pError->isSpelling;
    m_pError.reset();
    while (true) {
        // Spelling comes first, so the grammar of a paragraph is searched only when the spell
        // checker has no more errors in it.
        if (IsSpellingEnabled() && m_pChecker) {
            std::unique_ptr<ProofReaderError> error(m_pChecker->FindNextError());
            while (error) {
                // Words given to Change All are replaced here without being shown, and the search
                // goes on until a word without an entry turns up.
                const auto mapped = m_changeAll.find(error->text.ToQString());
                if (mapped == m_changeAll.end())
                    break;
                ReplaceRange(error->range, mapped->second);
                error.reset(m_pChecker->FindNextError());
            }
            if (error) {
                m_pError = std::move(error);
                return true;
            }
        }
        if (IsGrammarEnabled() && m_pProofReader) {
            // After a grammar problem the reader continues from where it stopped; after a spelling
            // error, or when it is idle, it starts again at the current paragraph.
            if (!wasGrammar || m_pProofReader->IsIdle())
                m_pProofReader->StartAt(GetCurrentParagraph());
            if (ProofReaderError* problem = m_pProofReader->FindNextProblem()) {
                // m_pError takes ownership of the problem.
                m_pError.reset(problem);
                return true;
            }
        }
        if (!NextParagraph())
            return false;
        // Both engines are moved together, so they work on the same paragraph in the next turn of
        // the loop.
        if (m_pChecker)
            m_pChecker->SetCheckParagraph(GetCurrentParagraph());
        if (m_pProofReader)
            m_pProofReader->StartAt(GetCurrentParagraph());
    }
}

// Finds, selects and shows the next error. A false result means the completion message has been
// shown and the dialog closed, so callers must not go on with the error.
bool ProofReaderErrorBaseDlg::FindNext()
{
    if (!m_pStories || m_pStories->Stories.empty()) {
        ShowMessageAndClose();
        return false;
    }
    // Noted before SearchError replaces the error and moves the indexes.
    const CLogPos sentence = m_pError ? m_pError->GetSentenceStart() : CLogPos();
    const int paragraph = m_nParagraph;
    const size_t story = m_nStory;
    if (!SearchError()) {
        ShowMessageAndClose();
        return false;
    }
    // The layout is composed first because SelectInView maps text positions to places in it.
    if (Story::CLayout* layout = m_pNavigator->GetStoryLayout(m_pError->range.GetFrom().GetStory()))
        layout->ComposeClient(true);
    // On entering another sentence the whole of it is selected first, to bring it into view; the
    // error's own selection follows and is the one that remains.
    if (!(sentence == m_pError->GetSentenceStart()) || paragraph != m_nParagraph || story != m_nStory)
        SelectInView(m_pError->GetSentenceRange());
    SelectInView(m_pError->range);
    ShowError();
    return true;
}

void ProofReaderErrorBaseDlg::SelectInView(const CLogRange& range)
{
    m_pNavigator->SelectRange(range.GetFrom(), range.GetTo());
    if (Story::CLayout* layout = m_pNavigator->GetStoryLayout(range.GetFrom().GetStory()))
        MoveDialogAwayFromText(*this, *m_pNavigator, layout->MapToLayout(range.GetFrom()),
                               layout->MapToLayout(range.GetTo()));
}

void ProofReaderErrorBaseDlg::ShowMessageAndClose()
{
    const UINT id = GetCompletionMessageId();
    // Run through RunModal so that the message box does not pause the check.
    RunModal([id] { return IResourcePrompts::Show(id, LoadResString(id), MB_OK | MB_ICONINFORMATION); });
    CloseDialog();
}

void ProofReaderErrorBaseDlg::ShowCaption()
{
    // Starts from the stored title each time, so languages do not pile up: "Proof Reader" becomes
    // "Proof Reader: " and the language's name.
    CString caption = m_title;
    const DornelDoc* document = GetDocument();
    if (m_pError && document && document->GetLanguageList())
        caption += CString(u": ") + document->GetLanguageList()->GetLanguageName(m_pError->GetLanguage());
    setWindowTitle(caption.ToQString());
}

void ProofReaderErrorBaseDlg::OnMainButton()
{
    switch (m_nState) {
    case NotStarted:
        // Running must be set before FindNext, because the derived dialog enables its error
        // buttons only in that state.
        m_nState = Running;
        // The selection or page may have changed since the dialog opened.
        BuildStoryList();
        UpdateButtons();
        FindNext();
        break;
    case Paused:
        Resume();
        break;
    default:
        UpdateButtons();
        // In the Running state the button means Ignore, and the mark is set before the search
        // moves on.
        IgnoreOnce();
        FindNext();
        break;
    }
}

void ProofReaderErrorBaseDlg::Resume()
{
    m_nState = Running;
    UpdateButtons();
    // Pause found no paragraph to return to, so only the state and the buttons change.
    if (!m_resumePosition.HasPosition())
        return;
    const CLogPos resume = m_resumePosition.GetLogPos();
    m_resumePosition.Clear();
    // The error may have been edited away meanwhile; the paragraph is
    // searched again from its start.
    m_pError.reset();
    // When this returns false the paragraph index and the engines have already been reset, and the
    // search starts at the story found.
    if (BuildStoryList()) {
        if (resume.GetStory() != GetCurrentStory())
            m_nParagraph = -1;
        else
            m_nParagraph = resume.GetIPara() - 1;
        // One before the paused paragraph, since NextParagraph adds one before looking: paused in
        // paragraph 4, the index becomes 3 and the walk enters 4 again. Clearing the engines'
        // paragraph makes SearchError take that step.
        if (m_pChecker)
            m_pChecker->SetCheckParagraph(nullptr);
        if (m_pProofReader)
            m_pProofReader->StartAt(nullptr);
    }
    FindNext();
}

void ProofReaderErrorBaseDlg::Pause()
{
    if (m_nState != Running)
        return;
    m_nState = Paused;
    // Kept as an anchor at offset 0 of the paragraph rather than as an index, because the user may
    // edit the text during the pause.
    if (CParagraph* paragraph = GetCurrentParagraph())
        m_resumePosition.Set(CLogPos(GetCurrentStory(), paragraph->GetIndex(), 0));
    else
        m_resumePosition.Clear();
    UpdateButtons();
}

// Only a spelling error gets a mark in the text; a grammar problem is passed over simply because
// the reader continues behind it.
void ProofReaderErrorBaseDlg::IgnoreOnce()
{
    if (m_pError && m_pError->isSpelling)
        SpellChecker::SetRangeStatus(m_pError->range, Story::SpellStatus::Ignored);
}

void ProofReaderErrorBaseDlg::IgnoreAllOrRule()
{
    if (!m_pError)
        return;
    if (m_pError->isSpelling) {
        if (m_pChecker)
            m_pChecker->IgnoreAll(GetDocument(), m_pError->text);
        return;
    }
    // The rules are changed in a local copy, so they take effect only through SetRules. The flag
    // is cleared for the current formality alone, and an unknown rule id changes nothing.
    ProofReaderRules rules = m_pProofReader->GetRules();
    if (ProofReaderRule* rule = rules.FindRule(m_pError->ruleId)) {
        rule->SetFlag(m_pProofReader->GetFormality(), false);
        m_pProofReader->SetRules(rules);
    }
}

// Replaces the range as one transaction on the document, through a selection of its own rather
// than the user's. Empty text becomes a delete command, other text an insert over the selected
// range.
void ProofReaderErrorBaseDlg::ReplaceRange(const CLogRange& range, const CString& text)
{
    CStory* story = range.GetFrom().GetStory();
    DornelDoc* document = GetDocument();
    if (!story || !document)
        return;
    Story::CSelection selection(document->GetStoryRoot());
    if (Story::CLayout* layout = m_pNavigator->GetStoryLayout(story))
        selection.SetLayout(layout->GetFinalOwningLayout());
    selection.SetRange(range);
    try {
        Kernel::CPtr<VCCmd> command;
        if (text.IsEmpty())
            command = Kernel::CPtr<VCCmd>(new Story::CCmdDeleteText(1));
        else
            command = Kernel::CPtr<VCCmd>(new Story::CCmdInsertText(text));
        CmdTransaction transaction(document, CString());
        transaction.DoCmd(command, &selection);
        transaction.FastUpdate();
    } catch (const std::invalid_argument&) {
        // Text no glyph stands for: nothing changes.
        return;
    }
    // The reader is told of the change only when a grammar problem is current. During the Change
    // All replacements in SearchError m_pError is empty, so no notice is sent.
    if (m_pError && !m_pError->isSpelling && m_pProofReader)
        m_pProofReader->TextChanged();
}

void ProofReaderErrorBaseDlg::ReplaceError(const CString& text)
{
    if (!m_pError)
        return;
    const CLogRange range = m_pError->range;
    ReplaceRange(range, text);
    // The old end may lie past the new text; the start stays valid and
    // keeps the error in its sentence.
    m_pError->range = CLogRange(range.GetFrom(), range.GetFrom());
}

void ProofReaderErrorBaseDlg::ReplaceSentence(const CString& text)
{
    if (!m_pError)
        return;
    const CLogRange sentence = m_pError->GetSentenceRange();
    ReplaceRange(sentence, text);
    // Collapsing to the old sentence's start gives SkipSentence and FindNext a position to compare
    // that does not depend on the new text's length.
    m_pError->range = CLogRange(sentence.GetFrom(), sentence.GetFrom());
}

void ProofReaderErrorBaseDlg::SkipSentence()
{
    if (!m_pError)
        return;
    // Kept as a copy, since FindNext replaces the error. Errors with the same sentence start are
    // shown in passing but get no decision.
    const CLogPos sentence = m_pError->GetSentenceStart();
    while (FindNext())
        if (!(m_pError->GetSentenceStart() == sentence))
            break;
}

// Remembers the replacement for later errors with exactly the same text and applies it to this
// one. After "teh" is changed to "the", SearchError replaces each further "teh" it meets, while
// "Teh" is still shown.
void ProofReaderErrorBaseDlg::ChangeAll(const CString& replacement)
{
    if (!m_pError)
        return;
    // Stored before FindNext, which drops the error whose text is the key.
    m_changeAll[m_pError->text.ToQString()] = replacement;
    ReplaceError(replacement);
    FindNext();
}

// Moves on only if the word was taken; otherwise a warning appears and the error stays for another
// decision.
void ProofReaderErrorBaseDlg::AddToDictionary()
{
    if (!m_pError || !m_pChecker)
        return;
    if (m_pChecker->AddToUserDictionary(GetDocument(), m_pError->text)) {
        FindNext();
        return;
    }
    RunModal([] {
        return IResourcePrompts::Show(kStrCannotAddWord, LoadResString(kStrCannotAddWord), MB_OK | MB_ICONWARNING);
    });
}

void ProofReaderErrorBaseDlg::SetCheckRange(int range)
{
    StoreCheckRange(range);
    if (m_pChecker && m_pChecker->GetOptions()) {
        // The options are copied, changed and handed back, so the checker's other settings are
        // kept.
        SpellCheckerOptions options = *m_pChecker->GetOptions();
        options.SetCheckRange(range);
        m_pChecker->SetOptions(options);
    }
    BuildStoryList();
    // BuildStoryList keeps the current story, which suits a running check but not one still to
    // begin. Going from the third story alone to all stories would otherwise start at index 2 and
    // miss the first two.
    if (m_nState == NotStarted) {
        m_nStory = 0;
        m_nParagraph = -1;
    }
}

// A hosted dialog ends through OnDestroy and a free-standing one through OnCancel; m_bDestroyed
// makes OnDestroyDialog run once even if both are reached.
void ProofReaderErrorBaseDlg::CloseDialog()
{
    if (GetContainer())
        OnDestroy();
    else
        OnCancel();
}

void ProofReaderErrorBaseDlg::OnCancel()
{
    // With a container the cleanup is left to OnDestroy.
    if (!GetContainer() && !m_bDestroyed) {
        m_bDestroyed = true;
        OnDestroyDialog();
    }
    BaseDialog::OnCancel();
}

void ProofReaderErrorBaseDlg::OnDestroy()
{
    if (!m_bDestroyed) {
        m_bDestroyed = true;
        OnDestroyDialog();
    }
    BaseDialog::OnDestroy();
}

void ProofReaderErrorBaseDlg::OnDestroyDialog()
{
    m_pError.reset();
    // The recheck needs the checker and the document, so it comes before the engines are released.
    if (m_pChecker)
        m_pChecker->RecheckAll(GetDocument());
    m_pChecker = Kernel::CPtr<SpellChecker>();
    m_pProofReader.reset();
}

int ProofReaderErrorBaseDlg::RunModal(const std::function<int()>& run)
{
    // A count rather than a flag, so with nested calls the pause stays off until the outermost
    // window has closed.
    ++m_nModal;
    const int result = run();
    --m_nModal;
    return result;
}

// Turns the loss of activation into a pause. Activation alone does not resume the check: it only
// lets the derived dialog refresh itself, and the main button continues.
bool ProofReaderErrorBaseDlg::event(QEvent* event)
{
    // A message box or options dialog of its own takes the activation
    // without pausing the check.
    if (m_nModal == 0 && !m_bDestroyed) {
        if (event->type() == QEvent::WindowDeactivate)
            Pause();
        else if (event->type() == QEvent::WindowActivate && m_nState != Running)
            OnActivatedIdle();
    }
    return BaseDialog::event(event);
}

QGroupBox* ProofReaderErrorBaseDlg::MakeRangeRadios(const char16_t* selectedStoryText)
{
    struct RadioRow
    {
        UINT id;
        const char16_t* text;
    };
    // The order follows CheckRange, since the loop's index is both the row and the range passed to
    // SetCheckRange.
    const RadioRow kRadios[] = {
        {26253, selectedStoryText},
        {26252, u"Check all stories on the current page"},
        {26251, u"Check all stories in my &%=DocNameLower%"},
    };
    auto* group = new QGroupBox(this);
    auto* layout = new QVBoxLayout(group);
    for (int range = 0; range < 3; ++range) {
        const CString text = VCVersionString(CString(kRadios[range].text));
        auto* radio = new QRadioButton(text.ToQString(), group);
        radio->setObjectName(QString::number(kRadios[range].id));
        // The clicked signal comes from the user and not from setChecked, so ShowRangeInRadios
        // does not set off SetCheckRange. The range is captured by value because the loop variable
        // changes.
        connect(radio, &QRadioButton::clicked, this, [this, range] { SetCheckRange(range); });
        layout->addWidget(radio);
        m_rangeRadios[range] = radio;
    }
    return group;
}

void ProofReaderErrorBaseDlg::ShowRangeInRadios(int range)
{
    for (int i = 0; i < 3; ++i)
        if (m_rangeRadios[i])
            m_rangeRadios[i]->setChecked(i == range);
}

bool ProofReaderErrorBaseDlg::HasCurrentLayout() const
{
    return m_pNavigator && m_pNavigator->GetCurrentLayout();
}

bool ProofReaderErrorBaseDlg::HasCurrentPage() const
{
    return m_pNavigator && m_pNavigator->GetCurrentSpread();
}

QPushButton* ProofReaderErrorBaseDlg::MakeButton(UINT id, const char16_t* text)
{
    auto* button = new QPushButton(QString::fromUtf16(text), this);
    button->setObjectName(QString::number(id));
    // Push buttons in a dialog are auto-default, so without this the button with the focus would
    // take the Enter key from the main button.
    button->setAutoDefault(false);
    return button;
}

void ProofReaderErrorBaseDlg::ShowMainButtonText(QPushButton& button) const
{
    const UINT text = m_nState == NotStarted ? kStrStart : m_nState == Paused ? kStrResume : kStrIgnore;
    button.setText(LoadResString(text).ToQString());
}

void ProofReaderErrorBaseDlg::RunOptions(const std::function<void()>& run)
{
    // The wrapper returns 0 only to fit RunModal's signature.
    RunModal([&run] {
        run();
        return 0;
    });
    // Brings this dialog back to the front once the options window has closed.
    show();
    raise();
    activateWindow();
}
