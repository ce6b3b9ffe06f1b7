/*
 * Builds the proof-reading window and turns its buttons into the checking steps of the base class.
 * A decision changes the text or marks the error, then moves on with FindNext, which comes back
 * through ShowError to fill the boxes and through UpdateButtons to set what can be pressed.
 * ShowError keeps the sentence it displayed in m_sentence, and comparing the box with it decides
 * whether Change replaces the whole sentence or only the error. The buttons that deal with an
 * error act only while the state is Running.
 */
#include "dialogs/proofing/ProofReaderDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

#include "dialogs/proofing/ProofReaderOptionsDlg.h"
#include "document/text/ProofReaderError.h"
#include "platform/common/ResourceStrings.h"
#include "text/proofing/ProofReader.h"

ProofReaderDlg::ProofReaderDlg(std::unique_ptr<StoryNavigator> navigator, DialogContainer* container,
                               QWidget* parent)
    : ProofReaderErrorBaseDlg(std::move(navigator), container, IDD, parent)
{
    // Must be set before OnInitDialog runs, since the base class keeps this title there and builds
    // later captions from it.
    setWindowTitle(QStringLiteral("Proof Reader"));
    auto* grid = new QGridLayout(this);
    m_pSentence = new QPlainTextEdit(this);
    // Control ids serve as object names, so a child can be looked up by its number.
    m_pSentence->setObjectName(QString::number(IDC_SENTENCE));
    // Tab moves on to the next control instead of typing a tab into the sentence.
    m_pSentence->setTabChangesFocus(true);
    auto* sentenceLabel = new QLabel(QStringLiteral("&Sentence:"), this);
    sentenceLabel->setBuddy(m_pSentence);
    grid->addWidget(sentenceLabel, 0, 0);
    grid->addWidget(m_pSentence, 1, 0, 3, 1);
    auto* messageLabel = new QLabel(QStringLiteral("Error message:"), this);
    messageLabel->setObjectName(QStringLiteral("65534"));
    m_pMessage = new QPlainTextEdit(this);
    m_pMessage->setObjectName(QString::number(IDC_MESSAGE));
    m_pMessage->setReadOnly(true);
    grid->addWidget(messageLabel, 4, 0);
    grid->addWidget(m_pMessage, 5, 0, 2, 1);
    auto* alternativesLabel = new QLabel(QStringLiteral("Alter&natives:"), this);
    alternativesLabel->setObjectName(QString::number(IDC_ALTERNATIVES_LABEL));
    m_pAlternatives = new QListWidget(this);
    m_pAlternatives->setObjectName(QString::number(IDC_ALTERNATIVES));
    alternativesLabel->setBuddy(m_pAlternatives);
    grid->addWidget(alternativesLabel, 7, 0);
    grid->addWidget(m_pAlternatives, 8, 0, 2, 1);

    m_pMain = MakeButton(IDC_MAIN, u"&Ignore");
    m_pMain->setDefault(true);
    m_pChange = MakeButton(IDC_CHANGE, u"&Change");
    m_pIgnoreRule = MakeButton(IDC_IGNORE_RULE, u"Ignore &Rule");
    m_pChangeAll = MakeButton(IDC_CHANGE_ALL, u"C&hange All");
    m_pSkipSentence = MakeButton(IDC_SKIP_SENTENCE, u"S&kip Sentence");
    m_pAdd = MakeButton(IDC_ADD, u" &Add");
    m_pOptions = MakeButton(IDC_OPTIONS, u"&Options...");
    m_pClose = MakeButton(IDC_CLOSE, u"C&lose");
    int row = 1;
    for (QPushButton* button :
         {m_pMain, m_pChange, m_pIgnoreRule, m_pChangeAll, m_pSkipSentence, m_pAdd, m_pOptions, m_pClose})
        grid->addWidget(button, row++, 1);
    grid->addWidget(MakeRangeRadios(u"Ch&eck currently selected story only"), 10, 0, 1, 2);

    connect(m_pMain, &QPushButton::clicked, this, [this] { OnMainButton(); });
    connect(m_pChange, &QPushButton::clicked, this, [this] { OnChange(); });
    connect(m_pAlternatives, &QListWidget::itemDoubleClicked, this, [this] { OnChange(); });
    connect(m_pIgnoreRule, &QPushButton::clicked, this, [this] { OnIgnoreRule(); });
    connect(m_pChangeAll, &QPushButton::clicked, this, [this] { OnChangeAll(); });
    connect(m_pSkipSentence, &QPushButton::clicked, this, [this] {
        if (GetState() == Running)
            SkipSentence();
    });
    connect(m_pAdd, &QPushButton::clicked, this, [this] {
        if (GetState() == Running)
            AddToDictionary();
    });
    connect(m_pOptions, &QPushButton::clicked, this, [this] { OnOptions(); });
    connect(m_pClose, &QPushButton::clicked, this, [this] { CloseDialog(); });
    // Typing can only switch Change on, and only for an error without alternatives; with
    // alternatives UpdateButtons has enabled it already. Undoing the edit by hand does not switch
    // it off again, so OnChange makes its own tests.
    connect(m_pSentence, &QPlainTextEdit::textChanged, this, [this] {
        const ProofReaderError* error = GetCurrentError();
        if (GetState() == Running && error && error->alternatives.empty())
            m_pChange->setEnabled(true);
    });
}

BOOL ProofReaderDlg::OnInitDialog()
{
    if (!ProofReaderErrorBaseDlg::OnInitDialog())
        return FALSE;
    // The reader exists only after the base class has run, and its options give the starting
    // range.
    if (ProofReader* reader = GetProofReader())
        m_nCheckRange = reader->GetOptions().GetCheckRange();
    // This may correct the range just read, so the story list, which the base class built for the
    // earlier range, is made again only afterwards.
    EnableRangeRadios();
    BuildStoryList();
    SetState(NotStarted);
    UpdateButtons();
    return TRUE;
}

// Asked afresh on each turn of SearchError's loop, so a changed option counts from the next
// search.
bool ProofReaderDlg::IsSpellingEnabled() const
{
    const ProofReader* reader = GetProofReader();
    return reader && reader->GetOptions().GetCheckSpelling();
}

// Fits the range to what can be checked now: the story editor forces SelectedStory, and a range
// whose layout or page is gone falls back to AllStories. For example, CurrentPage with no current
// spread becomes AllStories. Only m_nCheckRange changes here; the story list is rebuilt by
// OnInitDialog and again when the check starts.
void ProofReaderDlg::EnableRangeRadios()
{
    const bool editor = IsInStoryEditor();
    const bool layout = HasCurrentLayout();
    const bool page = HasCurrentPage();
    GetRangeRadio(SelectedStory)->setEnabled(layout);
    GetRangeRadio(CurrentPage)->setEnabled(page);
    GetRangeRadio(AllStories)->setEnabled(!editor);
    if (editor)
        m_nCheckRange = SelectedStory;
    if ((m_nCheckRange == SelectedStory && !layout) || (m_nCheckRange == CurrentPage && !page))
        m_nCheckRange = AllStories;
    ShowRangeInRadios(m_nCheckRange);
}

void ProofReaderDlg::OnActivatedIdle()
{
    // The user may have picked another text object or page while the dialog was inactive.
    EnableRangeRadios();
}

// Compares with the text ShowError stored, so it holds only for the error on show; with no error
// it is false whatever the box contains.
bool ProofReaderDlg::IsSentenceEdited() const
{
    return GetCurrentError() && m_pSentence->toPlainText() != m_sentence.ToQString();
}

void ProofReaderDlg::ShowError()
{
    ShowRangeInRadios(m_nCheckRange);
    ShowCaption();
    const ProofReaderError* error = GetCurrentError();
    m_sentence = error ? error->GetSentenceText() : CString();
    m_pAlternatives->clear();
    // Filling the box is no edit of the user's.
    const QSignalBlocker blocker(m_pSentence);
    if (error) {
        m_pSentence->setPlainText(m_sentence.ToQString());
        const int offset = error->GetOffsetInSentence();
        QTextCursor cursor(m_pSentence->document());
        // The first call sets the anchor and the second drags the cursor: offset 4 and a text of
        // length 3 select positions 4 up to 7.
        cursor.setPosition(offset);
        cursor.setPosition(offset + error->text.GetLength(), QTextCursor::KeepAnchor);
        m_pSentence->setTextCursor(cursor);
        m_pMessage->setPlainText(error->message.ToQString());
        for (const CString& alternative : error->alternatives)
            m_pAlternatives->addItem(alternative.ToQString());
        // Preselecting the first alternative lets Change and Change All work without a click in
        // the list.
        if (!error->alternatives.empty())
            m_pAlternatives->setCurrentRow(0);
        m_pIgnoreRule->setText(LoadResString(kStrIgnoreAll).ToQString());
    } else {
        m_pSentence->clear();
        m_pMessage->clear();
    }
    UpdateButtons();
}

void ProofReaderDlg::UpdateButtons()
{
    const int state = GetState();
    ShowMainButtonText(*m_pMain);
    // Outside Running the error counts as absent, which disables the buttons that act on it even
    // though its text stays on show.
    const ProofReaderError* error = state == Running ? GetCurrentError() : nullptr;
    const bool alternatives = error && !error->alternatives.empty();
    const bool edited = IsSentenceEdited();
    m_pChange->setEnabled(error && (alternatives || error->editable || edited));
    m_pSkipSentence->setEnabled(error != nullptr);
    m_pIgnoreRule->setEnabled(error != nullptr);
    // Change All repeats one word's replacement, so it needs a spelling error with an alternative
    // and gives way once the sentence itself has been edited.
    m_pChangeAll->setEnabled(error && error->isSpelling && alternatives && !edited);
    m_pAdd->setEnabled(error && error->isSpelling && alternatives);
    m_pAlternatives->setEnabled(alternatives);
}

// Tries three cases in order: an edited sentence, an editable problem that is not spelling, then
// the selected alternative. With none of them it does nothing and the error stays.
void ProofReaderDlg::OnChange()
{
    const ProofReaderError* error = GetCurrentError();
    if (!error || GetState() != Running)
        return;
    if (IsSentenceEdited()) {
        ReplaceSentence(CString(m_pSentence->toPlainText()));
        // The new sentence counts as the user's final wording, so further errors in it are passed
        // over.
        SkipSentence();
        return;
    }
    if (!error->isSpelling && error->editable) {
        // The empty string makes ReplaceRange delete the marked text.
        ReplaceError(CString());
        FindNext();
        return;
    }
    if (QListWidgetItem* item = m_pAlternatives->currentItem()) {
        // The item's text is copied before FindNext, because ShowError clears the list and deletes
        // the item.
        ReplaceError(CString(item->text()));
        FindNext();
    }
}

void ProofReaderDlg::OnChangeAll()
{
    const ProofReaderError* error = GetCurrentError();
    QListWidgetItem* item = m_pAlternatives->currentItem();
    // Typing in the sentence box does not disable Change All, so the conditions of UpdateButtons
    // are tested again here. The temporary CString outlives the list item, which goes when
    // ChangeAll moves to the next error.
    if (GetState() == Running && error && error->isSpelling && !IsSentenceEdited() && item)
        ChangeAll(CString(item->text()));
}

void ProofReaderDlg::OnIgnoreRule()
{
    if (GetState() != Running)
        return;
    IgnoreAllOrRule();
    FindNext();
}

void ProofReaderDlg::OnOptions()
{
    // RunOptions counts the options window as the dialog's own, so losing the activation to it
    // does not pause the check.
    RunOptions([this] { RunOptionsDialog(); });
}

void ProofReaderDlg::RunOptionsDialog()
{
    ProofReaderOptionsDlg dialog(GetProofReader(), this);
    dialog.DoModal();
}
