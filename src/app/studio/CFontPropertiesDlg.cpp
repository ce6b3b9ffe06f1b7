/*
 * Runs a dockable font list with a search box: a click applies a font to the text, hovering
 * previews it, and a right-click opens a menu for the font. Fonts reach the text through the
 * current text tool's command helper, so without such a tool clicks and hovers change nothing. A
 * preview is an open command transaction that must be abandoned before another font is previewed
 * or applied. The list's filter tests read names gathered from the document, so document changes
 * mark those names stale and refill a list filtered by them.
 */
#include "app/studio/CFontPropertiesDlg.h"

#include <QCursor>
#include <QMenu>

#include "app/ITextTool.h"
#include "app/Tool.h"
#include "app/studio/FontStylesMenu.h"
#include "commands/CmdTransaction.h"
#include "dialogs/VCFontManager.h"
#include "document/DornelDoc.h"
#include "model/IDornelView.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fonts/VCFontCollection.h"
#include "platform/gdi/fonts/VCFontCollections.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/visitors/CVisitorLogical.h"
#include "platform/ui/CView.h"
#include "platform/ui/FlexiDlgButton.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUISpotlightBox.h"
#include "settings/AppAttributesMgr.h"
#include "text/commands/TextCmdHelper.h"
#include "ui/controls/FontListBox.h"
#include "ui/panels/DockMenus.h"

IMPLEMENT_DYNCREATE(CFontPropertiesDlg, DNDockDialogBase)

namespace {

enum : UINT
{
    IDS_TYPE_TO_SEARCH = 2557,
    IDS_FONT_MANAGER_TIP = 2595,
    IDS_FONT_MANAGER_MISSING = 3971,
    IDS_NOT_USED = 3980,
    IDS_INSTANCES = 5420,
    IDS_FAVOURITE_LIST = 3989,
};

constexpr UINT kTypeStrip = 15032;
constexpr UINT kButtonImage = 15358;

// The keyword commands and their strings.
constexpr struct
{
    UINT command;
    UINT string;
} kKeywordCommands[] = {{34480, 2542}, {34481, 2544}, {34482, 2546}, {34483, 2570}, {34484, 2573},
                        {34485, 2575}, {34486, 2543}, {34487, 2576}, {34488, 2577}};

// The string m_used is registered under in OnInitDialog. OnHint has to query with the same one, or
// a list filtered by used fonts would keep its old rows after an edit.
constexpr UINT kUsedKeyword = 2576;

// Counts the runs of text in one face.
class FontRunCounter : public Story::CVisitorLogical
{
public:
    explicit FontRunCounter(const CString& face) : m_strFace(face) {}
    void VisitRun(Story::CParagraph& paragraph, int first, int last) override
    {
        // An empty range has no glyph at first to read, so it is left out of the count.
        if (first >= last)
            return;
        // The run's first glyph speaks for the whole run, and a run adds one whatever its length:
        // 40 glyphs in the face still count as 1.
        if (const Story::CGlyphAtts* atts = paragraph[first].GetAtts())
            if (atts->Get(Story::GlyphString::FontName) == m_strFace)
                ++m_nCount;
    }
    int GetCount() const { return m_nCount; }

private:
    CString m_strFace;
    int m_nCount = 0;
};

} // namespace

CFontPropertiesDlg::CFontPropertiesDlg() : DNDockDialogBase(IDD)
{
    setObjectName(QStringLiteral("CFontPropertiesDlg"));
    // The child controls are constructed here but set up in OnInitDialog, which gives the list its
    // control id. OnHint and OnViewActivate test that id before they touch the list.
    m_pList = new FontListBox(this);
    m_pSearch = new VUISpotlightBox(this);
    m_buttonImage = LoadStrip(kButtonImage, kButtonSize, 1);
}

CFontPropertiesDlg::~CFontPropertiesDlg()
{
    // An open preview is taken back before the panel goes.
    EndPreview();
}

BOOL CFontPropertiesDlg::OnInitDialog()
{
    m_pList->Create(0, QRect(), this, IDC_FONT_LIST);
    m_pList->setFrameShape(QFrame::StyledPanel);
    m_pList->SetTypeImages(LoadStrip(kTypeStrip, FontListBox::kTypeImageWidth, 5));
    m_pList->SetSectionIcons(GetButtonStrip());
    m_pList->SetNotifyHandler([this](int code, int index) { return OnListNotify(code, index); });
    // The button is made only when there is a font manager. RepositionControls picks its layout by
    // whether m_pButton is set.
    if (VCFontManager::Get()) {
        m_pButton = new VorelUiGdi::FlexiDlgButton(VorelUiGdi::FlexiDlgButton::StylePlain, this);
        m_pButton->Create(this, QRect(), IDC_FONT_MANAGER);
        m_pButton->setIcon(QIcon(m_buttonImage));
        m_pButton->setToolTip(LoadResString(IDS_FONT_MANAGER_TIP).ToQString());
        connect(m_pButton, &QAbstractButton::clicked, this, &CFontPropertiesDlg::OnFontManager);
    }
    m_pSearch->Create(3, QRect(), this, IDC_SEARCH);
    m_pSearch->SetListener(m_pList);
    m_pSearch->SetCueBanner(LoadResString(IDS_TYPE_TO_SEARCH));
    connect(m_pSearch, &VUISpotlightBox::ContextMenuRequested, this, [this] {
        // The chosen action belongs to the menu, so its command is read while this pointer still
        // holds the menu.
        std::unique_ptr<QMenu> menu(BuildKeywordMenu());
        if (!menu)
            return;
        // Right-aligned under the box.
        const QSize size = menu->sizeHint();
        // The menu's left edge is the box's right edge less the menu's width: with the box ending
        // at x 900 and a menu 200 wide, it opens at 700.
        const QPoint corner = m_pSearch->mapToGlobal(QPoint(m_pSearch->width(), m_pSearch->height()));
        if (QAction* chosen = menu->exec(QPoint(corner.x() - size.width(), corner.y())))
            OnKeyword(chosen->data().toUInt());
    });
    // The filter keywords by string, in registration order.
    const std::pair<UINT, FontMetaFunctor*> keywords[] = {
        {2542, &m_bold},     {2544, &m_italic}, {2551, &m_raster},  {2577, &m_webSafe}, {2575, &m_trueType},
        {2570, &m_inStyles}, {2576, &m_used},   {2545, &m_missing}, {2573, &m_symbol},  {2543, &m_type1},
        {2546, &m_monospaced}};
    // Tests are handed over as pointers to the panel's own members, the same m_used and m_inStyles
    // that FollowDocument and OnHint later update.
    for (const auto& [string, test] : keywords)
        m_pList->RegisterTest(LoadResString(string), test);
    // Follows the registration because it fills the list, whose keyword filters need their tests
    // in place.
    FollowDocument();
    RepositionControls();
    return TRUE;
}

void CFontPropertiesDlg::RepositionControls()
{
    if (!m_pList)
        return;
    const QRect client = rect();
    if (m_pButton) {
        // QRect::right() and bottom() name the last pixel inside, so 1 is added to get the true
        // edge: a client 300 wide has right() 299.
        const QRect button(client.right() + 1 - kMargin - kButtonSize, client.bottom() + 1 - kMargin - kButtonSize,
                           kButtonSize, kButtonSize);
        m_pButton->setGeometry(button);
        // A QRect made from two points includes both corners. Ending the list at button.top() -
        // kMargin - 1 therefore leaves exactly kMargin free rows above the button.
        m_pList->setGeometry(QRect(QPoint(kMargin, kMargin), QPoint(client.right() - kMargin, button.top() - kMargin - 1)));
        const int bottom = client.bottom() + 1 - 8;
        m_pSearch->setGeometry(kMargin, bottom - kSearchHeight, button.left() - kMargin - kMargin, kSearchHeight);
    } else {
        const int listBottom = client.bottom() + 1 - kMargin - 28;
        // In a panel too short for the list the height is held at 0 instead of turning negative.
        m_pList->setGeometry(kMargin, kMargin, client.width() - 2 * kMargin, std::max(0, listBottom - kMargin));
        const int bottom = client.bottom() + 1 - 8;
        m_pSearch->setGeometry(kMargin, bottom - kSearchHeight, client.width() - 2 * kMargin, kSearchHeight);
    }
}

QMenu* CFontPropertiesDlg::GetTabMenu()
{
    return DockMenus::NamedMenu(CString(u"DornelDockTabFont"));
}

// Null unless the view is an IDornelView whose current tool is a text tool, so callers have to
// test the result. It is looked up at each use because the view and its tool can change.
TextCmdHelper* CFontPropertiesDlg::GetTextCmdHelper()
{
    auto* view = dynamic_cast<IDornelView*>(GetView());
    auto* tool = view ? dynamic_cast<ITextTool*>(view->GetCurrentTool()) : nullptr;
    return tool ? tool->GetTextCmdHelper() : nullptr;
}

int CFontPropertiesDlg::OnListNotify(int code, int index)
{
    switch (code) {
    case FontListBox::NotifyClick:
        ApplyFont(index);
        break;
    case FontListBox::NotifyHotChanged:
        PreviewFont(index);
        break;
    case FontListBox::NotifyHotLeft:
        // Only index -1 ends the preview. Forgetting the index as well lets the same font be
        // previewed again when the pointer comes back to it, since PreviewFont ignores a repeated
        // index.
        if (index == -1) {
            EndPreview();
            m_nPreviewIndex = -1;
        }
        break;
    case FontListBox::NotifyContextMenu:
        ShowFontMenu(index);
        break;
    default:
        break;
    }
    return 0;
}

void CFontPropertiesDlg::ApplyFont(int index)
{
    TextCmdHelper* helper = GetTextCmdHelper();
    const FontListFontCell* cell = m_pList->GetFontCell(index);
    if (!helper || !cell)
        return;
    // Taken as a copy, so the font no longer depends on the cell once the preview is undone.
    const VCFont font = cell->GetFont();
    // The preview is abandoned first, so the font is applied to the text as it was before hovering
    // and not on top of a previewed change.
    EndPreview();
    m_nPreviewIndex = -1;
    helper->ApplyFont(font, false);
    FocusView();
}

void CFontPropertiesDlg::PreviewFont(int index)
{
    bool preview = false;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(u"Preview Fonts"), preview);
    // Without settings preview stays false and nothing is shown. A repeated index keeps the open
    // preview instead of undoing and redoing it.
    if (!preview || index == m_nPreviewIndex)
        return;
    EndPreview();
    // Recorded before the test for a negative index, so moving off the fonts closes the old
    // preview and is remembered too. Going from row 4 to row 7 abandons the change for 4, stores
    // 7, then opens the change for 7.
    m_nPreviewIndex = index;
    if (index < 0)
        return;
    const FontListFontCell* cell = m_pList->GetFontCell(index);
    TextCmdHelper* helper = GetTextCmdHelper();
    // With true the helper returns the open transaction, which m_pPreview owns until EndPreview
    // abandons it.
    if (cell && helper)
        m_pPreview.reset(helper->ApplyFont(cell->GetFont(), true));
}

void CFontPropertiesDlg::EndPreview()
{
    if (!m_pPreview)
        return;
    // Moved out before it is abandoned, so m_pPreview is already null should Abandon lead back
    // here. The transaction is freed on return.
    std::unique_ptr<CmdTransaction> group = std::move(m_pPreview);
    group->Abandon();
}

// Walks the document's whole story root at each call, and gives 0 when there is no document or no
// root.
int CFontPropertiesDlg::CountFontRuns(const CString& face) const
{
    DornelDoc* document = const_cast<CFontPropertiesDlg*>(this)->GetDocument();
    if (!document || !document->GetStoryRoot())
        return 0;
    FontRunCounter counter(face);
    counter.VisitRoot(*document->GetStoryRoot());
    return counter.GetCount();
}

QMenu* CFontPropertiesDlg::BuildFontMenu(int index)
{
    const FontListFontCell* cell = m_pList->GetFontCell(index);
    if (!cell)
        return nullptr;
    // Remembered for OnFontCommand, which receives just a command id. The returned menu belongs to
    // the caller, and null means no font cell at that index or no menu.
    m_nMenuIndex = index;
    QMenu* menu = FontStylesMenu::Popup(QStringLiteral("Font"));
    if (!menu)
        return nullptr;
    const VCFont& font = cell->GetFont();
    if (QAction* selectAll = FontStylesMenu::Action(*menu, ID_SELECT_ALL)) {
        const int count = CountFontRuns(font.GetFaceName());
        QString text = selectAll->text();
        // The label is filled in only if it holds the two-character mark; otherwise at is -1 and
        // the text stays as it was.
        const qsizetype at = text.indexOf(QStringLiteral("%s"));
        const auto fill = [&](const QString& value) {
            if (at >= 0)
                text.replace(at, 2, value);
            selectAll->setText(text);
        };
        if (count == 0) {
            fill(LoadResString(IDS_NOT_USED).ToQString());
            selectAll->setEnabled(false);
        } else {
            // The count goes into the string first and the result into the label, so 12 runs put
            // "12" where %d stood.
            fill(QString(LoadResString(IDS_INSTANCES).ToQString()).replace(QStringLiteral("%d"), QString::number(count)));
            // Selecting the runs across stories waits for a multi-story
            // text selection.
            selectAll->setEnabled(false);
        }
    }
    // Three of the ticks compare this one value, so they act as alternatives; the favourite tick
    // is independent of them.
    const int strategy = font.GetWebExportStrategy();
    const struct
    {
        UINT id;
        bool checked;
    } ticks[] = {{ID_WEBSAFE, strategy == VCFont::WebSafe},
                 {ID_RASTERIZE, strategy == VCFont::WebDrawAsPicture},
                 {ID_RESOLVE_IN_CHECKER, strategy == VCFont::WebUnknown},
                 {ID_FAVOURITE, VCFontCollections::Instance()
                                    .GetFontCollection(LoadResString(IDS_FAVOURITE_LIST))
                                    ->Contains(font.GetFaceName())}};
    for (const auto& tick : ticks)
        if (QAction* action = FontStylesMenu::Action(*menu, tick.id)) {
            action->setCheckable(true);
            action->setChecked(tick.checked);
        }
    return menu;
}

void CFontPropertiesDlg::ShowFontMenu(int index)
{
    std::unique_ptr<QMenu> menu(BuildFontMenu(index));
    if (!menu)
        return;
    const QRect item = m_pList->GetItemRect(index);
    // The row is held hot while the menu is open. It is let go before the choice is tested, so a
    // dismissed menu releases it as well.
    m_pList->ForceHot(index);
    QAction* chosen = menu->exec(m_pList->viewport()->mapToGlobal(item.bottomLeft()));
    m_pList->ForceHot(-1);
    if (chosen)
        OnFontCommand(chosen->data().toUInt());
}

void CFontPropertiesDlg::OnFontCommand(UINT id)
{
    // Relies on the index BuildFontMenu stored. If the list no longer has a font cell there, the
    // command is dropped.
    const FontListFontCell* cell = m_pList->GetFontCell(m_nMenuIndex);
    if (!cell)
        return;
    // The list is refilled below: the font is copied first.
    const VCFont font = cell->GetFont();
    VCFontCollections& collections = VCFontCollections::Instance();
    switch (id) {
    case ID_FAVOURITE:
        collections.ToggleInCollection(LoadResString(IDS_FAVOURITE_LIST), font);
        // Toggling a favourite calls for a repaint here, without the fonts update announced for a
        // change of strategy.
        m_pList->viewport()->update();
        break;
    case ID_WEBSAFE:
    case ID_RESOLVE_IN_CHECKER:
    case ID_RASTERIZE: {
        int strategy = id == ID_WEBSAFE ? VCFont::WebSafe
                       : id == ID_RASTERIZE ? VCFont::WebDrawAsPicture
                                            : VCFont::WebUnknown;
        // Choosing Websafe again takes a web-safe font off the list.
        if (id == ID_WEBSAFE && collections.WebSafeFontCollection().Contains(font.GetFaceName()))
            strategy = VCFont::WebUnknown;
        collections.SetWebExportStrategy(font, strategy);
        // Announced after the strategy is stored, so whoever responds reads the new value.
        collections.AnnounceFontsUpdate();
        break;
    }
    default:
        break;
    }
}

QMenu* CFontPropertiesDlg::BuildKeywordMenu()
{
    return FontStylesMenu::Popup(QStringLiteral("Keywords"));
}

void CFontPropertiesDlg::OnKeyword(UINT id)
{
    const auto* row = std::find_if(std::begin(kKeywordCommands), std::end(kKeywordCommands),
                                   [id](const auto& keyword) { return keyword.command == id; });
    // An id that is not in the table leaves the search text alone.
    if (row == std::end(kKeywordCommands))
        return;
    const QString term = QChar(FontListBox::kPrefix) + LoadResString(row->string).ToQString();
    // Terms are added to what was typed, parted by one space: "serif" gains a space and the term,
    // while "serif " gains just the term. A keyword chosen twice is added twice.
    QString text = m_pSearch->text();
    if (text.isEmpty())
        text = term;
    else if (text.endsWith(QLatin1Char(' ')))
        text += term;
    else
        text += QLatin1Char(' ') + term;
    m_pSearch->SetText(CString(text));
}

void CFontPropertiesDlg::OnFontManager()
{
    VCFontManager* manager = VCFontManager::Get();
    // A missing manager and a failed Attach give the same message. Release below is reached only
    // after Attach has succeeded, which keeps the two paired.
    if (!manager || !manager->Attach()) {
        MessageBoxService::Show(IDS_FONT_MANAGER_MISSING, MB_OK);
        return;
    }
    manager->AnnounceFontChange();
    manager->Release();
}

void CFontPropertiesDlg::FollowDocument()
{
    DornelDoc* document = GetDocument();
    // Nothing is refilled while the document is the same and its used names are still current.
    if (m_used.GetDocument() == document && !m_used.IsStale())
        return;
    m_inStyles.SetDocument(document);
    m_used.SetStale(true);
    m_used.SetDocument(document);
    m_used.SetStale(true);
    // The list is filled last, once both tests have the new document, because a keyword filter may
    // consult them.
    m_pList->Populate();
}

void CFontPropertiesDlg::OnHint(int hint, CObject*)
{
    if (!m_pList || !m_pList->GetDlgCtrlID())
        return;
    // For these two hints the gathered names stay valid unless the panel's document has changed,
    // in which case everything is gathered anew.
    if (hint == 15 || hint == 76) {
        if (m_used.GetDocument() != GetDocument())
            FollowDocument();
        return;
    }
    // Any other change may have changed the text or its styles: the names
    // are gathered again when next asked, and a list filtered by them is
    // refilled.
    m_used.SetStale(true);
    m_inStyles.SetStale(true);
    const CString prefix{QString(QChar(FontListBox::kPrefix))};
    // String 2570 is the keyword m_inStyles is registered under. It is tried only if the query for
    // used fonts returned false, so the list is not refilled twice for one hint.
    if (!m_pList->RefreshIfQueried(prefix + LoadResString(kUsedKeyword)))
        m_pList->RefreshIfQueried(prefix + LoadResString(2570));
}

void CFontPropertiesDlg::OnViewActivate(CView* view)
{
    DNDockDialogBase::OnViewActivate(view);
    // Moving between views of one document keeps the list as it is; a refill is needed only when
    // the document differs from the one m_used holds.
    if (m_pList && m_pList->GetDlgCtrlID() && m_used.GetDocument() != GetDocument())
        FollowDocument();
}

void CFontPropertiesDlg::FocusView()
{
    // Called after a font is applied, so typing goes on in the text; without a view or its widget
    // the focus stays put.
    if (CView* view = GetView(); view && view->GetWidget())
        view->GetWidget()->setFocus(Qt::OtherFocusReason);
}
