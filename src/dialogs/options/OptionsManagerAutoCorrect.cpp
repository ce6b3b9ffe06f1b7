/*
 * Edits the autocorrection switches and the table of replacements. The switches are read in the
 * constructor and written in OnOK, while OnAdd and OnDelete change the replacement map at once.
 * The key edit and the list drive each other through OnKeyChanged and OnListSelection, with
 * signals blocked where one sets the other so that they do not call back. m_bPlain says whether
 * the replacement is plain or formatted; after a change to it, ShowPlainOrFormatted and
 * ApplyButtonRules bring the controls in line.
 */
#include "dialogs/options/OptionsManagerAutoCorrect.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "dialogs/options/AtListBox.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "text/autocorrect/AppAutoCorrectCfgOptions.h"
#include "text/autocorrect/AtCorrectReplacementText.h"
#include "ui/previews/StoryPreviewChar.h"

namespace {

// The document's text selection when it holds some text; null otherwise.
const Story::CSelection* SelectedText(DornelDoc* document)
{
    // A null document, root or selection comes out as null just like an empty selection, so
    // callers need one test only.
    const Story::CRoot* root = document ? document->GetStoryRoot() : nullptr;
    const Story::CSelection* selection = root ? root->GetActiveSelection() : nullptr;
    return selection && !selection->IsEmpty() ? selection : nullptr;
}

} // namespace

OptionsManagerAutoCorrect::OptionsManagerAutoCorrect(DornelDoc* document, OptionsManager* dialog)
    : OptionsManagerPage(document, IDD, dialog),
      m_pTwoCaps(NewCheck(IDC_TWO_CAPS, QStringLiteral("&Correct two initial, consecutive capitals"))),
      m_pSentences(NewCheck(IDC_SENTENCES, QStringLiteral("Capitalize first letter of &sentences"))),
      m_pDayNames(NewCheck(IDC_DAY_NAMES, QStringLiteral("Capitalize &names of days"))),
      m_pCapsLock(NewCheck(IDC_CAPS_LOCK, QStringLiteral("Correct accidental usage of caps &lock key"))),
      m_pSmartQuotes(
          NewCheck(IDC_SMART_QUOTES, QStringLiteral("Change straight q&uotes to typographic quotes"))),
      m_pReplaceText(NewCheck(IDC_REPLACE_TEXT, QStringLiteral("Re&place text while typing"))),
      m_pKey(new QLineEdit(this)), m_pWith(new QLineEdit(this)), m_pPreview(new StoryPreviewChar(this)),
      m_pPlainRadio(new QRadioButton(QStringLiteral("Plain &text"), this)),
      m_pFormattedRadio(new QRadioButton(QStringLiteral("&Formatted text"), this)),
      m_pList(new AtListBox(this)), m_pAdd(new QPushButton(LoadResString(IDS_ADD).ToQString(), this)),
      m_pDelete(new QPushButton(QStringLiteral("&Delete"), this))
{
    m_pKey->setObjectName(QString::number(IDC_KEY));
    m_pWith->setObjectName(QString::number(IDC_WITH));
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pPlainRadio->setObjectName(QString::number(IDC_PLAIN));
    m_pFormattedRadio->setObjectName(QString::number(IDC_FORMATTED));
    m_pList->setObjectName(QString::number(IDC_LIST));
    m_pAdd->setObjectName(QString::number(IDC_ADD));
    m_pDelete->setObjectName(QString::number(IDC_DELETE));
    m_pPreview->setMinimumHeight(m_pWith->sizeHint().height());

    auto* layout = new QVBoxLayout(this);
    for (QCheckBox* box :
         {m_pTwoCaps, m_pSentences, m_pDayNames, m_pCapsLock, m_pSmartQuotes, m_pReplaceText})
        layout->addWidget(box);
    auto* table = new QGridLayout;
    auto* keyLabel = new QLabel(QStringLiteral("&Replace:"), this);
    keyLabel->setBuddy(m_pKey);
    auto* withLabel = new QLabel(QStringLiteral("&With:"), this);
    withLabel->setBuddy(m_pWith);
    table->addWidget(keyLabel, 0, 0);
    table->addWidget(withLabel, 0, 1);
    table->addWidget(m_pPlainRadio, 0, 2);
    table->addWidget(m_pFormattedRadio, 0, 3);
    table->addWidget(m_pKey, 1, 0);
    // The edit and the preview share one place; one of them shows.
    auto* with = new QWidget(this);
    auto* stack = new QStackedLayout(with);
    stack->setStackingMode(QStackedLayout::StackOne);
    stack->addWidget(m_pWith);
    stack->addWidget(m_pPreview);
    table->addWidget(with, 1, 1, 1, 3);
    table->addWidget(m_pList, 2, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_pAdd);
    buttons->addWidget(m_pDelete);
    table->addLayout(buttons, 3, 0, 1, 4);
    layout->addLayout(table, 1);

    connect(m_pKey, &QLineEdit::textChanged, this, [this] { OnKeyChanged(); });
    connect(m_pWith, &QLineEdit::textChanged, this, [this] { ApplyButtonRules(); });
    connect(m_pList, &QListWidget::itemSelectionChanged, this, [this] { OnListSelection(); });
    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
    // The clicked signal is not sent by setChecked, so ShowPlainOrFormatted can set the radios
    // without coming back here.
    for (QRadioButton* radio : {m_pPlainRadio, m_pFormattedRadio})
        connect(radio, &QRadioButton::clicked, this, [this] {
            m_bPlain = m_pPlainRadio->isChecked();
            ShowPlainOrFormatted();
            ApplyButtonRules();
        });

    // Read here and not in OnSetActive, since OnOK writes all six boxes back even if the page was
    // never shown.
    const AppAutoCorrectCfgOptions& options = GetAutoCorrectOptions();
    m_pTwoCaps->setChecked(options.GetCorrectTwoInitialCaps());
    m_pSentences->setChecked(options.GetCapitaliseFirstLetterOfSentence());
    m_pDayNames->setChecked(options.GetCapitaliseDayNames());
    m_pCapsLock->setChecked(options.GetCorrectCapsLock());
    m_pSmartQuotes->setChecked(options.GetApplySmartQuotes());
    m_pReplaceText->setChecked(options.GetReplaceTextAsYouType());
    ShowPlainOrFormatted();
}

BOOL OptionsManagerAutoCorrect::OnSetActive()
{
    // Shown again, the page keeps what it showed when it was left.
    if (m_bActivated)
        return TRUE;
    m_bActivated = true;
    // Selected text is offered as a formatted replacement; the edit gets its words too, so that a
    // switch to plain text starts from them.
    if (const Story::CSelection* selection = SelectedText(GetDocument())) {
        const AtCorrectReplacementText formatted(*selection);
        m_pWith->setText(formatted.GetText().ToQString());
        m_pPreview->SetText(formatted.GetText());
        m_bPlain = false;
    }
    FillList();
    ShowPlainOrFormatted();
    ApplyButtonRules();
    m_pKey->setFocus();
    return TRUE;
}

void OptionsManagerAutoCorrect::FillList()
{
    // Clearing a list with a selected entry would report a selection change and run
    // OnListSelection in the middle of the refill.
    const QSignalBlocker quiet(m_pList);
    m_pList->clear();
    for (const auto& [key, entry] : GetAutoCorrectOptions().GetReplacementMap())
        m_pList->AddEntry(key.ToQString(), entry.GetText().ToQString());
}

void OptionsManagerAutoCorrect::ShowPlainOrFormatted()
{
    // The checked radio of an exclusive pair ignores setChecked(false) and is cleared only when
    // its partner is checked. When m_bPlain turns false the first call therefore does nothing and
    // the second switches both, so both calls are needed.
    m_pPlainRadio->setChecked(m_bPlain);
    m_pFormattedRadio->setChecked(!m_bPlain);
    // The constructor put the edit into a widget laid out by a QStackedLayout, which this cast
    // relies on.
    auto* stack = static_cast<QStackedLayout*>(m_pWith->parentWidget()->layout());
    stack->setCurrentWidget(m_bPlain ? static_cast<QWidget*>(m_pWith) : m_pPreview);
}

void OptionsManagerAutoCorrect::ApplyButtonRules()
{
    // A key alone is not enough in plain mode: "teh" with an empty edit leaves Add disabled, while
    // in formatted mode the edit's text does not matter.
    m_pAdd->setEnabled(!m_pKey->text().isEmpty() && (!m_pWith->text().isEmpty() || !m_bPlain));
    m_pDelete->setEnabled(!m_pList->selectedItems().isEmpty());
    // Formatted text may become plain, not the other way.
    m_pPlainRadio->setEnabled(!m_bPlain);
    m_pFormattedRadio->setEnabled(!m_bPlain);
}

void OptionsManagerAutoCorrect::UpdateAddCaption()
{
    // The caption depends on both the key and the list, so it must be refreshed after a change to
    // either.
    const bool known = m_pList->FindKey(m_pKey->text()) != nullptr;
    m_pAdd->setText(LoadResString(known ? IDS_REPLACE : IDS_ADD).ToQString());
}

void OptionsManagerAutoCorrect::OnKeyChanged()
{
    UpdateAddCaption();
    // A match is only scrolled to, not selected, so the typed key and the replacement stay as they
    // are. Clearing the selection sends no signal here; ApplyButtonRules below updates the Delete
    // button instead.
    const QSignalBlocker quiet(m_pList);
    if (QListWidgetItem* near = m_pKey->text().isEmpty() ? nullptr : m_pList->FindPrefix(m_pKey->text()))
        m_pList->scrollToItem(near);
    else
        m_pList->clearSelection();
    ApplyButtonRules();
}

void OptionsManagerAutoCorrect::OnListSelection()
{
    const QList<QListWidgetItem*> selected = m_pList->selectedItems();
    if (selected.isEmpty()) {
        ApplyButtonRules();
        return;
    }
    const QString key = selected.first()->text();
    {
        // Without the block OnKeyChanged would run in the middle of this and could clear the very
        // selection being handled; the caption it would have set is refreshed below.
        const QSignalBlocker quietKey(m_pKey);
        m_pKey->setText(key);
    }
    AtCorrectReplacementText entry;
    if (GetAutoCorrectOptions().Lookup(CString(key), entry)) {
        m_pWith->setText(entry.GetText().ToQString());
        m_bPlain = !entry.IsFormatted();
        if (!m_bPlain)
            m_pPreview->SetText(entry.GetText());
    }
    ShowPlainOrFormatted();
    UpdateAddCaption();
    ApplyButtonRules();
}

void OptionsManagerAutoCorrect::OnAdd()
{
    const QString key = m_pKey->text();
    if (key.isEmpty())
        return;
    // The source depends on the mode: plain takes the edit, formatted takes the document's
    // selection first, and the entry stored under the key only when nothing is selected.
    AtCorrectReplacementText replacement;
    if (m_bPlain)
        replacement = AtCorrectReplacementText(CString(m_pWith->text()));
    else if (const Story::CSelection* selection = SelectedText(GetDocument()))
        replacement = AtCorrectReplacementText(*selection);
    else if (AtCorrectReplacementText known;
             GetAutoCorrectOptions().Lookup(CString(key), known) && known.IsFormatted())
        // The formatted entry shown, with no text selected to take again.
        replacement = known;
    GetAutoCorrectOptions().Add(CString(key), replacement);
    // The refill drops the list's selection without a signal, so the caption and the buttons have
    // to be refreshed by hand; Delete ends disabled until an entry is picked.
    FillList();
    if (QListWidgetItem* near = m_pList->FindPrefix(key))
        m_pList->scrollToItem(near);
    UpdateAddCaption();
    ApplyButtonRules();
}

void OptionsManagerAutoCorrect::OnDelete()
{
    const QString key = m_pKey->text();
    GetAutoCorrectOptions().Remove(CString(key));
    // Deleting an item takes it out of the list, and deleting null does nothing when no row has
    // the key. Qt may move the selection to a neighbour meanwhile, which runs OnListSelection and
    // changes the key edit, so the key was read beforehand.
    delete m_pList->FindKey(key);
    UpdateAddCaption();
    ApplyButtonRules();
}

void OptionsManagerAutoCorrect::OnOK()
{
    AppAutoCorrectCfgOptions& options = GetAutoCorrectOptions();
    options.SetCorrectTwoInitialCaps(m_pTwoCaps->isChecked());
    options.SetCapitaliseFirstLetterOfSentence(m_pSentences->isChecked());
    options.SetCapitaliseDayNames(m_pDayNames->isChecked());
    options.SetCorrectCapsLock(m_pCapsLock->isChecked());
    options.SetApplySmartQuotes(m_pSmartQuotes->isChecked());
    options.SetReplaceTextAsYouType(m_pReplaceText->isChecked());
    // Comes last so that what is saved has the new switches; the replacements were already changed
    // by OnAdd and OnDelete.
    options.SaveDefaultConfiguration();
}
