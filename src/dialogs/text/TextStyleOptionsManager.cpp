/*
 * Runs the text style dialog: it builds a tree of pages chosen by mode, shows one page at a time
 * and gathers what the pages change into two edit deltas. A page is loaded with complete attribute
 * sets made of the resolved styles, the initial deltas and the edit deltas, in that order. When it
 * is left, or on OK, it writes into copies of those sets, and the difference is merged into the
 * edit deltas, so the next page already sees it. The tree's selection signal drives page changes,
 * and a page may refuse to be left.
 */
#include "dialogs/text/TextStyleOptionsManager.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

#include "dialogs/text/TextStyleBulletOptions.h"
#include "dialogs/text/TextStyleOptionsCharSpacing.h"
#include "dialogs/text/TextStyleOptionsFont.h"
#include "dialogs/text/TextStyleOptionsGeneral.h"
#include "dialogs/text/TextStyleOptionsLanguage.h"
#include "dialogs/text/TextStyleOptionsStyle.h"
#include "dialogs/text/PFOptionsHtml.h"
#include "dialogs/text/PFOptionsSpacing.h"
#include "dialogs/text/TextStyleTitleBand.h"
#include "dialogs/text/TextStyleWebBulletOptionsPage.h"
#include "dialogs/text/TextStylesOptionsManagerPage.h"
#include "document/DornelDoc.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/story/atts/CParaAttsRange.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/atts/RtfDefaults.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"

using namespace Story;

namespace {

enum : UINT
{
    IDD_TEXT_STYLE = 20459,
    IDD_GENERAL = 20143,
    IDD_STYLE = 20144,
    IDD_FONT = 20147,
    IDD_SPACING = 20146,
    IDD_LANGUAGE = 20148,
    IDD_ALIGNMENT = 20340,
    IDD_HTML = 20334,
    IDD_BULLETS = 20141,
    IDD_WEB_BULLETS = 20588,
    IDC_TREE = 25916,
    IDC_PAGE_AREA = 25914,
    IDS_CHARACTER = 5539,
    IDS_PARAGRAPH = 5540,
    // Item data role that holds the page pointer of a tree item, or null for a group.
    kPageRole = Qt::UserRole,
};

// One table for the process: start key to the page last chosen.
std::map<int, UINT>& RememberedPages()
{
    static std::map<int, UINT> pages;
    return pages;
}

} // namespace

// The glyph deltas start empty but not null. The paragraph deltas stay null in a dialog without
// paragraph pages, and later steps take null to mean that there is nothing to edit.
TextStyleOptionsManager::TextStyleOptionsManager(DornelDoc* document, int startKey, int mode, bool paragraph,
                                                 QWidget* parent)
    : VCResourceDialog(IDD_TEXT_STYLE, parent), m_pDocument(document), m_nStartKey(startKey), m_nMode(mode),
      m_bParagraph(paragraph)
{
    setObjectName(QString::number(IDD_TEXT_STYLE));
    setWindowTitle(DialogText(IDD_TEXT_STYLE));
    SetGlyphAtts(CGlyphAttsDelta());
    if (paragraph)
        SetParaAtts(CParaAttsDelta());
}

TextStyleOptionsManager::~TextStyleOptionsManager()
{
    // The pages are children of the page area; deleted with it.
}

UINT TextStyleOptionsManager::GetRememberedPage(int startKey)
{
    const auto found = RememberedPages().find(startKey);
    return found != RememberedPages().end() ? found->second : 0;
}

void TextStyleOptionsManager::ForgetRememberedPages()
{
    RememberedPages().clear();
}

// With bold as the initial delta, a size change in local formatting leaves the bold out of the
// edit delta, while in the other modes the edit delta starts with the bold and gains the size.
void TextStyleOptionsManager::SetGlyphAtts(const CGlyphAttsDelta& delta)
{
    m_glyphInitial = delta.GetImmutable();
    m_glyphEdit = m_nMode == LocalFormatting ? CGlyphAttsDelta().GetImmutable() : m_glyphInitial;
}

void TextStyleOptionsManager::SetParaAtts(const CParaAttsDelta& delta)
{
    m_paraInitial = delta.GetImmutable();
    m_paraEdit = m_nMode == LocalFormatting ? CParaAttsDelta().GetImmutable() : m_paraInitial;
}

// A range without a reference starts the dialog from an empty delta.
void TextStyleOptionsManager::SetGlyphAttsRange(const CGlyphAttsRange& range)
{
    if (const CGlyphAtts* reference = range.GetReference())
        SetGlyphAtts(*reference->GetDelta());
    else
        SetGlyphAtts(CGlyphAttsDelta());
}

void TextStyleOptionsManager::SetParaAttsRange(const CParaAttsRange& range)
{
    if (const CParaAtts* reference = range.GetReference())
        SetParaAtts(*reference->GetDelta());
    else
        SetParaAtts(CParaAttsDelta());
}

// Keeps a clone, so the dialog's copy is separate from the caller's object. Call it before the
// dialog is initialised, because the stored style decides whether the General and Style pages
// enter the tree. Null drops the stored style but leaves the deltas as they were.
void TextStyleOptionsManager::SetStyle(const CStyle* style)
{
    m_pStyle = style ? Kernel::CPtr<const CStyle>(style->Clone().get()) : Kernel::CPtr<const CStyle>();
    if (!style)
        return;
    SetGlyphAtts(style->GetGlyphAttsDelta());
    // A dialog without paragraph pages keeps no paragraph delta.
    if (style->IsPara() && m_bParagraph)
        SetParaAtts(style->GetParaAttsDelta());
}

CStyleSheet* TextStyleOptionsManager::GetStyleSheet() const
{
    CRoot* root = m_pDocument ? m_pDocument->GetStoryRoot() : nullptr;
    return root ? root->GetStyleSheet() : nullptr;
}

TextStylesOptionsManagerPage* TextStyleOptionsManager::GetPage(UINT id) const
{
    for (TextStylesOptionsManagerPage* page : m_pages)
        if (page->GetID() == id)
            return page;
    return nullptr;
}

// The pending edit wins over the initial delta, so a style name written by one page already counts
// when the next page is filled. The sheet's default is used when neither names a style, and the
// result is empty without a sheet.
CString TextStyleOptionsManager::GetParaStyleName() const
{
    CAttValue value;
    const CAttKey key(ParaString::StyleName);
    if (m_paraEdit && m_paraEdit->Get(key, value))
        return value.GetString();
    if (m_paraInitial && m_paraInitial->Get(key, value))
        return value.GetString();
    CStyleSheet* sheet = GetStyleSheet();
    return sheet ? sheet->GetDefaultParaStyleName() : CString();
}

CString TextStyleOptionsManager::GetGlyphStyleName() const
{
    CAttValue value;
    const CAttKey key(GlyphString::CharStyleName);
    if (m_glyphEdit && m_glyphEdit->Get(key, value))
        return value.GetString();
    if (m_glyphInitial && m_glyphInitial->Get(key, value))
        return value.GetString();
    CStyleSheet* sheet = GetStyleSheet();
    return sheet ? sheet->GetDefaultCharStyleName() : CString();
}

// Later layers win: with a size of 10 from the styles, 12 in the initial delta and 14 in the edit
// delta, the page is given 14. Without a style sheet the set starts from its own defaults.
void TextStyleOptionsManager::FillGlyphFlat(CGlyphAttsFlat& atts) const
{
    atts = CGlyphAttsFlat();
    CStyleSheet* sheet = GetStyleSheet();
    if (sheet)
        atts = CGlyphAttsFlat(*sheet->ResolveGlyphAtts(GetParaStyleName(), GetGlyphStyleName()));
    if (m_glyphInitial)
        atts.Apply(*m_glyphInitial);
    if (m_glyphEdit)
        atts.Apply(*m_glyphEdit);
}

// Same layering as for glyphs, but only the paragraph style is resolved. Both deltas may be null
// here, which leaves just what the style gives.
void TextStyleOptionsManager::FillParaFlat(CParaAttsFlat& atts) const
{
    atts = CParaAttsFlat();
    CStyleSheet* sheet = GetStyleSheet();
    if (sheet)
        atts = CParaAttsFlat(*sheet->ResolveParaAtts(GetParaStyleName()));
    if (m_paraInitial)
        atts.Apply(*m_paraInitial);
    if (m_paraEdit)
        atts.Apply(*m_paraEdit);
}

// An id without a case gives null, and AddPage then adds neither a page nor a tree item.
TextStylesOptionsManagerPage* TextStyleOptionsManager::CreatePage(UINT id)
{
    switch (id) {
    case IDD_GENERAL:
        return new TextStyleOptionsGeneral(m_pDocument, this);
    case IDD_FONT:
        return new TextStyleOptionsFont(m_pDocument, this);
    case IDD_STYLE:
        return new TextStyleOptionsStyle(m_pDocument, this);
    case IDD_SPACING:
        return new TextStyleOptionsCharSpacing(m_pDocument, this);
    case IDD_LANGUAGE:
        return new TextStyleOptionsLanguage(m_pDocument, this);
    case IDD_ALIGNMENT:
        return new PFOptionsSpacing(m_pDocument, this);
    case IDD_HTML:
        return new PFOptionsHtml(m_pDocument, this);
    case IDD_BULLETS:
        return new TextStyleBulletOptions(m_pDocument, this);
    case IDD_WEB_BULLETS:
        return new TextStyleWebBulletOptionsPage(m_pDocument, this);
    default:
        return nullptr;
    }
}

// The null page pointer marks the item as a group, which makes PageOfItem go on to its first
// child.
QTreeWidgetItem* TextStyleOptionsManager::AddGroup(UINT labelId)
{
    auto* item = new QTreeWidgetItem(m_pTree, QStringList(DialogText(labelId)));
    item->setData(0, kPageRole, QVariant::fromValue<void*>(nullptr));
    return item;
}

void TextStyleOptionsManager::AddPage(UINT id, QTreeWidgetItem* group)
{
    TextStylesOptionsManagerPage* page = CreatePage(id);
    if (!page)
        return;
    // Owned by the page area from the start; its controls wait for BuildPage.
    page->setParent(m_pPageArea, Qt::Widget);
    page->hide();
    // The order of the calls fixes the order of this list, which decides the fallback page at open
    // and the order in which pages are asked on OK and Cancel.
    m_pages.push_back(page);
    const QStringList label(page->GetTitle().ToQString());
    auto* item = group ? new QTreeWidgetItem(group, label) : new QTreeWidgetItem(m_pTree, label);
    item->setData(0, kPageRole, QVariant::fromValue<void*>(page));
    page->SetTreeItem(item);
}

// The pointer passes through void*, so it must be stored as a TextStylesOptionsManagerPage* and
// cast back to that same type; storing a derived pointer could give a wrong address. An empty
// group gives null.
TextStylesOptionsManagerPage* TextStyleOptionsManager::PageOfItem(QTreeWidgetItem* item) const
{
    if (!item)
        return nullptr;
    auto* page = static_cast<TextStylesOptionsManagerPage*>(item->data(0, kPageRole).value<void*>());
    // A group shows the page of its first child.
    if (!page && item->childCount() > 0)
        return PageOfItem(item->child(0));
    return page;
}

// Builds the frame first, then the tree, and selects a page last, since showing a page needs the
// band, the page area and its layout to exist.
BOOL TextStyleOptionsManager::OnInitDialog()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName(QString::number(IDC_TREE));
    m_pTree->setHeaderHidden(true);
    m_pTree->setMinimumWidth(160);
    body->addWidget(m_pTree);
    auto* right = new QVBoxLayout;
    m_pBand = new TextStyleTitleBand(this);
    right->addWidget(m_pBand);
    m_pPageArea = new QWidget(this);
    m_pPageArea->setObjectName(QString::number(IDC_PAGE_AREA));
    auto* pageLayout = new QVBoxLayout(m_pPageArea);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    right->addWidget(m_pPageArea, 1);
    body->addLayout(right, 1);
    layout->addLayout(body, 1);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this, &m_pOk);
    // The help file is not written yet; its topic (201) waits for it.
    QPushButton* help = buttons->addButton(DialogText(IDS_BUTTON_HELP), QDialogButtonBox::HelpRole);
    help->setObjectName(QString::number(IDS_BUTTON_HELP));
    help->setEnabled(false);
    layout->addWidget(buttons);

    // The tree.
    if (m_pStyle || m_nMode == NewStyle)
        AddPage(IDD_GENERAL, nullptr);
    // The Style page is for text that refers to styles. When a style itself is being modified, the
    // General page takes its place.
    if (m_nMode == LocalFormatting || m_nMode == SiteMapNavBar || (m_nMode == ModifyStyle && !m_pStyle))
        AddPage(IDD_STYLE, nullptr);
    // The range covers modes 0 to 3, so it depends on the order of the enum. With 6 and 8 added,
    // ObjectStyleParagraphs (7) is the named mode that gets no character group.
    const bool characterPages = (m_nMode >= LocalFormatting && m_nMode <= NoteStyle) ||
                                m_nMode == ObjectStyleCharacters || m_nMode == SiteMapNavBar;
    if (characterPages) {
        QTreeWidgetItem* group = AddGroup(IDS_CHARACTER);
        AddPage(IDD_FONT, group);
        AddPage(IDD_SPACING, group);
        if (m_nMode != SiteMapNavBar)
            AddPage(IDD_LANGUAGE, group);
        group->setExpanded(true);
    }
    if (m_bParagraph) {
        QTreeWidgetItem* group = AddGroup(IDS_PARAGRAPH);
        AddPage(IDD_ALIGNMENT, group);
        AddPage(IDD_HTML, group);
        group->setExpanded(true);
        AddPage(m_bWebText ? IDD_WEB_BULLETS : IDD_BULLETS, nullptr);
    }
    // Groups whose pages are all missing have nothing to show.
    for (int i = m_pTree->topLevelItemCount() - 1; i >= 0; --i)
        if (!PageOfItem(m_pTree->topLevelItem(i)))
            delete m_pTree->takeTopLevelItem(i);
    // Connected once the tree is complete, so adding and removing items cannot switch pages. The
    // selection made below does need it, as the handler is what builds and shows the first page.
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, &TextStyleOptionsManager::OnSelectionChanged);

    // A new style ignores the remembered page and opens at the start key.
    UINT first = m_nMode == NewStyle ? 0 : GetRememberedPage(m_nStartKey);
    if (first == 0)
        first = UINT(m_nStartKey);
    // The wanted page may not exist in this mode; the first page in the tree is then shown
    // instead.
    TextStylesOptionsManagerPage* shown = GetPage(first);
    if (!shown && !m_pages.empty())
        shown = m_pages.front();
    if (shown)
        m_pTree->setCurrentItem(shown->GetTreeItem());
    UpdateOkButton();
    QApplication::restoreOverrideCursor();
    FocusFirstControl();
    return TRUE;
}

// Takes the first child that accepts focus by Tab. Visibility is tested relative to the page, so
// this also works while the dialog itself is not on screen yet.
void TextStyleOptionsManager::FocusFirstControl()
{
    if (!m_pShown)
        return;
    for (QWidget* child : m_pShown->findChildren<QWidget*>()) {
        if (child->isVisibleTo(m_pShown) && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus)) {
            child->setFocus();
            return;
        }
    }
}

bool TextStyleOptionsManager::IsBuilt(const TextStylesOptionsManagerPage* page)
{
    return page->IsInitialised();
}

// The controls are created before the attributes are loaded into them. A page that is already
// built is left alone, so calling this again does not overwrite what the user has entered.
void TextStyleOptionsManager::BuildPage(TextStylesOptionsManagerPage* page)
{
    if (IsBuilt(page))
        return;
    page->Create(m_pPageArea);
    m_pPageArea->layout()->addWidget(page);
    LoadPage(page);
}

// Replaces what the page shows with the current sets, so changes pending on it must have been
// taken first.
void TextStyleOptionsManager::LoadPage(TextStylesOptionsManagerPage* page)
{
    CParaAttsFlat para;
    CGlyphAttsFlat glyph;
    FillParaFlat(para);
    FillGlyphFlat(glyph);
    page->ReadParaAtts(para);
    page->ReadGlyphAtts(glyph);
}

// The page writes into copies of the sets in force, and only what differs is kept: a size changed
// from 10 to 12 adds the size, while an untouched bold adds nothing. As the starting sets include
// earlier edits, going back to 10 later counts as a change too and is recorded.
void TextStyleOptionsManager::TakeChanges(TextStylesOptionsManagerPage* page)
{
    CGlyphAttsFlat g0;
    CParaAttsFlat p0;
    FillGlyphFlat(g0);
    FillParaFlat(p0);
    CGlyphAttsFlat g1(g0);
    CParaAttsFlat p1(p0);
    page->WriteParaAtts(p1);
    page->WriteGlyphAtts(g1);
    // Set whether or not the page changed anything, so it can end up in the glyph edit delta;
    // MakeStyle removes it again.
    g1.Set(GlyphInt::Forced, 4);
    // The stored deltas are const, so the merge is done on a copy that then replaces the pointer.
    // A null delta stays null.
    if (m_paraEdit) {
        CParaAttsDelta merged(*m_paraEdit);
        merged.Merge(*Story::Delta(p1, p0));
        m_paraEdit = merged.GetImmutable();
    }
    if (m_glyphEdit) {
        CGlyphAttsDelta merged(*m_glyphEdit);
        merged.Merge(*Story::Delta(g1, g0));
        m_glyphEdit = merged.GetImmutable();
    }
}

// The page being left is asked first, and a refusal there changes nothing. Its changes are taken
// before the next page is loaded, so that the next page shows them. If the new page then refuses
// to become active, the old one stays shown with its changes already merged, and taking them again
// later adds no new difference.
bool TextStyleOptionsManager::ChangePage(TextStylesOptionsManagerPage* from, TextStylesOptionsManagerPage* to)
{
    if (from == to)
        return true;
    if (from) {
        if (!from->OnKillActive())
            return false;
        TakeChanges(from);
    }
    if (to) {
        // A page is built when first shown; until then it holds nothing to
        // apply, so pages never shown leave the attributes as they are.
        if (IsBuilt(to))
            LoadPage(to);
        else
            BuildPage(to);
        if (!to->OnSetActive())
            return false;
    }
    if (from)
        from->hide();
    if (to)
        to->show();
    m_pShown = to;
    return true;
}

// Stores the page only if the start key is 0, is the page itself, or is the first page of its
// group; for an item outside a group, the first page of the tree counts. With start key 20147, the
// font page, choosing 20146 in the same group is remembered, but choosing 20340 among the
// paragraph pages leaves the earlier entry in place.
void TextStyleOptionsManager::Remember(TextStylesOptionsManagerPage* page)
{
    if (!page)
        return;
    QTreeWidgetItem* item = page->GetTreeItem();
    QTreeWidgetItem* parent = item ? item->parent() : nullptr;
    QTreeWidgetItem* first = parent ? parent->child(0) : m_pTree->topLevelItem(0);
    TextStylesOptionsManagerPage* firstPage = PageOfItem(first);
    const UINT key = UINT(m_nStartKey);
    if (m_nStartKey == 0 || page->GetID() == key || (firstPage && firstPage->GetID() == key))
        RememberedPages()[m_nStartKey] = page->GetID();
}

// A group and its first child lead to the same page, so moving between them changes no page and
// takes no changes.
void TextStyleOptionsManager::OnSelectionChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    if (m_bReverting)
        return;
    TextStylesOptionsManagerPage* to = PageOfItem(current);
    // The flag stops the selection set here from coming back through this handler as another page
    // change.
    if (!ChangePage(m_pShown, to)) {
        // Refused: the tree goes back to the page still shown.
        m_bReverting = true;
        m_pTree->setCurrentItem(m_pShown ? m_pShown->GetTreeItem() : previous);
        m_bReverting = false;
        return;
    }
    m_pBand->SetTexts(to ? to->GetTitle().ToQString() : QString(), to ? to->GetDescription().ToQString() : QString());
    Remember(to);
}

// The selection handler reports no result, so the shown page is compared afterwards to learn
// whether the change went through.
bool TextStyleOptionsManager::SelectPage(UINT id)
{
    TextStylesOptionsManagerPage* page = GetPage(id);
    if (!page)
        return false;
    m_pTree->setCurrentItem(page->GetTreeItem());
    return m_pShown == page;
}

// Call it after OK, when the shown page's changes have been merged into the deltas used here.
Kernel::CPtr<CStyle> TextStyleOptionsManager::MakeStyle()
{
    auto* general = dynamic_cast<TextStyleOptionsGeneral*>(GetPage(IDD_GENERAL));
    if (!general)
        return Kernel::CPtr<CStyle>();
    // The style's name and links are the page's, as its controls settle them.
    BuildPage(general);
    Kernel::CPtr<CStyle> style = general->MakeStyle();
    // The Forced attribute comes from TakeChanges and is removed from a copy, so the style is made
    // without it while the edit delta keeps it.
    if (m_glyphEdit) {
        CGlyphAttsDelta glyph(*m_glyphEdit);
        glyph.Remove(CAttKey(GlyphInt::Forced));
        style->SetGlyphAttsDelta(&glyph);
    }
    // A character style gets no paragraph attributes, even if the dialog holds some.
    if (m_paraEdit && style->IsPara())
        style->SetParaAttsDelta(m_paraEdit.get());
    return style;
}

// One page that is not valid is enough to disable OK. Pages that were never shown are asked as
// well, so IsValid has to work before a page has its controls. Before the buttons exist the call
// does nothing.
void TextStyleOptionsManager::UpdateOkButton()
{
    if (!m_pOk)
        return;
    bool valid = true;
    for (TextStylesOptionsManagerPage* page : m_pages)
        valid = valid && page->IsValid();
    m_pOk->setEnabled(valid);
}

// Only the shown page still has changes to take; the others gave theirs when they were left. Each
// built page must then agree again, and a refusal keeps the dialog open.
void TextStyleOptionsManager::OnOK()
{
    if (m_pOk && !m_pOk->isEnabled())
        return;
    if (m_pShown) {
        if (!m_pShown->OnKillActive())
            return;
        // Moves the focus off the page's control, so that anything a control does on losing focus
        // happens before the values are taken.
        setFocus();
        TakeChanges(m_pShown);
    }
    for (TextStylesOptionsManagerPage* page : m_pages) {
        if (!IsBuilt(page))
            continue;
        if (!page->OnKillActive())
            return;
        page->OnOK();
    }
    EndDialog(IDOK);
}

// Takes nothing from the shown page, but edits merged by earlier page changes remain in the
// deltas, so the caller should use them only after IDOK.
void TextStyleOptionsManager::OnCancel()
{
    for (TextStylesOptionsManagerPage* page : m_pages) {
        if (!IsBuilt(page))
            continue;
        if (!page->OnKillActive())
            return;
        page->OnCancel();
    }
    EndDialog(IDCANCEL);
}

// Picks one of three starting points: text keeps just its style names, a style based on nothing
// gets the RTF defaults, and a new or based-on style gets empty deltas so that nothing overrides
// what it inherits.
void TextStyleOptionsManager::ClearToStyle()
{
    if (!m_pStyle && m_nMode != NewStyle) {
        // Local formatting goes; the text keeps its styles.
        CParaAttsDelta para;
        // The names are looked up while the old deltas are still in place, since they may be
        // stored there; replacing the deltas first would give the sheet's defaults instead.
        para.Add(ParaString::StyleName, GetParaStyleName());
        CGlyphAttsDelta glyph;
        glyph.Add(GlyphString::CharStyleName, GetGlyphStyleName());
        m_paraInitial = para.GetImmutable();
        m_glyphInitial = glyph.GetImmutable();
    } else if (m_pStyle && m_pStyle->GetBasedOn().IsEmpty()) {
        CParaAttsDelta para;
        SetToRtfDefault(para);
        CGlyphAttsDelta glyph;
        SetToRtfDefault(glyph);
        CAttValue language;
        // The defaults would otherwise replace the language the style sets itself, so it is put
        // back after them.
        if (m_pStyle->GetGlyphAttsDelta().Get(CAttKey(GlyphInt::Language), language))
            glyph.Add(GlyphInt::Language, language.GetInt());
        m_paraInitial = para.GetImmutable();
        m_glyphInitial = glyph.GetImmutable();
    } else {
        m_paraInitial = CParaAttsDelta().GetImmutable();
        m_glyphInitial = CGlyphAttsDelta().GetImmutable();
    }
    // Restores the rule that a dialog without paragraph pages holds no paragraph delta, as the
    // branches above create one regardless.
    if (!m_bParagraph)
        m_paraInitial = Kernel::CPtr<const CParaAttsDelta>();
    // The edit deltas are replaced too, in local formatting as well, because earlier edits would
    // otherwise still be applied on top of the cleared initial ones.
    m_paraEdit = m_paraInitial;
    m_glyphEdit = m_glyphInitial;
}
