/*
 * Shows spelling errors one at a time and lets the user ignore, change or add the word. The base
 * class holds the state and the current error; the handlers here pass it the user's choice, and
 * some then call FindNext to move on. ShowError fills the controls from the current error, and
 * UpdateButtons enables them by state. m_nCheckRange is the range to check, and EnableRangeRadios
 * keeps it in line with what the view offers.
 */
#include "dialogs/proofing/SpellCheckerDlg.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/proofing/PREditHint.h"
#include "dialogs/proofing/SpellCheckerOptionsDlg.h"
#include "document/text/ProofReaderError.h"
#include "document/text/SpellChecker.h"
#include "document/text/SpellCheckerOptions.h"
#include "platform/common/ResourceStrings.h"

SpellCheckerDlg::SpellCheckerDlg(std::unique_ptr<StoryNavigator> navigator, DialogContainer* container,
                                 QWidget* parent)
    : ProofReaderErrorBaseDlg(std::move(navigator), container, IDD, parent)
{
    setWindowTitle(QStringLiteral("Spell Checker"));
    auto* grid = new QGridLayout(this);
    m_pMessage = new QLabel(QStringLiteral("Click 'Start' to begin the spelling check."), this);
    m_pMessage->setObjectName(QString::number(IDC_MESSAGE));
    grid->addWidget(m_pMessage, 0, 0, 1, 3);

    m_pWord = new PREditHint(this);
    m_pWord->setObjectName(QString::number(IDC_WORD));
    auto* wordLabel = new QLabel(QStringLiteral("&Word:"), this);
    wordLabel->setBuddy(m_pWord);
    grid->addWidget(wordLabel, 1, 0);
    grid->addWidget(m_pWord, 1, 1);
    m_pMain = MakeButton(IDC_MAIN, u"&Ignore");
    m_pMain->setDefault(true);
    grid->addWidget(m_pMain, 1, 2);

    m_pChangeTo = new QLineEdit(this);
    m_pChangeTo->setObjectName(QString::number(IDC_CHANGE_TO));
    // Kept on the window colour while disabled, as a box one may type in.
    QPalette colours = m_pChangeTo->palette();
    colours.setColor(QPalette::Disabled, QPalette::Base, colours.color(QPalette::Active, QPalette::Base));
    m_pChangeTo->setPalette(colours);
    // Lets eventFilter see this box gain focus, which resumes a paused check.
    m_pChangeTo->installEventFilter(this);
    auto* changeLabel = new QLabel(QStringLiteral("Change &to:"), this);
    changeLabel->setBuddy(m_pChangeTo);
    grid->addWidget(changeLabel, 2, 0);
    grid->addWidget(m_pChangeTo, 2, 1);
    m_pChange = MakeButton(IDC_CHANGE, u"&Change");
    grid->addWidget(m_pChange, 2, 2);

    auto* suggestionsLabel = new QLabel(QStringLiteral("&Suggestions:"), this);
    suggestionsLabel->setObjectName(QString::number(IDC_SUGGESTIONS_LABEL));
    m_pSuggestions = new QListWidget(this);
    m_pSuggestions->setObjectName(QString::number(IDC_SUGGESTIONS));
    suggestionsLabel->setBuddy(m_pSuggestions);
    grid->addWidget(suggestionsLabel, 3, 0);
    grid->addWidget(m_pSuggestions, 3, 1, 5, 1);
    m_pIgnoreAll = MakeButton(IDC_IGNORE_ALL, u"I&gnore All");
    m_pChangeAll = MakeButton(IDC_CHANGE_ALL, u"Cha&nge All");
    m_pAdd = MakeButton(IDC_ADD, u"&Add");
    m_pOptions = MakeButton(IDC_OPTIONS, u"&Options...");
    m_pClose = MakeButton(IDC_CLOSE, u"C&lose");
    // The five buttons take rows 3 to 7, the same rows the suggestion list spans, which leaves row
    // at 8 for the range radios.
    int row = 3;
    for (QPushButton* button : {m_pIgnoreAll, m_pChangeAll, m_pAdd, m_pOptions, m_pClose})
        grid->addWidget(button, row++, 2);
    grid->addWidget(MakeRangeRadios(u"Ch&eck currently selected &story only"), row, 0, 1, 3);

    connect(m_pMain, &QPushButton::clicked, this, [this] { OnMainButton(); });
    connect(m_pChange, &QPushButton::clicked, this, [this] { OnChange(); });
    // A double click acts as Change: its first click has already made the suggestion current and
    // so copied it into the box that OnChange reads.
    connect(m_pSuggestions, &QListWidget::itemDoubleClicked, this, [this] { OnChange(); });
    connect(m_pIgnoreAll, &QPushButton::clicked, this, [this] { OnIgnoreAll(); });
    connect(m_pChangeAll, &QPushButton::clicked, this, [this] { OnChangeAll(); });
    connect(m_pAdd, &QPushButton::clicked, this, [this] { AddToDictionary(); });
    connect(m_pOptions, &QPushButton::clicked, this, [this] { OnOptions(); });
    connect(m_pClose, &QPushButton::clicked, this, [this] { CloseDialog(); });
    // Keeps the replacement box in step with the list: a real suggestion is copied, no current row
    // empties the box, and the unselectable item leaves the text as it is.
    connect(m_pSuggestions, &QListWidget::currentRowChanged, this, [this](int current) {
        QListWidgetItem* item = current >= 0 ? m_pSuggestions->item(current) : nullptr;
        // The single "No alternatives found" item is no replacement.
        if (item && (item->flags() & Qt::ItemIsSelectable))
            m_pChangeTo->setText(item->text());
        else if (!item)
            m_pChangeTo->clear();
    });
}

BOOL SpellCheckerDlg::OnInitDialog()
{
    if (!ProofReaderErrorBaseDlg::OnInitDialog())
        return FALSE;
    // Read before EnableRangeRadios, which may override the saved range. Without a checker or
    // options the range stays AllStories.
    if (SpellChecker* checker = GetSpellChecker(); checker && checker->GetOptions())
        m_nCheckRange = checker->GetOptions()->GetCheckRange();
    EnableRangeRadios();
    m_pMessage->setText(LoadResString(kStrClickStart).ToQString());
    BuildStoryList();
    SetState(NotStarted);
    UpdateButtons();
    return TRUE;
}

// Order matters, as the later test wins. In a story editor with neither a current layout nor a
// page, the range is first set to AllStories and then to SelectedStory, which is the one the
// editor needs.
void SpellCheckerDlg::EnableRangeRadios()
{
    const bool editor = IsInStoryEditor();
    const bool layout = HasCurrentLayout();
    const bool page = HasCurrentPage();
    GetRangeRadio(SelectedStory)->setEnabled(layout);
    GetRangeRadio(CurrentPage)->setEnabled(page);
    GetRangeRadio(AllStories)->setEnabled(!editor);
    if (!layout && !page)
        m_nCheckRange = AllStories;
    if (editor)
        m_nCheckRange = SelectedStory;
    ShowRangeInRadios(m_nCheckRange);
}

void SpellCheckerDlg::OnActivatedIdle()
{
    // The selection and page can change while the modeless dialog waits, so the radios are
    // refreshed until the check starts; after that the range is left alone.
    if (GetState() == NotStarted)
        EnableRangeRadios();
}

// Redraws the dialog for the current error, or clears the message and the suggestions when there
// is none.
void SpellCheckerDlg::ShowError()
{
    ShowRangeInRadios(m_nCheckRange);
    ShowCaption();
    const ProofReaderError* error = GetCurrentError();
    m_pSuggestions->clear();
    if (error) {
        m_pMessage->setText(error->message.ToQString());
        m_pWord->setText(error->text.ToQString());
        for (const CString& suggestion : error->alternatives)
            m_pSuggestions->addItem(suggestion.ToQString());
        if (error->alternatives.empty()) {
            // Passing the list as parent adds the item at once. Without the selectable flag the
            // row handler does not take its text as a replacement.
            auto* none = new QListWidgetItem(LoadResString(kStrNoAlternatives).ToQString(), m_pSuggestions);
            none->setFlags(none->flags() & ~Qt::ItemIsSelectable);
            // With nothing to suggest, the box starts from the misspelt word so that it can be
            // corrected by hand.
            m_pChangeTo->setText(error->text.ToQString());
        } else {
            // Selecting the row fills the box through the row handler; the next line sets the same
            // text without relying on that signal.
            m_pSuggestions->setCurrentRow(0);
            m_pChangeTo->setText(error->alternatives.front().ToQString());
        }
    } else {
        m_pMessage->clear();
    }
    UpdateButtons();
}

void SpellCheckerDlg::UpdateButtons()
{
    const int state = GetState();
    ShowMainButtonText(*m_pMain);
    const bool running = state == Running;
    for (QPushButton* button : {m_pChange, m_pIgnoreAll, m_pChangeAll, m_pAdd})
        button->setEnabled(running);
    // Stays enabled while Paused, because a disabled box cannot take the focus that eventFilter
    // turns into Resume.
    m_pChangeTo->setEnabled(state != NotStarted);
}

// The checks are needed although the Change button is disabled outside Running, since a double
// click in the suggestion list also lands here.
void SpellCheckerDlg::OnChange()
{
    if (GetState() != Running || !GetCurrentError())
        return;
    // The box is read before FindNext, since showing the next error overwrites its text.
    ReplaceError(CString(m_pChangeTo->text()));
    FindNext();
}

void SpellCheckerDlg::OnIgnoreAll()
{
    if (GetState() != Running)
        return;
    IgnoreAllOrRule();
    FindNext();
}

void SpellCheckerDlg::OnChangeAll()
{
    if (GetState() == Running)
        ChangeAll(CString(m_pChangeTo->text()));
}

// The modal dialog is passed as a callback, so the base class decides when it runs and what
// happens around it.
void SpellCheckerDlg::OnOptions()
{
    RunOptions([this] { RunOptionsDialog(); });
}

void SpellCheckerDlg::RunOptionsDialog()
{
    SpellCheckerOptionsDlg dialog(GetSpellChecker(), this);
    dialog.DoModal();
}

// Clicking or tabbing into the replacement box while Paused resumes the check. The event still
// goes on to the base class, so the box gets its focus as usual.
bool SpellCheckerDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pChangeTo && event->type() == QEvent::FocusIn && GetState() == Paused)
        Resume();
    return ProofReaderErrorBaseDlg::eventFilter(watched, event);
}
