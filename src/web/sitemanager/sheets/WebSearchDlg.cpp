/*
 * Carries the search description, keywords and language codes of one page or of the whole site
 * through a dialog that has two forms. The constructor copies the stored values into members,
 * OnInitDialog shows them in widgets, and OnOK copies the widgets back into the members. The Apply
 * overload for the form in use then compares the members with the stored values and passes on what
 * differs to a command. The dialog itself writes nothing to the document or the page.
 */
#include "web/sitemanager/sheets/WebSearchDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "commands/web/WebPagePropertiesCmd.h"
#include "commands/web/WebSitePropertiesCmd.h"
#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/ui/VUIWrappedLabel.h"

// The site form reads the document's key values, the page form the spread's page properties. With
// neither at hand the texts stay empty and m_bInclude keeps its default of true.
WebSearchDlg::WebSearchDlg(DornelDoc* document, bool siteForm, Spread* spread)
    : CPropertyPage(siteForm ? IDD_SITE : IDD), m_pDocument(document), m_bSiteForm(siteForm)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Search");
    if (siteForm) {
        if (document) {
            const DocumentKeyValues& values = document->GetKeyValues();
            m_strDescription = values.m_strWebSiteDescription;
            m_strKeywords = values.m_strWebSiteSearchWords;
            m_strLanguage = values.m_strWebLanguage;
        }
    } else if (WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr) {
        m_strDescription = properties->GetDescription();
        m_strKeywords = properties->GetSearchWords();
        m_strLanguage = properties->GetWebLanguage();
        m_bInclude = properties->GetIncludeSiteKeywords();
    }
}

// Two indexes close in from both ends, and the span between them is returned. For " ,cats, dogs, "
// first stops at 2 and last at 12, which gives "cats, dogs". Line breaks count as white space, so
// those typed at either end of the edit go as well.
CString WebSearchDlg::TrimKeywords(const CString& keywords)
{
    QString text = keywords.ToQString();
    auto trimmed = [](QChar c) { return c == QLatin1Char(',') || c.isSpace(); };
    qsizetype first = 0;
    while (first < text.size() && trimmed(text[first]))
        ++first;
    qsizetype last = text.size();
    // The bound on first matters when there are no words at all: for ", ," first has already
    // reached 3, last stays at 3 and the result is empty.
    while (last > first && trimmed(text[last - 1]))
        --last;
    return CString(text.mid(first, last - first));
}

BOOL WebSearchDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    QLabel* label = new VUIWrappedLabel(
        m_bSiteForm
            ? QStringLiteral("Enter the &description to be displayed when a search engine finds a page on your web site:")
            : QStringLiteral("Enter the &description to be displayed when a search engine finds this page of your Web site:"),
        this);
    m_pDescription = new QPlainTextEdit(m_strDescription.ToQString(), this);
    m_pDescription->setObjectName(QString::number(IDC_DESCRIPTION));
    label->setBuddy(m_pDescription);
    layout->addWidget(label);
    layout->addWidget(m_pDescription);
    label = new VUIWrappedLabel(m_bSiteForm ? QStringLiteral("Enter a list of words for &search engines to use to find pages on "
                                                    "your Web site, e.g. octopuses,jelly fish,star fish:")
                                   : QStringLiteral("Enter a list of words for &search engines to use to find this page "
                                                    "of your Web site, e.g. octopuses,jelly fish,star fish:"),
                       this);
    m_pKeywords = new QPlainTextEdit(m_strKeywords.ToQString(), this);
    m_pKeywords->setObjectName(QString::number(IDC_KEYWORDS));
    label->setBuddy(m_pKeywords);
    layout->addWidget(label);
    layout->addWidget(m_pKeywords);
    // The site form leaves m_pInclude null, which is why OnOK tests it before reading it.
    if (!m_bSiteForm) {
        m_pInclude = new QCheckBox(QStringLiteral("Include global keywords from the Site Properties"), this);
        m_pInclude->setObjectName(QString::number(IDC_INCLUDE_SITE_KEYWORDS));
        m_pInclude->setChecked(m_bInclude);
        layout->addWidget(m_pInclude);
    }
    layout->addWidget(new QLabel(m_bSiteForm ? QStringLiteral("Language codes for pages on site:")
                                             : QStringLiteral("Language codes for this page:"),
                                 this));
    m_pLanguage = new QComboBox(this);
    m_pLanguage->setObjectName(QString::number(IDC_LANGUAGE));
    m_pLanguage->setEditable(true);
    for (const char* code : {"en-gb", "en-us", "en-ca", "en-au", "en-nz", "en-ie", "en-za", "fr", "fr-be", "fr-ca",
                             "es", "de", "es", "it", "nl"})
        m_pLanguage->addItem(QString::fromLatin1(code));
    // This has to follow the filling of the list, because an empty combo box selects its first
    // added item and would replace the stored codes with it.
    m_pLanguage->setEditText(m_strLanguage.ToQString());
    layout->addWidget(m_pLanguage);
    auto* note = new VUIWrappedLabel(
        m_bSiteForm
            ? QStringLiteral("(If pages are multi-lingual, you can specify several language codes separated by commas).")
            : QStringLiteral("(If page is multi-lingual, you can specify several language codes separated by commas)."),
        this);
    layout->addWidget(note);
    layout->addStretch(1);
    return TRUE;
}

void WebSearchDlg::OnOK()
{
    // A null edit means OnInitDialog has not run, so the members keep what the constructor loaded.
    if (!m_pDescription)
        return;
    m_strDescription = CString(m_pDescription->toPlainText());
    m_strKeywords = TrimKeywords(CString(m_pKeywords->toPlainText()));
    if (m_pInclude)
        m_bInclude = m_pInclude->isChecked();
    m_strLanguage = CString(m_pLanguage->currentText());
}

// The comparison is with the properties of the spread passed in here, not with those read at
// construction, so a dialog built without a spread can still be applied to one.
void WebSearchDlg::Apply(Spread* spread, WebPagePropertiesCmd& command)
{
    WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
    if (!properties)
        return;
    // Description, keywords and the include choice travel as one group: a change to one of them
    // sends all three. The language has its own test and call.
    if (m_strDescription != properties->GetDescription() || m_strKeywords != properties->GetSearchWords() ||
        m_bInclude != properties->GetIncludeSiteKeywords())
        command.SetSearchText(m_strDescription, m_strKeywords, m_bInclude);
    if (m_strLanguage != properties->GetWebLanguage())
        command.SetLanguage(m_strLanguage);
}

// The form test keeps a page's texts from being written as the site's.
void WebSearchDlg::Apply(WebSitePropertiesCmd& command)
{
    if (!m_bSiteForm || !m_pDocument)
        return;
    const DocumentKeyValues& values = m_pDocument->GetKeyValues();
    if (m_strDescription != values.m_strWebSiteDescription || m_strKeywords != values.m_strWebSiteSearchWords)
        command.SetSiteDescription(m_strDescription, m_strKeywords);
    if (m_strLanguage != values.m_strWebLanguage)
        command.SetLanguage(m_strLanguage);
}
