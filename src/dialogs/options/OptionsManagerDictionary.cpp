#include "dialogs/options/OptionsManagerDictionary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <vector>

#include "document/DornelDoc.h"
#include "document/text/LanguageList.h"
#include "document/text/SpellChecker.h"
#include "platform/story/text/CRoot.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"

OptionsManagerDictionary::OptionsManagerDictionary(DornelDoc* document, OptionsManager* dialog)
    : OptionsManagerPage(document, IDD, dialog), m_pLanguage(new QComboBox(this)),
      m_pAutoSpell(NewCheck(IDC_AUTO_SPELL, QStringLiteral("&Underline spelling mistakes as you type"))),
      m_pWord(new QLineEdit(this)), m_pWords(new QListWidget(this)),
      m_pAdd(new QPushButton(QStringLiteral("&Add"), this)),
      m_pDelete(new QPushButton(QStringLiteral("&Delete"), this))
{
    m_pLanguage->setObjectName(QString::number(IDC_LANGUAGE));
    m_pWord->setObjectName(QString::number(IDC_WORD));
    m_pWords->setObjectName(QString::number(IDC_WORDS));
    m_pWords->setSortingEnabled(true);
    m_pWords->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pAdd->setObjectName(QString::number(IDC_ADD));
    m_pDelete->setObjectName(QString::number(IDC_DELETE));

    auto* layout = new QGridLayout(this);
    auto* languageLabel = new QLabel(QStringLiteral("Default &language:"), this);
    languageLabel->setBuddy(m_pLanguage);
    layout->addWidget(languageLabel, 0, 0);
    layout->addWidget(m_pLanguage, 0, 1, 1, 2);
    layout->addWidget(m_pAutoSpell, 1, 0, 1, 3);
    auto* wordLabel = new QLabel(QStringLiteral("&Word:"), this);
    wordLabel->setBuddy(m_pWord);
    layout->addWidget(wordLabel, 2, 0);
    layout->addWidget(m_pWord, 2, 1);
    layout->addWidget(m_pAdd, 2, 2);
    auto* listLabel = new QLabel(QStringLiteral("D&ictionary word list:"), this);
    listLabel->setBuddy(m_pWords);
    layout->addWidget(listLabel, 3, 0, 1, 2);
    layout->addWidget(m_pWords, 4, 0, 1, 2);
    layout->addWidget(m_pDelete, 4, 2, Qt::AlignTop);
    layout->setRowStretch(4, 1);

    connect(m_pWord, &QLineEdit::textEdited, this, [this] {
        ApplyWordRules();
        m_bWordsChanged = true;
    });
    connect(m_pWords, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_pWords->hasFocus())
            return;
        const QList<QListWidgetItem*> selected = m_pWords->selectedItems();
        m_pWord->setText(selected.isEmpty() ? QString() : selected.first()->text());
        ApplyWordRules();
    });
    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
}

int OptionsManagerDictionary::CurrentLanguage() const
{
    DornelDoc* document = GetDocument();
    const LanguageList* languages = document ? document->GetLanguageList() : nullptr;
    if (!languages)
        return LanguageList::kUnknown;
    CString name;
    if (!document->GetAttributes().Get(CString(u"DefaultLanguage"), name))
        return document->GetDefaultLanguageId();
    return languages->GetIdByDisplayName(name);
}

BOOL OptionsManagerDictionary::OnInitDialog()
{
    OptionsManagerPage::OnInitDialog();
    DornelDoc* document = GetDocument();
    if (SpellChecker* checker = document ? document->GetSpellChecker() : nullptr) {
        std::vector<CString> words;
        checker->GetUserDictionaryWords(words);
        for (const CString& word : words)
            m_pWords->addItem(word.ToQString());
    }
    if (const LanguageList* languages = document ? document->GetLanguageList() : nullptr) {
        std::vector<CString> names;
        languages->GetDisplayNames(names);
        for (const CString& name : names)
            m_pLanguage->addItem(name.ToQString());
        m_pLanguage->setCurrentIndex(
            m_pLanguage->findText(languages->GetLanguageName(CurrentLanguage()).ToQString()));
    }
    const Story::CRoot* root = document ? document->GetStoryRoot() : nullptr;
    m_pAutoSpell->setChecked(root ? root->IsSpellCheckEnabled() : AppSettingBool(u"AutoSpell Enabled", true));
    ApplyWordRules();
    return TRUE;
}

void OptionsManagerDictionary::ApplyWordRules()
{
    const QString word = m_pWord->text();
    QListWidgetItem* found = nullptr;
    if (!word.isEmpty()) {
        for (int i = 0; i < m_pWords->count() && !found; ++i) {
            if (m_pWords->item(i)->text().startsWith(word, Qt::CaseInsensitive))
                found = m_pWords->item(i);
        }
    }
    const bool listed = found && found->text().compare(word, Qt::CaseInsensitive) == 0;
    m_pAdd->setEnabled(!listed && SpellChecker::IsValidUserWord(CString(word)));
    m_pDelete->setEnabled(listed);
    if (!m_pWords->hasFocus()) {
        const QSignalBlocker quiet(m_pWords);
        m_pWords->clearSelection();
        if (found) {
            found->setSelected(true);
            m_pWords->scrollToItem(found);
        }
    }
}

void OptionsManagerDictionary::OnAdd()
{
    const QString word = m_pWord->text();
    if (word.isEmpty())
        return;
    if (word.contains(u' ')) {
        MessageBoxService::Show(IDS_MULTIPLE_WORDS, MB_OK | MB_ICONWARNING, this);
        m_pWord->selectAll();
        m_pWord->setFocus();
        return;
    }
    if (!SpellChecker::IsValidUserWord(CString(word)))
        return;
    m_pWords->addItem(word);
    ApplyWordRules();
    m_pWord->setFocus();
    m_bWordsChanged = true;
}

void OptionsManagerDictionary::OnDelete()
{
    const QList<QListWidgetItem*> selected = m_pWords->selectedItems();
    for (qsizetype i = selected.size(); i-- > 0;)
        delete selected[i];
    ApplyWordRules();
    m_pWord->setFocus();
    m_bWordsChanged = true;
}

void OptionsManagerDictionary::OnOK()
{
    DornelDoc* document = GetDocument();
    SpellChecker* checker = document ? document->GetSpellChecker() : nullptr;
    if (m_bWordsChanged && checker) {
        std::vector<CString> words;
        for (int i = 0; i < m_pWords->count(); ++i)
            words.emplace_back(m_pWords->item(i)->text());
        checker->SetUserDictionaryWords(document, words);
    }
    const bool autoSpell = m_pAutoSpell->isChecked();
    SetAppSetting(u"AutoSpell Enabled", autoSpell);
    bool changed = false;
    if (Story::CRoot* root = document ? document->GetStoryRoot() : nullptr) {
        changed = root->IsSpellCheckEnabled() != autoSpell;
        root->SetSpellCheckEnabled(autoSpell);
    }
    if (const LanguageList* languages = document ? document->GetLanguageList() : nullptr) {
        if (const LanguageList::Entry* entry =
                languages->FindByDisplayName(CString(m_pLanguage->currentText()));
            entry && entry->id != CurrentLanguage()) {
            document->SetDefaultLanguage(entry->id);
            changed = true;
        }
    }
    // A new word list re-checked the site already.
    m_bRechecked = checker && (changed || m_bWordsChanged);
    if (checker && changed && !m_bWordsChanged)
        checker->RecheckAll(document);
}
