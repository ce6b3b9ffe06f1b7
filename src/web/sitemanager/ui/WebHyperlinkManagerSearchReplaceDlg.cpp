/*
 * Replaces text in the targets of hyperlink rows. OnReplace reads and cleans the two texts, checks
 * an anchor or file target, and hands both to ReplaceInRows, which edits the rows and counts them.
 * The Look in kind and the whole-word choice live in function-local statics, so they outlast one
 * dialog and are shared by its instances. Rows are added with AddRow before a replace and must
 * stay alive as long as the dialog uses them.
 */
#include "web/sitemanager/ui/WebHyperlinkManagerSearchReplaceDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/visitors/GlyphAnchorVisitor.h"
#include "model/visitors/ObjectAnchorVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/sitemanager/ui/WebSiteManagerSearchReplaceResultsDlg.h"

namespace {

// URL links take in smart objects as well as Internet pages; an index outside the four kinds
// matches nothing.
bool BelongsTo(int type, int lookIn)
{
    switch (lookIn) {
    case WebHyperlinkManagerSearchReplaceDlg::UrlLinks:
        return type == Hyperlink::InternetPage || type == Hyperlink::SmartObject;
    case WebHyperlinkManagerSearchReplaceDlg::MailLinks:
        return type == Hyperlink::Email;
    case WebHyperlinkManagerSearchReplaceDlg::FileLinks:
        return type == Hyperlink::File;
    case WebHyperlinkManagerSearchReplaceDlg::AnchorLinks:
        return type == Hyperlink::Anchor;
    default:
        return false;
    }
}

// Removes every occurrence of part, not just a leading one; text is taken by value, so the
// caller's string stays as it was.
QString Without(QString text, const QString& part)
{
    return text.remove(part);
}

// Looks through the anchors on objects first and walks the text only when none of them has the
// name.
bool AnchorExists(DornelDoc* document, const CString& name)
{
    if (!document)
        return false;
    ObjectAnchorVisitor objects;
    objects.VisitDocument(document);
    for (DrawObject* object : objects.Anchors)
        if (object && object->GetAnchorName() == name)
            return true;
    GlyphAnchorVisitor text;
    text.VisitDocument(document);
    for (const GlyphAnchorVisitor::Anchor& anchor : text.Anchors)
        if (anchor.Glyph && anchor.Glyph->GetAnchorName() == name)
            return true;
    return false;
}

} // namespace

WebHyperlinkManagerSearchReplaceDlg::WebHyperlinkManagerSearchReplaceDlg(
    DornelDoc* document, WebSiteManagerHyperlinkListCtrl* list, QWidget* parent)
    : WebSiteManagerSearchReplaceDlg(IDD, document, false, u"WebSearchTextHyperlink%d",
                                     u"WebReplaceHyperlinkParam%d", parent),
      m_pList(list), m_pLookIn(new QComboBox(this)),
      m_pWholeWord(new QCheckBox(QStringLiteral("Match whole word"), this))
{
    m_pLookIn->setObjectName(QString::number(IDC_LOOK_IN));
    m_pWholeWord->setObjectName(QString::number(IDC_WHOLE_WORD));
    for (const char* text : {"URL Links", "Mail Links", "File Links", "Anchor Links"})
        m_pLookIn->addItem(QString::fromLatin1(text));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Look in:"), m_pLookIn);
    GetExtraArea()->addLayout(fields);
    GetExtraArea()->addWidget(m_pWholeWord);
    // Connected after the entries are added: the first addItem moves the index from -1 to 0, and
    // that change would otherwise overwrite the stored kind.
    connect(m_pLookIn, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) {
            StoredLookIn() = index;
            ApplyLookIn(index);
        }
    });
    // The clicked signal comes from the user only, so the setChecked in ApplyLookIn does not
    // overwrite the stored choice.
    connect(m_pWholeWord, &QCheckBox::clicked, this, [this](bool on) {
        if (m_pLookIn->currentIndex() != AnchorLinks)
            StoredWholeWord() = on;
    });
}

// Returned by reference, so callers read and set the same value, which lasts until the program
// ends.
int& WebHyperlinkManagerSearchReplaceDlg::StoredLookIn()
{
    static int index = 0;
    return index;
}

bool& WebHyperlinkManagerSearchReplaceDlg::StoredWholeWord()
{
    static bool on = true;
    return on;
}

BOOL WebHyperlinkManagerSearchReplaceDlg::OnInitDialog()
{
    if (!WebSiteManagerSearchReplaceDlg::OnInitDialog())
        return FALSE;
    m_pLookIn->setCurrentIndex(std::clamp(StoredLookIn(), 0, 3));
    // Needed even after setCurrentIndex, which signals nothing when the index is already current,
    // as with a stored 0.
    ApplyLookIn(m_pLookIn->currentIndex());
    return TRUE;
}

void WebHyperlinkManagerSearchReplaceDlg::ApplyLookIn(int index)
{
    // Anchors are always matched whole.
    const bool anchors = index == AnchorLinks;
    m_pWholeWord->setEnabled(!anchors);
    // The forced tick for anchors is not stored, so going back to another kind restores the user's
    // own choice.
    m_pWholeWord->setChecked(anchors || StoredWholeWord());
}

void WebHyperlinkManagerSearchReplaceDlg::OnClose()
{
    if (m_pLookIn->currentIndex() != AnchorLinks)
        StoredWholeWord() = m_pWholeWord->isChecked();
    // The result is IDOK whether or not anything was replaced; HasChanged tells the two apart.
    EndDialog(IDOK);
}

// Trims, then stops at the first prefix that matches, so " Mail: sales " becomes "sales". The
// prefixes are case-sensitive.
CString WebHyperlinkManagerSearchReplaceDlg::CleanText(const CString& text)
{
    QString cleaned = text.ToQString().trimmed();
    for (const char* prefix : {"Mail: ", "File: ", "Anchor: "}) {
        const QString p = QString::fromLatin1(prefix);
        if (cleaned.startsWith(p)) {
            cleaned = Without(cleaned, p).trimmed();
            break;
        }
    }
    return CString(cleaned);
}

CString WebHyperlinkManagerSearchReplaceDlg::NormaliseAnchor(const CString& text)
{
    const QString cleaned = Without(text.ToQString(), QStringLiteral("Page")).trimmed();
    const int hash = cleaned.indexOf(u'#');
    if (hash < 0)
        return CString(cleaned);
    bool number = false;
    // The typed page counts from 1, the stored one from 0: "Page 3#top" gives 3 and "top", hence
    // "2#top". "#top" and "0#top" come back unchanged. Apply this once only, as a second pass
    // would give "1#top".
    const int page = cleaned.left(hash).trimmed().toInt(&number);
    const QString anchor = cleaned.mid(hash + 1);
    if (number && page > 0 && !anchor.isEmpty())
        return CString(QStringLiteral("%1#%2").arg(page - 1).arg(anchor));
    return CString(cleaned);
}

// Returns the number of rows changed, not of occurrences. Null rows, rows of another kind and rows
// without a target are passed over, and missingFile holds the last name that failed.
int WebHyperlinkManagerSearchReplaceDlg::ReplaceInRows(const CString& find, const CString& replace,
                                                       int lookIn, bool wholeWord, CString& missingFile)
{
    using Data = WebSiteManagerHyperlinkListCtrl::HyperlinkData;
    DornelDoc* document = GetDocument();
    ResourceManager* resources = document ? document->GetResourceManager() : nullptr;
    const QString what = find.ToQString();
    int count = 0;
    for (Data* row : m_Rows) {
        if (!row)
            continue;
        // Text links keep their target in textAttribute, the other kinds in Link(), so the test
        // below checks the one that will be used.
        const bool text = row->kind == WebSiteManagerHyperlinkListCtrl::TextLinks;
        const int type = WebSiteManagerHyperlinkListCtrl::LinkTypeOf(*row);
        if (!BelongsTo(type, lookIn) || (text ? !row->textAttribute : !row->Link()))
            continue;
        QString current;
        if (text)
            current = row->textAttribute->GetString().ToQString();
        else if (type == Hyperlink::File)
            current =
                row->Link()->GetLinkFile() ? row->Link()->GetLinkFile()->GetFileName().ToQString() : QString();
        else
            current = row->Link()->GetText().ToQString();
        QString changed;
        if (wholeWord) {
            const QString bare = Without(current, QStringLiteral("http://"));
            if (current != what && bare != what && Without(bare, QStringLiteral("www.")) != what)
                continue;
            changed = replace.ToQString();
        } else {
            if (!current.contains(what))
                continue;
            changed = current;
            changed.replace(what, replace.ToQString());
        }
        const CString made(changed);
        if (type == Hyperlink::File) {
            // A name that gives no resource leaves the link as it was.
            // A linked resource would be made for a file that is not there.
            Kernel::CPtr<VorelGDI::DocResource> resource =
                resources && QFileInfo::exists(changed)
                    ? resources->FindOrImportResource(made, false, RUNTIME_CLASS(FileResource))
                    : nullptr;
            if (!resource) {
                missingFile = made;
                continue;
            }
            if (text) {
                // The change goes into a copy that takes over the row's pointer; the old attribute
                // object is not altered, so other holders keep their target.
                auto* copy = new HyperLinkAttProxy(*row->textAttribute);
                copy->SetString(made);
                copy->SetTargetFile(ResourceOutputPair(resource, nullptr));
                row->textAttribute = Kernel::CPtr<HyperLinkAttProxy>(copy);
            } else {
                row->EditLink()->SetFile(resource.get(), CString());
            }
        } else if (text) {
            auto* copy = new HyperLinkAttProxy(*row->textAttribute);
            copy->SetString(made);
            row->textAttribute = Kernel::CPtr<HyperLinkAttProxy>(copy);
        } else if (type == Hyperlink::SmartObject) {
            row->EditLink()->SetSmartObject(made);
        } else if (type == Hyperlink::InternetPage) {
            row->EditLink()->SetURL(made);
        } else if (type == Hyperlink::Email) {
            row->EditLink()->SetEmail(made);
        } else {
            row->EditLink()->SetAnchor(made);
        }
        // Failed and unmatched rows have left through continue, so only edited rows are marked and
        // counted.
        row->modified = true;
        ++count;
    }
    return count;
}

void WebHyperlinkManagerSearchReplaceDlg::OnReplace()
{
    CString find;
    CString replace;
    if (!ReadTexts(find, replace))
        return;
    find = CleanText(find);
    replace = CleanText(replace);
    // Saved cleaned but not yet normalised, so an anchor picked from the history is still in the
    // form that counts pages from 1.
    SaveHistories(find, replace);
    const int lookIn = std::clamp(m_pLookIn->currentIndex(), 0, 3);
    StoredLookIn() = lookIn;
    bool wholeWord = m_pWholeWord->isChecked();
    if (lookIn == AnchorLinks) {
        wholeWord = false;
        find = NormaliseAnchor(find);
        replace = NormaliseAnchor(replace);
        const QString stored = replace.ToQString();
        // Only the name is looked up, not the page: "2#top" asks for "top". A missing anchor is no
        // bar, since the user may answer yes and go on.
        const int hash = stored.indexOf(u'#');
        const CString name(hash >= 0 ? stored.mid(hash + 1) : stored);
        if ((name.IsEmpty() || !AnchorExists(GetDocument(), name)) &&
            MessageBoxService::Show(IDS_ANCHOR_MISSING, MB_YESNO | MB_ICONQUESTION, this) != IDYES)
            return;
    }
    // With whole-word matching the replacement is the full file name and can be checked up front.
    // A partial replacement gives a different name for each row, which ReplaceInRows checks
    // itself.
    if (lookIn == FileLinks && wholeWord && !QFileInfo::exists(replace.ToQString())) {
        VUIDlgUtils::InvalidInput(GetReplaceCombo(), IDS_NO_FILE);
        return;
    }
    CString missingFile;
    const int count = ReplaceInRows(find, replace, lookIn, wholeWord, missingFile);
    if (!missingFile.IsEmpty()) {
        CString message;
        message.Format(LoadResString(IDS_LOAD_FAILED), missingFile);
        MessageBoxService::ShowText(IDS_LOAD_FAILED, message, MB_OK | MB_ICONWARNING, this);
    }
    if (count > 0) {
        m_bChanged = true;
        if (m_pList)
            m_pList->Rebuild();
    }
    if (WebSiteManagerSearchReplaceResultsDlg::AlwaysShow()) {
        WebSiteManagerSearchReplaceResultsDlg results(find, count, lookIn, this);
        results.DoModal();
    }
}
