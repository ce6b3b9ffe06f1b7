/*
 * Runs a word lookup as a chain of three steps: OnLookUp fills the meanings, OnMeaningChanged
 * fills the synonyms of the current meaning, and OnSynonymChanged sets the replacement. Each step
 * ends by calling the next, so a lookup or a change of row leaves everything below it up to date.
 * The list signals enter the same chain, except while m_bFilling is set. The constructor takes the
 * word from the selected text, and OnInitDialog starts the first lookup.
 */
#include "text/ui/ThesaurusDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <vector>

#include "text/proofing/Thesaurus.h"

namespace {

QLabel* Label(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // The buddy gets the focus when the label's shortcut is pressed, so Alt+E leads to the
    // replacement field.
    label->setBuddy(buddy);
    return label;
}

} // namespace

ThesaurusDlg::ThesaurusDlg(const CString& selectedText, const Thesaurus* thesaurus, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pThesaurus(thesaurus)
{
    Thesaurus::GetFirstWord(m_strWord, m_nWordOffset, selectedText);
    // Offset and length describe the original word and stay as they are through later lookups, so
    // the caller can still find the text to replace.
    m_nWordLength = m_strWord.GetLength();
    m_bWordPresent = !m_strWord.IsEmpty();
    m_strReplacement = m_strWord;

    setObjectName(QStringLiteral("ThesaurusDlg"));
    setWindowTitle(QStringLiteral("Thesaurus"));
    m_pLookedUp = new QLineEdit(this);
    m_pLookedUp->setObjectName(QString::number(IDC_LOOKED_UP));
    m_pLookedUp->setReadOnly(true);
    m_pReplaceWith = new QLineEdit(this);
    m_pReplaceWith->setObjectName(QString::number(IDC_REPLACE_WITH));
    m_pMeanings = new QListWidget(this);
    m_pMeanings->setObjectName(QString::number(IDC_MEANINGS));
    m_pSynonyms = new QListWidget(this);
    m_pSynonyms->setObjectName(QString::number(IDC_SYNONYMS));
    m_pLookUp = new QPushButton(QStringLiteral("&Look Up"), this);
    m_pLookUp->setObjectName(QString::number(IDC_LOOK_UP));
    // Enter in the replacement field looks the word up and does not close the dialog.
    m_pLookUp->setDefault(true);
    m_pReplace = new QPushButton(QStringLiteral("&Replace"), this);
    m_pReplace->setObjectName(QString::number(IDC_REPLACE));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label(QStringLiteral("Looked Up"), m_pLookedUp, this), 0, 0);
    layout->addWidget(Label(QStringLiteral("R&eplace/Look Up"), m_pReplaceWith, this), 0, 1);
    layout->addWidget(m_pLookedUp, 1, 0);
    layout->addWidget(m_pReplaceWith, 1, 1);
    layout->addWidget(Label(QStringLiteral("Meanings"), m_pMeanings, this), 2, 0);
    layout->addWidget(Label(QStringLiteral("Synonyms"), m_pSynonyms, this), 2, 1);
    layout->addWidget(m_pMeanings, 3, 0);
    layout->addWidget(m_pSynonyms, 3, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_pLookUp);
    buttons->addWidget(m_pReplace);
    buttons->addWidget(cancel);
    buttons->addStretch();
    // The buttons take the third column across all four rows of labels, fields and lists.
    layout->addLayout(buttons, 0, 2, 4, 1);

    connect(m_pLookUp, &QPushButton::clicked, this, [this] { OnLookUp(); });
    connect(m_pReplace, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_pMeanings, &QListWidget::currentRowChanged, this, [this] {
        if (!m_bFilling)
            OnMeaningChanged();
    });
    connect(m_pSynonyms, &QListWidget::currentRowChanged, this, [this] {
        if (!m_bFilling)
            OnSynonymChanged();
    });
}

BOOL ThesaurusDlg::OnInitDialog()
{
    m_pReplaceWith->setText(m_strWord.ToQString());
    // Without a word in the selected text there is nothing to replace, but words can still be
    // looked up.
    m_pReplace->setEnabled(m_bWordPresent);
    OnLookUp();
    return TRUE;
}

void ThesaurusDlg::OnLookUp()
{
    // The source is the replacement field, which holds the last synonym chosen, so repeated
    // lookups walk from word to word.
    m_pLookedUp->setText(m_pReplaceWith->text());
    std::vector<ThesaurusMeaning> meanings;
    if (m_pThesaurus)
        m_pThesaurus->GetMeanings(meanings, CString(m_pLookedUp->text()));
    // Clearing the list and setting its row both emit change signals; held back, they give way to
    // the single call at the end.
    m_bFilling = true;
    m_pMeanings->clear();
    for (const ThesaurusMeaning& meaning : meanings)
        m_pMeanings->addItem(Thesaurus::GetMeaningText(meaning).ToQString());
    if (m_pMeanings->count() > 0)
        m_pMeanings->setCurrentRow(0);
    m_bFilling = false;
    OnMeaningChanged();
}

void ThesaurusDlg::OnMeaningChanged()
{
    std::vector<CString> synonyms;
    ThesaurusMeaning antonym;
    bool hasAntonym = false;
    if (const QListWidgetItem* item = m_pMeanings->currentItem(); item && m_pThesaurus) {
        // The item's text is the only link back to its meaning, so GetMeaningText and
        // ParseMeaningText must stay in step.
        const ThesaurusMeaning meaning = Thesaurus::ParseMeaningText(CString(item->text()));
        m_pThesaurus->GetSynonyms(synonyms, meaning);
        hasAntonym = m_pThesaurus->GetAntonym(antonym, meaning);
    }
    m_bFilling = true;
    m_pSynonyms->clear();
    for (const CString& synonym : synonyms)
        m_pSynonyms->addItem(synonym.ToQString());
    // The antonym goes last, so it is preselected only when there are no synonyms.
    if (hasAntonym)
        m_pSynonyms->addItem(Thesaurus::GetMeaningText(antonym).ToQString());
    if (m_pSynonyms->count() > 0)
        m_pSynonyms->setCurrentRow(0);
    m_bFilling = false;
    // Called for an empty list too, so that a replacement from the previous meaning does not
    // linger.
    OnSynonymChanged();
}

void ThesaurusDlg::OnSynonymChanged()
{
    const QListWidgetItem* item = m_pSynonyms->currentItem();
    // With no synonym the looked-up word stands: a lookup of "fast" that finds nothing leaves
    // "fast" as the replacement.
    m_strReplacement = item ? CString(item->text()) : CString(m_pLookedUp->text());
    m_pReplaceWith->setText(m_strReplacement.ToQString());
}
