/*
 * Asks what to count and where, then does the counting when the user presses Next. The choices
 * live in members, which Exchange moves to and from the controls and Refresh uses to set what is
 * enabled. OnWizardNext saves the controls, runs Count and leaves the totals in the wizard for the
 * page that follows.
 */
#include "dialogs/text/WordCountWizardType.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/text/WordCountWizard.h"
#include "document/DornelDoc.h"
#include "merge/CStoryCounter.h"
#include "model/text/BaseLayout.h"
#include "model/text/StoryLayoutList.h"
#include "model/visitors/StoryFinder.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/CPropertySheet.h"

// Scope 0 is the current story and 1 all stories. Without a layout there is no current story, so
// the page starts on 1.
WordCountWizardType::WordCountWizardType(WordCountWizard* wizard) : CPropertyPage(IDD), m_pWizard(wizard)
{
    m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
    m_nScope = wizard->GetLayout() ? 0 : 1;
}

BOOL WordCountWizardType::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral("This wizard counts all words or the number of occurrences of a "
                                            "specified word, and all characters. What do you want to do?"),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto radio = [this](const char* text, UINT id) {
        auto* button = new QRadioButton(QString::fromLatin1(text), this);
        button->setObjectName(QString::number(id));
        return button;
    };
    m_pAllWords = radio("Count &all words", IDC_ALL_WORDS);
    m_pSpecificWord = radio("Count &specific word", IDC_SPECIFIC_WORD);
    // The group makes these two exclusive. The scope buttons need none: adding them to the box's
    // layout makes the box their parent, and radio buttons under one parent exclude each other.
    auto* choice = new QButtonGroup(this);
    choice->addButton(m_pAllWords);
    choice->addButton(m_pSpecificWord);
    layout->addWidget(m_pAllWords);
    layout->addWidget(m_pSpecificWord);
    m_pWord = new QLineEdit(this);
    m_pWord->setObjectName(QString::number(IDC_WORD));
    m_pWord->setMaxLength(kMaxWord);
    layout->addWidget(m_pWord);
    m_pMatchCase = new QCheckBox(QStringLiteral("&Match case"), this);
    m_pMatchCase->setObjectName(QString::number(IDC_MATCH_CASE));
    layout->addWidget(m_pMatchCase);
    auto* search = new QGroupBox(QStringLiteral("Search"), this);
    auto* searchLayout = new QVBoxLayout(search);
    m_pCurrentStory = radio("&Current story", IDC_CURRENT_STORY);
    m_pAllStories = radio("A&ll stories", IDC_ALL_STORIES);
    searchLayout->addWidget(m_pCurrentStory);
    searchLayout->addWidget(m_pAllStories);
    layout->addWidget(search);
    layout->addStretch(1);
    // Needs every control above to exist, since it loads them all from the members.
    Refresh();
    // Saving comes first because Refresh reloads the controls from the members; otherwise a word
    // already typed would be lost. The handler hangs on clicked, which setChecked doesn't emit, so
    // the reload can't call it again.
    auto chosen = [this] {
        Exchange(true);
        Refresh();
    };
    connect(m_pAllWords, &QRadioButton::clicked, this, chosen);
    connect(m_pSpecificWord, &QRadioButton::clicked, this, chosen);
    return TRUE;
}

void WordCountWizardType::Exchange(bool save)
{
    if (save) {
        m_nChoice = m_pSpecificWord->isChecked() ? 1 : 0;
        m_nScope = m_pAllStories->isChecked() ? 1 : 0;
        m_bMatchCase = m_pMatchCase->isChecked();
        m_strWord = CString(m_pWord->text());
        return;
    }
    (m_nChoice == 1 ? m_pSpecificWord : m_pAllWords)->setChecked(true);
    (m_nScope == 1 ? m_pAllStories : m_pCurrentStory)->setChecked(true);
    m_pMatchCase->setChecked(m_bMatchCase);
    m_pWord->setText(m_strWord.ToQString());
}

void WordCountWizardType::Refresh()
{
    const bool specific = m_nChoice == 1;
    m_pWord->setEnabled(specific);
    m_pMatchCase->setEnabled(specific);
    m_pCurrentStory->setEnabled(m_pWizard->GetLayout() != nullptr);
    // Choosing the specific word ticks Match case. The user may clear it afterwards, and that
    // holds, because OnWizardNext saves the box without calling Refresh.
    if (specific)
        m_bMatchCase = true;
    Exchange(false);
}

BOOL WordCountWizardType::OnSetActive()
{
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

// Works from the members, not the controls, so Exchange(true) must have run. Without a document it
// returns early and the wizard's totals stay as they were.
void WordCountWizardType::Count()
{
    DornelDoc* document = m_pWizard->GetDocument();
    if (!document)
        return;
    // The counts read laid-out text.
    if (StoryLayoutList* layouts = StoryLayoutList::Of(document->GetStoryRoot()))
        for (const Kernel::CPtr<BaseLayout>& layout : layouts->GetAllLayouts())
            layout->FullUpdate();
    // The finder gathers the stories first, from the current layout's final owner or from the
    // whole document, and the counting loop is then the same for both.
    StoryFinder finder;
    if (m_nScope == 0) {
        if (Story::CLayout* layout = m_pWizard->GetLayout())
            finder.AddLayout(layout->GetFinalOwningLayout());
    } else {
        finder.VisitDocument(document);
    }
    // One counter visits all the stories found, and its totals are read after the last. The search
    // word has to be set before the first visit.
    CStoryCounter counter;
    if (m_nChoice == 1)
        counter.SetSearchWord(m_strWord, m_bMatchCase);
    for (Story::CStory* story : finder.Stories)
        counter.VisitStory(*story);
    m_pWizard->m_nWords = counter.GetWords();
    m_pWizard->m_nCharacters = counter.GetCharacters();
    m_pWizard->m_nCharactersWithoutSpaces = counter.GetCharactersWithoutSpaces();
    m_pWizard->m_nParagraphs = counter.GetParagraphs();
    m_pWizard->m_bSpecificWord = m_nChoice == 1;
}

// Counting happens before the base class handles Next, so the totals are ready when the results
// page reads them.
LRESULT WordCountWizardType::OnWizardNext()
{
    Exchange(true);
    Count();
    return CPropertyPage::OnWizardNext();
}
