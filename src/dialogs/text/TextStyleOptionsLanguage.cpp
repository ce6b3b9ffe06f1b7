/*
 * Offers the proofing language as an editable combo filled from the language list, and carries the
 * choice between the combo and the glyph attributes. Reading the attributes turns a language id
 * into a name and clears the changed flag; choosing or typing sets the flag, and writing turns the
 * name back into an id only then. A changed name that is not in the list keeps the user on the
 * page, so that check has to pass before the attributes are written.
 */
#include "dialogs/text/TextStyleOptionsLanguage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/text/TextStyleOptionsManager.h"
#include "document/text/LanguageList.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

enum : UINT
{
    IDD_LANGUAGE = 20148,
    IDC_LANGUAGE = 25347,
    IDS_UNSUPPORTED_LANGUAGE = 5920,
};

} // namespace

TextStyleOptionsLanguage::TextStyleOptionsLanguage(DornelDoc* document, TextStyleOptionsManager* dialog)
    : TextStylesOptionsManagerPage(document, IDD_LANGUAGE, dialog), m_pLanguages(std::make_unique<LanguageList>())
{
}

TextStyleOptionsLanguage::~TextStyleOptionsLanguage() = default;

BOOL TextStyleOptionsLanguage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Language for spell and grammar checking:"), this));
    m_pCombo = new QComboBox(this);
    m_pCombo->setObjectName(QString::number(IDC_LANGUAGE));
    m_pCombo->setEditable(true);
    m_pCombo->setInsertPolicy(QComboBox::NoInsert);
    for (const LanguageList::Entry& entry : m_pLanguages->GetEntries())
        m_pCombo->addItem(entry.displayName.ToQString());
    layout->addWidget(m_pCombo);
    layout->addStretch(1);
    ExchangeExactString(m_pCombo, m_strName, false);
    // Setting the edit text from code does not emit textEdited, so a pick from the list has to set
    // the changed flag itself.
    connect(m_pCombo, &QComboBox::activated, this, [this](int index) {
        m_pCombo->setEditText(m_pCombo->itemText(index));
        m_bChanged = true;
        ReadCombo();
    });
    // Typed text is stored unchecked, since a half-typed name would otherwise bring up the message
    // at each key; the check waits until the page is left.
    connect(m_pCombo->lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_bChanged = true;
        m_strName = CString(m_pCombo->currentText());
    });
    return TRUE;
}

// An id missing from the list is shown as "? " and the system's name for it, which the page
// accepts as long as the user leaves it alone.
void TextStyleOptionsLanguage::ReadGlyphAtts(const Story::CGlyphAttsFlat& atts)
{
    const int id = atts.Get(Story::GlyphInt::Language);
    if (const LanguageList::Entry* entry = m_pLanguages->FindById(id))
        m_strName = entry->displayName;
    else
        m_strName = CString(u"? ") + LanguageList::GetSystemLanguageName(id);
    m_bChanged = false;
    if (m_pCombo) {
        const QSignalBlocker quiet(m_pCombo);
        ExchangeExactString(m_pCombo, m_strName, false);
    }
}

void TextStyleOptionsLanguage::WriteGlyphAtts(Story::CGlyphAttsFlat& atts)
{
    // Only a language the user chose or typed is written: a name shown for
    // a language the list lacks would otherwise store the unknown id.
    if (!m_bChanged)
        return;
    atts.Set(Story::GlyphInt::Language, m_pLanguages->GetIdByDisplayName(m_strName));
    atts.Set(Story::GlyphInt::SpellingStatus, 0);
}

bool TextStyleOptionsLanguage::ReadCombo()
{
    if (m_pCombo)
        m_strName = CString(m_pCombo->currentText());
    if (m_bChanged && m_pLanguages->GetIdByDisplayName(m_strName) == LanguageList::kUnknown) {
        MessageBoxService::Show(IDS_UNSUPPORTED_LANGUAGE, MB_OK | MB_ICONWARNING, this);
        if (m_pCombo)
            m_pCombo->setFocus();
        return false;
    }
    return true;
}

BOOL TextStyleOptionsLanguage::OnKillActive()
{
    return ReadCombo() ? TRUE : FALSE;
}
