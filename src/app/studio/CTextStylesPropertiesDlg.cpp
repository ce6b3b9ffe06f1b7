/*
 * Keeps a list of text styles in step with the active document's story root and turns clicks,
 * hovers and menu commands on its rows into style changes. View activation and document hints lead
 * to FollowDocument, which hands the root to the list; later hints repopulate it, rewrite the
 * format box and select the style at the caret. Text operations go through GetTextCmdHelper, which
 * answers null when no text is being edited. A hover may hold an open transaction in m_pPreview,
 * and EndPreview must abandon it before a click applies a style, the document changes or the panel
 * hides. m_nContextItem is shared: it is the row to reselect after a preview, and the row a menu
 * command acts on.
 */
#include "app/studio/CTextStylesPropertiesDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QTextEdit>
#include <QToolTip>

#include "app/ITextTool.h"
#include "app/Tool.h"
#include "app/studio/FontStylesMenu.h"
#include "commands/styles/CmdRenameTextDefaultStyles.h"
#include "commands/CmdTransaction.h"
#include "dialogs/text/TextStyleOptionsManager.h"
#include "dialogs/text/TextStyleRemoveDlg.h"
#include "document/DornelDoc.h"
#include "model/IDornelView.h"
#include "model/text/StoryAttsFormatter.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/story/atts/CParaAttsRange.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/cmds/CCmdModifyStyle.h"
#include "platform/story/cmds/CCmdSetStyle.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/style/RecommendedTextStyles.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/visitors/CVisitorLogical.h"
#include "platform/ui/CView.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/FlexiDlgButton.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "settings/AppAttributesMgr.h"
#include "text/commands/TextCmdHelper.h"
#include "ui/controls/TextStyleListBox.h"
#include "ui/controls/TextStylesCell.h"
#include "ui/panels/DockMenus.h"
#include "ui/panels/DockTabManager.h"

IMPLEMENT_DYNCREATE(CTextStylesPropertiesDlg, DNDockDialogBase)

namespace {

// Some of these strings are templates: IDS_PLUS has its %s filled by Fill, and IDS_INSTANCES has
// its %d replaced in BuildItemMenu.
enum : UINT
{
    IDS_CURRENT_FORMAT = 2590,
    IDS_CREATE_STYLE = 2591,
    IDS_MANAGE_STYLES = 2592,
    IDS_PLUS = 5329,
    IDS_INSTANCES = 5420,
    IDS_NOT_USED = 3980,
    IDS_MODIFY_TEXT_STYLES = 1651,
    IDS_APPLY_STYLE = 1523,
    IDS_CLEAR_FORMATTING = 1487,
    IDS_REAPPLY_STYLES = 4823,
    IDS_PREVIEW_STYLES = 27654,
    IDS_SHOW_ALL = 27655,
};

constexpr UINT kTypeStrip = 15091;
constexpr UINT kManageImage = 15370;
constexpr UINT kCreateImage = 15224;
// The page passed to the options dialog for a new style; modifying an existing style passes 0
// instead.
constexpr UINT kGeneralPage = 20143;
// RepositionControls places the box 32 pixels above the check boxes, so this height leaves a gap
// of 4 below it.
constexpr int kFormatBoxHeight = 28;

const CString kShowAllSetting(u"Show All Text Styles");
// Not to be confused with the next setting: this one goes to the list's SetShowPreviews, while
// kHoverPreviewSetting decides whether pointing at a row tries the style on the text itself.
const CString kPreviewAllSetting(u"Preview All Text Styles");
const CString kHoverPreviewSetting(u"Preview Text Styles");

// Answers the fallback when the application has no settings object.
bool ReadSetting(const CString& name, bool fallback)
{
    bool value = fallback;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(name, value);
    return value;
}

void WriteSetting(const CString& name, bool value)
{
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Set(name, value ? 1 : 0);
}

// Counts the runs of text whose paragraph or character style is the name.
class StyleRunCounter : public Story::CVisitorLogical
{
public:
    // The flag chooses which attribute is compared, so it must match the kind of the named style;
    // CountStyleRuns takes it from IsPara.
    StyleRunCounter(const CString& name, bool paragraph) : m_strName(name), m_bParagraph(paragraph) {}
    void VisitRun(Story::CParagraph& paragraph, int first, int last) override
    {
        // An empty run holds no character, and paragraph[first] below relies on there being one.
        if (first >= last)
            return;
        if (m_bParagraph) {
            const Story::CParaAtts* atts = paragraph.GetAtts();
            // A paragraph's style belongs to the paragraph as a whole, so it is counted at the run
            // that starts at 0. A paragraph with runs 0-5, 5-9 and 9-12 adds 1, whereas a
            // character style set on two of those runs adds 2.
            if (first == 0 && atts && atts->Get(Story::ParaString::StyleName) == m_strName)
                ++m_nCount;
            return;
        }
        if (const Story::CGlyphAtts* atts = paragraph[first].GetAtts())
            if (atts->Get(Story::GlyphString::CharStyleName) == m_strName)
                ++m_nCount;
    }
    int GetCount() const { return m_nCount; }

private:
    CString m_strName;
    bool m_bParagraph;
    int m_nCount = 0;
};

// Replaces the first %s and leaves any other; a text without one comes back unchanged.
// Fill("Delete %s", "Body") gives "Delete Body". The value is not searched again, so a style name
// that itself contains %s stays as it is.
QString Fill(QString text, const QString& value)
{
    const qsizetype at = text.indexOf(QStringLiteral("%s"));
    if (at >= 0)
        text.replace(at, 2, value);
    return text;
}

} // namespace

CTextStylesPropertiesDlg::CTextStylesPropertiesDlg() : DNDockDialogBase(IDD)
{
    setObjectName(QStringLiteral("CTextStylesPropertiesDlg"));
    m_pList = new TextStyleListBox(this);
    m_pFormat = new QTextEdit(this);
    // Made here, so that the panel's access keys are taken off them.
    m_pPreviewStyles = new QCheckBox(LoadResString(IDS_PREVIEW_STYLES).ToQString(), this);
    m_pPreviewStyles->setObjectName(QString::number(IDC_PREVIEW_STYLES));
    m_pShowAll = new QCheckBox(LoadResString(IDS_SHOW_ALL).ToQString(), this);
    m_pShowAll->setObjectName(QString::number(IDC_SHOW_ALL));
}

CTextStylesPropertiesDlg::~CTextStylesPropertiesDlg()
{
    // The list outlives this part of the panel while Qt deletes the
    // children, and tells of the pointer leaving it.
    m_pList->SetNotifyHandler({});
    // A preview still open is abandoned explicitly, so that the trial formatting is withdrawn
    // along with the panel.
    EndPreview();
}

// Creates the list window and the two buttons, loads the settings, and then fills the list. OnHint
// and OnViewActivate leave the list alone until Create has given it its control ID, so the
// document that is already active has to be picked up here.
BOOL CTextStylesPropertiesDlg::OnInitDialog()
{
    m_pList->Create(0, QRect(), this, IDC_STYLE_LIST);
    m_pList->setFrameShape(QFrame::StyledPanel);
    m_pList->SetTypeImages(LoadStrip(kTypeStrip, TextStyleListBox::kIconWidth, 2));
    m_pList->SetNotifyHandler([this](int code, int index) { return OnListNotify(code, index); });
    m_pFormat->setObjectName(QString::number(IDC_FORMAT_BOX));
    m_pFormat->setReadOnly(true);
    m_pFormat->setFrameShape(QFrame::StyledPanel);
    m_pFormat->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pFormat->setFocusPolicy(Qt::NoFocus);
    // The box only shows; the pointer does nothing in it.
    m_pFormat->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    using VorelUiGdi::FlexiDlgButton;
    // The buttons start with an empty rectangle; RepositionControls at the end of this method
    // gives them their place.
    const auto make = [this](UINT id, UINT image, UINT tip) {
        auto* button = new FlexiDlgButton(FlexiDlgButton::StylePlain, this);
        button->Create(this, QRect(), id);
        button->SetImage(LoadStrip(image, 16, 1));
        button->SetTooltips(tip);
        return button;
    };
    m_pManage = make(IDC_MANAGE_STYLES, kManageImage, IDS_MANAGE_STYLES);
    m_pCreate = make(IDC_CREATE_STYLE, kCreateImage, IDS_CREATE_STYLE);
    // The command goes to the tab manager's command target rather than being handled here; without
    // a manager or a target the click does nothing.
    connect(m_pManage, &QAbstractButton::clicked, this, [this] {
        if (DockTabManager* tabs = GetTabManager(); tabs && tabs->GetCommandTarget())
            VUICommandBars::DispatchCommand(*tabs->GetCommandTarget(), ID_STYLE_PALETTE);
    });
    connect(m_pCreate, &QAbstractButton::clicked, this, &CTextStylesPropertiesDlg::OnCreateStyle);
    m_bUpdating = true;
    m_pPreviewStyles->setChecked(ReadSetting(kPreviewAllSetting, true));
    m_pShowAll->setChecked(ReadSetting(kShowAllSetting, false));
    m_bUpdating = false;
    // The toggled handlers are connected further down, so the loaded states have to be passed to
    // the list by hand, and loading them does not write the settings back.
    m_pList->SetShowPreviews(m_pPreviewStyles->isChecked());
    m_pList->SetShowAll(m_pShowAll->isChecked());
    connect(m_pPreviewStyles, &QCheckBox::toggled, this, [this](bool on) {
        if (m_bUpdating)
            return;
        m_pList->SetShowPreviews(on);
        WriteSetting(kPreviewAllSetting, on);
    });
    connect(m_pShowAll, &QCheckBox::toggled, this, [this](bool on) {
        if (m_bUpdating)
            return;
        m_pList->SetShowAll(on);
        WriteSetting(kShowAllSetting, on);
    });
    FollowDocument();
    RepositionControls();
    return TRUE;
}

void CTextStylesPropertiesDlg::hideEvent(QHideEvent* event)
{
    // A style's tip does not outlive the tab (another tab takes its place).
    QToolTip::hideText();
    // With the list hidden, no pointer movement over it can end the preview any more, and the
    // trial formatting would stay in the text.
    EndPreview();
    DNDockDialogBase::hideEvent(event);
}

VorelUiGdi::FlexiDlgButton* CTextStylesPropertiesDlg::GetButton(UINT id) const
{
    return id == IDC_MANAGE_STYLES ? m_pManage : id == IDC_CREATE_STYLE ? m_pCreate : nullptr;
}

// Lays the controls out from the bottom up, and the list takes what height remains. With a client
// 300 high, buttons 24 high and check boxes 20 high, the buttons start at 276, the check boxes at
// 256 and the format box at 224; the list ends kMargin above that.
void CTextStylesPropertiesDlg::RepositionControls()
{
    // The buttons are made in OnInitDialog, later than the list and the check boxes, so a layout
    // request before that has nothing to place.
    if (!m_pManage)
        return;
    const QRect client = rect();
    const QSize manage = m_pManage->sizeHint();
    const QSize create = m_pCreate->sizeHint();
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height, hence
    // the + 1 here; right() needs the same below.
    m_pManage->setGeometry(client.left() + kMargin, client.bottom() + 1 - manage.height(), manage.width(),
                           manage.height());
    m_pCreate->setGeometry(m_pManage->geometry().right() + 1 + kMargin, m_pManage->y(), create.width(),
                           create.height());
    const QSize preview = m_pPreviewStyles->sizeHint();
    const QSize all = m_pShowAll->sizeHint();
    m_pPreviewStyles->setGeometry(client.left() + kMargin, m_pManage->y() - preview.height(), preview.width(),
                                  preview.height());
    m_pShowAll->setGeometry(m_pPreviewStyles->geometry().right() + 1 + kMargin, m_pPreviewStyles->y(), all.width(),
                            all.height());
    const int width = std::max(0, client.width() - 2 * kMargin);
    m_pFormat->setGeometry(client.left() + kMargin, m_pPreviewStyles->y() - 32, width, kFormatBoxHeight);
    // In a panel too low for the other controls the height would turn negative, so it stops at 0.
    m_pList->setGeometry(client.left() + kMargin, client.top() + kMargin, width,
                         std::max(0, m_pFormat->y() - kMargin - (client.top() + kMargin)));
}

QMenu* CTextStylesPropertiesDlg::GetTabMenu()
{
    return DockMenus::NamedMenu(CString(u"DornelDockTabTextStyles"));
}

void CTextStylesPropertiesDlg::RefreshColours()
{
    DNDockDialogBase::RefreshColours();
    if (m_pFormat) {
        QPalette palette = m_pFormat->palette();
        // The read-only box takes the panel's background, so it does not look like a field to type
        // in.
        palette.setColor(QPalette::Base, GetBackgroundColour());
        m_pFormat->setPalette(palette);
    }
}

// Follows view, current tool and text tool to the command helper, and answers null if a link is
// missing or the selection has no position. A helper returned from here therefore has a selection,
// which UpdateStyle relies on. It is looked up at each use and not kept, since the view and its
// tool can change between calls.
TextCmdHelper* CTextStylesPropertiesDlg::GetTextCmdHelper()
{
    auto* view = dynamic_cast<IDornelView*>(GetView());
    auto* tool = view ? dynamic_cast<ITextTool*>(view->GetCurrentTool()) : nullptr;
    TextCmdHelper* helper = tool ? tool->GetTextCmdHelper() : nullptr;
    Story::CSelection* selection = helper ? helper->GetSelection() : nullptr;
    return selection && selection->HasPosition() ? helper : nullptr;
}

// An index without a style cell gives an empty name.
CString CTextStylesPropertiesDlg::GetItemName(int index) const
{
    const TextStylesCell* cell = m_pList->GetStyleCell(index);
    return cell ? cell->GetName() : CString();
}

// Answers -1 for an index without a style cell; BuildItemMenu tests for that, and the switches on
// the kind let it fall to their default.
int CTextStylesPropertiesDlg::GetItemKind(int index) const
{
    const TextStylesCell* cell = m_pList->GetStyleCell(index);
    return cell ? cell->GetKind() : -1;
}

// Points the list at the active document's story root, or empties it when there is no document. It
// is cheap to call repeatedly, because an unchanged root returns early.
void CTextStylesPropertiesDlg::FollowDocument()
{
    DornelDoc* document = GetDocument();
    Story::CRoot* root = document ? document->GetStoryRoot() : nullptr;
    // Both sides are compared so that the early return is taken just when the list really shows
    // this root, not merely when the panel remembers it.
    if (root == m_pListenedRoot && m_pList->GetRoot() == root)
        return;
    // The preview was made on the previous document's text, so it ends before the panel moves to
    // the new root.
    EndPreview();
    m_pListenedRoot = root;
    // Row numbers of the old list mean nothing in the new one.
    m_nContextItem = -1;
    // The used styles are gathered before SetDocument, so that the list is given an up-to-date
    // set.
    if (document && document->GetRecommendedTextStyles())
        document->GetRecommendedTextStyles()->RebuildUsed();
    m_pList->SetDocument(root, document ? document->GetRecommendedTextStyles() : nullptr);
    // The text built by RefreshFormatBox holds at least a line break, so an empty string here
    // never matches it and the box is sure to be rewritten.
    m_strShown.clear();
    RefreshFormatBox();
}

void CTextStylesPropertiesDlg::OnHint(int hint, CObject*)
{
    // The list has no control ID until OnInitDialog creates it; hints that come earlier are
    // ignored.
    if (!m_pList->GetDlgCtrlID())
        return;
    if (hint == 15 || hint == 76) {
        FollowDocument();
    } else if (hint == 7 || hint == 8 || hint == 9) {
        // The sheet or the text may have changed: styles made or removed
        // elsewhere show, and the text's current style is selected.
        if (!m_pPreview) {
            if (DornelDoc* document = GetDocument(); document && document->GetRecommendedTextStyles())
                document->GetRecommendedTextStyles()->RebuildUsed();
            m_pList->Populate();
        }
    }
    // 16: the text tools' word that the caret moved, which the text engine
    // does not raise itself.
    if (hint == 3 || hint == 7 || hint == 8 || hint == 9 || hint == 15 || hint == 16 || hint == 76) {
        RefreshFormatBox();
        // During a preview the caret's style is the trial one, and selecting it would lose sight
        // of the style the text really has.
        if (!m_pPreview)
            SelectCurrentStyle();
    }
}

void CTextStylesPropertiesDlg::OnViewActivate(CView* view)
{
    DNDockDialogBase::OnViewActivate(view);
    EnableAllChildren(true);
    if (m_pList->GetDlgCtrlID())
        FollowDocument();
}

void CTextStylesPropertiesDlg::OnViewDeactivate(CView* view)
{
    // Ends the preview first, while the document it was made on is still the active one.
    EndPreview();
    DNDockDialogBase::OnViewDeactivate(view);
    EnableAllChildren(false);
    // The document may be closing: the list lets go of its styles, whose
    // rows would otherwise be drawn from a story root that is gone. The
    // next view's activation fills it again.
    m_pList->SetDocument(nullptr, nullptr);
    // Forgetting the root makes the next FollowDocument refill the list even when the same
    // document becomes active again, since its root then differs from null.
    m_pListenedRoot = nullptr;
    m_nContextItem = -1;
}

QString CTextStylesPropertiesDlg::GetFormatText() const
{
    return m_pFormat->toPlainText();
}

// Writes the current format as the paragraph style, then a character style other than the default,
// then what the text sets beyond both, joined by " + ". For text in Heading with character style
// Strong and one further setting described as Italic, that is "Heading + Strong + Italic".
void CTextStylesPropertiesDlg::RefreshFormatBox()
{
    TextCmdHelper* helper = GetTextCmdHelper();
    DornelDoc* document = GetDocument();
    Story::CStyleSheet* sheet = helper ? helper->GetStyleSheet() : nullptr;
    const QString heading = LoadResString(IDS_CURRENT_FORMAT).ToQString();
    QString description;
    if (helper && sheet && document) {
        const Kernel::CPtr<Story::CGlyphAttsRange> glyphs = helper->GetGlyphAttsRange();
        const Kernel::CPtr<Story::CParaAttsRange> paras = helper->GetParaAttsRange();
        if (glyphs && paras && glyphs->GetReference() && paras->GetReference()) {
            const CString paraStyle = paras->GetReference()->Get(Story::ParaString::StyleName);
            const CString charStyle = glyphs->GetReference()->Get(Story::GlyphString::CharStyleName);
            description = paraStyle.ToQString();
            if (!charStyle.IsEmpty() && charStyle != sheet->GetDefaultCharStyleName())
                description += QStringLiteral(" + ") + charStyle.ToQString();
            // What the text sets beyond its styles.
            StoryAttsFormatter formatter(document->GetDefaultUnits(), VCUnit::Points);
            const Story::CGlyphAttsFlat glyphFlat(*glyphs->GetReference());
            // The deltas compare the text's complete attributes with those its styles resolve to.
            // If the styles give 12 points and the text has 14, the size is in the delta, while a
            // font that both share is not.
            const Story::CGlyphAttsFlat glyphStyle(*sheet->ResolveGlyphAtts(paraStyle, charStyle));
            Kernel::CPtr<Story::CGlyphAttsDelta> glyphDelta = Story::Delta(glyphFlat, glyphStyle);
            // The style names are already in the description, so their keys leave the deltas and
            // are not described a second time.
            glyphDelta->Remove(Story::CAttKey(Story::GlyphString::CharStyleName));
            const Story::CParaAttsFlat paraFlat(*paras->GetReference());
            const Story::CParaAttsFlat paraStyleFlat(*sheet->ResolveParaAtts(paraStyle));
            Kernel::CPtr<Story::CParaAttsDelta> paraDelta = Story::Delta(paraFlat, paraStyleFlat);
            paraDelta->Remove(Story::CAttKey(Story::ParaString::StyleName));
            CString glyphText;
            CString paraText;
            formatter.DescribeGlyphAtts(glyphFlat, *glyphDelta, glyphText);
            formatter.DescribeParaAtts(paraFlat, *paraDelta, paraText);
            for (const CString& part : {glyphText, paraText})
                if (!part.IsEmpty())
                    description += QStringLiteral(" + ") + part.ToQString();
        }
    }
    const QString shown = heading + QLatin1Char('\n') + description;
    // Hints arrive often while text is edited, so an unchanged description leaves the box as it
    // is. The second test still fills a box that is empty.
    if (shown == m_strShown && !m_pFormat->document()->isEmpty())
        return;
    m_strShown = shown;
    m_pFormat->clear();
    QTextCharFormat emphasis;
    emphasis.setFontWeight(QFont::Bold);
    QTextCursor cursor(m_pFormat->document());
    if (description.isEmpty()) {
        // Nothing being edited: the heading alone, greyed.
        QTextCharFormat grey;
        grey.setForeground(GetDisabledTextColour());
        cursor.insertText(heading, grey);
        return;
    }
    cursor.insertText(heading, emphasis);
    cursor.insertText(description, QTextCharFormat());
}

// Selects the row of the style at the caret. If the helper reports no style name, or the list does
// not show that style, the selection stays where it was.
void CTextStylesPropertiesDlg::SelectCurrentStyle()
{
    TextCmdHelper* helper = GetTextCmdHelper();
    CString name;
    if (!helper || !helper->GetCurrentStyleName(name) || name.IsEmpty())
        return;
    const int index = m_pList->FindStyle(name);
    if (index >= 0 && index != m_pList->GetCurSel())
        m_pList->SetCurSel(index);
}

int CTextStylesPropertiesDlg::OnListNotify(int code, int index)
{
    switch (code) {
    case VUIListBox::NotifyClick:
        // The clicked row becomes the one to reselect, so a later end of hovering does not bring
        // back the row from before the click.
        m_nContextItem = index;
        ApplyItem(index);
        break;
    case VUIListBox::NotifyHotChanged:
        PreviewItem(index);
        break;
    case VUIListBox::NotifyHotLeft:
        QToolTip::hideText();
        // A click has already ended the preview through ApplyItem, so leaving the list after it
        // does not touch the selection here.
        if (m_pPreview) {
            EndPreview();
            m_pList->SetCurSel(m_nContextItem);
            m_nContextItem = -1;
        }
        break;
    case VUIListBox::NotifyContextMenu:
    case TextStyleListBox::NotifyButton:
        ShowItemMenu(index);
        break;
    default:
        break;
    }
    return 0;
}

void CTextStylesPropertiesDlg::ApplyItem(int index)
{
    TextCmdHelper* helper = GetTextCmdHelper();
    if (!helper)
        return;
    // The trial formatting is withdrawn before the real command runs, so that the command starts
    // from the text's own formatting.
    EndPreview();
    switch (GetItemKind(index)) {
    case TextStylesCell::KindStyle:
        helper->ApplyNamedStyle(GetItemName(index), false);
        break;
    case TextStylesCell::KindClearFormatting:
        helper->ClearFormatting(false);
        break;
    case TextStylesCell::KindReapplyStyles:
        helper->ReapplyStyles(false);
        break;
    default:
        return;
    }
    FocusView();
}

// With the hover setting off, shows a tip with the style's name and the style it is based on; with
// it on, applies the row to the text as a transaction that EndPreview abandons. The setting is
// read at each hover, so a change takes effect at the next row.
void CTextStylesPropertiesDlg::PreviewItem(int index)
{
    if (!ReadSetting(kHoverPreviewSetting, false)) {
        // Only the style's description, as a tip under its row.
        if (index < 0) {
            QToolTip::hideText();
            return;
        }
        QString tip = GetItemName(index).ToQString();
        if (GetItemKind(index) == TextStylesCell::KindStyle)
            if (Story::CStyleSheet* sheet = m_pList->GetRoot() ? m_pList->GetRoot()->GetStyleSheet() : nullptr)
                if (const Story::CStyle* style = sheet->Get(GetItemName(index)); style && !style->GetBasedOn().IsEmpty())
                    tip += QLatin1Char('\n') +
                           Fill(LoadResString(IDS_PLUS).ToQString(), style->GetBasedOn().ToQString()).trimmed();
        const QRect row = m_pList->GetItemRect(index);
        if (!m_pList->isVisible())
            return;
        // Given the row's rectangle, Qt hides the tip by itself once the pointer leaves that row.
        QToolTip::showText(m_pList->viewport()->mapToGlobal(row.bottomLeft()), tip, m_pList->viewport(), row);
        return;
    }
    // A negative index means that no row is hot: the trial ends and the remembered row is selected
    // again.
    if (index < 0) {
        EndPreview();
        m_pList->SetCurSel(m_nContextItem);
        m_nContextItem = -1;
        return;
    }
    TextCmdHelper* helper = GetTextCmdHelper();
    if (!helper)
        return;
    // The row to return to is saved when hovering starts, not at each row. With row 2 selected,
    // pointing at row 5 saves 2; moving on to row 6 abandons the trial of 5 and keeps 2, which is
    // selected again when the pointer leaves.
    if (m_pPreview)
        EndPreview();
    else
        m_nContextItem = m_pList->GetCurSel();
    const CString name = GetItemName(index);
    switch (GetItemKind(index)) {
    case TextStylesCell::KindStyle:
        // Called with true, the helper hands back the transaction instead of finishing the change,
        // and the panel owns it until EndPreview. ApplyItem passes false for the lasting change.
        m_pPreview.reset(helper->ApplyNamedStyle(name, true));
        break;
    case TextStylesCell::KindClearFormatting:
        m_pPreview.reset(helper->ClearFormatting(true));
        break;
    case TextStylesCell::KindReapplyStyles:
        m_pPreview.reset(helper->ReapplyStyles(true));
        break;
    default:
        break;
    }
}

// Undoes the trial formatting; without a preview it does nothing, so callers need not test first.
void CTextStylesPropertiesDlg::EndPreview()
{
    if (!m_pPreview)
        return;
    // The member is emptied before Abandon runs, so a hint or a nested call that arrives meanwhile
    // finds no preview and cannot abandon the group twice. The local pointer deletes the group on
    // return.
    std::unique_ptr<CmdTransaction> group = std::move(m_pPreview);
    group->Abandon();
}

// Visits the whole story root, not just the selection. A name that the sheet does not know counts
// 0.
int CTextStylesPropertiesDlg::CountStyleRuns(const CString& name) const
{
    DornelDoc* document = const_cast<CTextStylesPropertiesDlg*>(this)->GetDocument();
    Story::CRoot* root = document ? document->GetStoryRoot() : nullptr;
    Story::CStyleSheet* sheet = root ? root->GetStyleSheet() : nullptr;
    const Story::CStyle* style = sheet ? sheet->Get(name) : nullptr;
    if (!style)
        return 0;
    // For a paragraph style the result is a number of paragraphs, for a character style a number
    // of runs.
    StyleRunCounter counter(name, style->IsPara());
    counter.VisitRoot(*root);
    return counter.GetCount();
}

// Builds the menu for a row and remembers the row in m_nContextItem, where OnItemCommand finds it.
// The caller owns the menu. The answer is null for an index without a style cell or when the named
// menu cannot be made.
QMenu* CTextStylesPropertiesDlg::BuildItemMenu(int index)
{
    const int kind = GetItemKind(index);
    if (kind < 0)
        return nullptr;
    m_nContextItem = index;
    // The rows for clearing and reapplying have no style to edit, so they get the menu that
    // chooses between character and paragraph formatting.
    if (kind != TextStylesCell::KindStyle)
        return FontStylesMenu::Popup(QStringLiteral("Reset Formatting"));
    QMenu* menu = FontStylesMenu::Popup(QStringLiteral("Styles"));
    if (!menu)
        return nullptr;
    const CString name = GetItemName(index);
    // The style's name goes into the menu texts, except for Select All, whose %s is kept for the
    // instance count below.
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->data().toUInt() != ID_SELECT_ALL)
            action->setText(Fill(action->text(), name.ToQString()));
    Story::CStyleSheet* sheet = m_pList->GetRoot() ? m_pList->GetRoot()->GetStyleSheet() : nullptr;
    const Story::CStyle* style = sheet ? sheet->Get(name) : nullptr;
    TextCmdHelper* helper = GetTextCmdHelper();
    const Kernel::CPtr<Story::CParaAttsRange> paras = helper ? helper->GetParaAttsRange() : nullptr;
    // A non-null style implies a non-null sheet, so the conditions test the style first. A base
    // style can be modified if it is a paragraph style but not if it is a character style, and
    // updating needs selected text to take the formatting from.
    const struct
    {
        UINT id;
        bool enabled;
    } states[] = {
        {ID_MODIFY, style && (style->IsPara() || !sheet->IsBase(name))},
        {ID_DELETE, style && sheet->CanRemove(name)},
        {ID_UPDATE, style && paras && !paras->IsEmpty()},
        {ID_BASE_NEW, style != nullptr},
    };
    for (const auto& state : states)
        if (QAction* action = FontStylesMenu::Action(*menu, state.id))
            action->setEnabled(state.enabled);
    if (QAction* selectAll = FontStylesMenu::Action(*menu, ID_SELECT_ALL)) {
        // The count rides in the item's text; selecting runs across
        // stories waits for a multi-story text selection.
        const int count = style ? CountStyleRuns(name) : 0;
        QString instances = LoadResString(IDS_INSTANCES).ToQString();
        // The number is put into the instances text first, and that text then replaces the item's
        // %s. A count of 3 gives the text with 3 in it; a count of 0 uses the not-used string
        // instead.
        instances.replace(QStringLiteral("%d"), QString::number(count));
        selectAll->setText(Fill(selectAll->text(), count == 0 ? LoadResString(IDS_NOT_USED).ToQString() : instances));
        selectAll->setEnabled(false);
    }
    return menu;
}

void CTextStylesPropertiesDlg::ShowItemMenu(int index)
{
    std::unique_ptr<QMenu> menu(BuildItemMenu(index));
    if (!menu)
        return;
    const QRect item = m_pList->GetItemRect(index);
    // The row stays marked while the menu is open, so it is clear which style the menu belongs to.
    m_pList->ForceHot(index);
    m_pList->SetPressedRow(index);
    QAction* chosen = menu->exec(m_pList->viewport()->mapToGlobal(item.bottomLeft()));
    m_pList->SetPressedRow(-1);
    m_pList->ForceHot(-1);
    // The command runs after the marks are cleared, because it may rebuild the list and leave the
    // index pointing at another row. A menu closed without a choice gives null.
    if (chosen)
        OnItemCommand(chosen->data().toUInt());
}

void CTextStylesPropertiesDlg::OnItemCommand(UINT id)
{
    const int kind = GetItemKind(m_nContextItem);
    // Kind and name are read up front, since the dialogs and commands below can repopulate the
    // list and change what the row number refers to.
    const CString name = GetItemName(m_nContextItem);
    switch (id) {
    case ID_MODIFY:
        ModifyStyle(name);
        break;
    case ID_DELETE:
        DeleteStyle(name);
        break;
    case ID_UPDATE:
        UpdateStyle(name);
        break;
    case ID_BASE_NEW:
        BaseNewStyle(kind == TextStylesCell::KindStyle ? name : CString());
        break;
    case ID_APPLY_BOTH:
    case ID_APPLY_CHARACTER:
    case ID_APPLY_PARAGRAPH:
        // Each flag is the absence of the opposite command: ID_APPLY_CHARACTER gives character
        // true and paragraph false, ID_APPLY_PARAGRAPH the reverse, and ID_APPLY_BOTH sets both.
        ResetFormatting(kind, id != ID_APPLY_PARAGRAPH, id != ID_APPLY_CHARACTER);
        break;
    default:
        break;
    }
}

void CTextStylesPropertiesDlg::ModifyStyle(const CString& name)
{
    DornelDoc* document = GetDocument();
    Story::CStyleSheet* sheet = document && document->GetStoryRoot() ? document->GetStoryRoot()->GetStyleSheet() : nullptr;
    const Story::CStyle* style = sheet ? sheet->Get(name) : nullptr;
    if (!style)
        return;
    // The dialog and the steps after it work from a copy, so the old name and kind can still be
    // read once the command has changed the style in the sheet.
    const Kernel::CPtr<const Story::CStyle> old(style->Clone().get());
    TextStyleOptionsManager dialog(document, 0, TextStyleOptionsManager::ModifyStyle, old->IsPara(), this);
    dialog.SetStyle(old.get());
    if (dialog.DoModal() != IDOK)
        return;
    // Qt stacks override cursors, so each one set must be restored once; nothing between here and
    // the restore at the end returns early.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Kernel::CPtr<Story::CStyle> made = dialog.MakeStyle();
    if (made) {
        std::unique_ptr<Story::CSelection> target = document->GetStoryRoot()->NewRootSelection();
        {
            CmdTransaction transaction(document, LoadResString(IDS_MODIFY_TEXT_STYLES));
            transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdModifyStyle(old->GetName(), *made,
                                                                              document->GetStoryRoot())),
                              target.get());
            // The defaults refer to styles by name, so a rename has to reach them too, in the same
            // transaction as the style itself.
            if (made->GetName() != old->GetName())
                transaction.DoCmd(Kernel::CPtr<VCCmd>(new CmdRenameTextDefaultStyles(*document, old->GetName(),
                                                                                     made->GetName())),
                                  target.get());
        }
        // A renamed style keeps its place among the recommended ones.
        if (Story::RecommendedTextStyles* recommended = document->GetRecommendedTextStyles())
            if (recommended->IsUsed(old->GetName()))
                recommended->AddUsedStyle(made->GetName());
        // Rebuilding can move rows, so the style is looked up by its new name after Populate. The
        // transaction's scope has closed by then.
        m_pList->Populate();
        m_pList->EnsureStyleVisible(made->GetName());
        m_pList->SetCurSel(m_pList->FindStyle(made->GetName()));
    }
    QApplication::restoreOverrideCursor();
}

void CTextStylesPropertiesDlg::DeleteStyle(const CString& name)
{
    DornelDoc* document = GetDocument();
    if (!document || !document->GetStoryRoot())
        return;
    TextStyleRemoveDlg dialog(document, this, name);
    // Confirming the dialog with nothing chosen counts as a cancel, so no empty transaction is
    // made.
    if (dialog.DoModal() != IDOK || dialog.GetChosenNames().empty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<Story::CSelection> target = document->GetStoryRoot()->NewRootSelection();
    {
        CmdTransaction transaction(document, LoadResString(IDS_MODIFY_TEXT_STYLES));
        // The dialog can remove several styles, not just the one it was opened for; they share one
        // transaction.
        dialog.RemoveChosen(transaction, target.get());
    }
    m_pList->Populate();
    QApplication::restoreOverrideCursor();
}

void CTextStylesPropertiesDlg::UpdateStyle(const CString& name)
{
    TextCmdHelper* helper = GetTextCmdHelper();
    DornelDoc* document = GetDocument();
    Story::CStyleSheet* sheet = helper ? helper->GetStyleSheet() : nullptr;
    const Story::CStyle* style = sheet ? sheet->Get(name) : nullptr;
    if (!style || !document)
        return;
    // Read before the command runs, so that the style pointer is not needed once the sheet may
    // have changed.
    const bool paragraph = style->IsPara();
    {
        CmdTransaction transaction(document, LoadResString(IDS_APPLY_STYLE));
        // The style command runs on the selection first; the style's name is then applied to the
        // same text, in the same transaction, through the paragraph or the character attributes
        // according to its kind.
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdSetStyle(name, paragraph)), helper->GetSelection());
        if (paragraph) {
            Story::CParaAttsDelta delta;
            delta.Add(Story::ParaString::StyleName, name);
            helper->ApplyParaDelta(&delta, true, &transaction);
        } else {
            Story::CGlyphAttsDelta delta;
            delta.Add(Story::GlyphString::CharStyleName, name);
            helper->ApplyGlyphDelta(&delta, true, &transaction);
        }
    }
    // No style is added, removed or renamed here, so repainting the rows is enough and the list
    // need not be repopulated.
    m_pList->viewport()->update();
    FocusView();
}

void CTextStylesPropertiesDlg::OnCreateStyle()
{
    const int kind = GetItemKind(m_pList->GetCurSel());
    // With a clear or reapply row selected, or none, the empty name lets BaseNewStyle choose the
    // base.
    BaseNewStyle(kind == TextStylesCell::KindStyle ? GetItemName(m_pList->GetCurSel()) : CString());
}

void CTextStylesPropertiesDlg::BaseNewStyle(const CString& name)
{
    DornelDoc* document = GetDocument();
    Story::CStyleSheet* sheet = document && document->GetStoryRoot() ? document->GetStoryRoot()->GetStyleSheet() : nullptr;
    if (!sheet)
        return;
    const Story::CStyle* base = sheet->Get(name);
    // A name that the sheet does not know falls back to the default paragraph style, and the new
    // style is then a paragraph style; otherwise it takes the kind of its base.
    const CString baseName = base ? name : sheet->GetDefaultParaStyleName();
    const bool paragraph = base ? base->IsPara() : true;
    TextStyleOptionsManager dialog(document, kGeneralPage, TextStyleOptionsManager::NewStyle, paragraph, this);
    dialog.SetBaseStyleName(baseName);
    // Text being edited lends its formatting to the dialog as a starting point. Without it, the
    // dialog gets the base style's name alone.
    if (TextCmdHelper* helper = GetTextCmdHelper()) {
        if (const Kernel::CPtr<Story::CGlyphAttsRange> glyphs = helper->GetGlyphAttsRange(); glyphs && !glyphs->IsEmpty())
            dialog.SetGlyphAttsRange(*glyphs);
        if (const Kernel::CPtr<Story::CParaAttsRange> paras = helper->GetParaAttsRange(); paras && !paras->IsEmpty())
            dialog.SetParaAttsRange(*paras);
    }
    if (dialog.DoModal() != IDOK)
        return;
    Kernel::CPtr<Story::CStyle> made = dialog.MakeStyle();
    if (!made)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        // Declared before the transaction, so that it is destroyed after it: locals go in reverse
        // order, and the command was given this selection.
        std::unique_ptr<Story::CSelection> target = document->GetStoryRoot()->NewRootSelection();
        CmdTransaction transaction(document, LoadResString(IDS_MODIFY_TEXT_STYLES));
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdModifyStyle(made->GetName(), *made,
                                                                          document->GetStoryRoot(), true)),
                          target.get());
    }
    // The new style may not be applied to any text yet, so it is added to the used ones by hand
    // before the list is rebuilt.
    if (Story::RecommendedTextStyles* recommended = document->GetRecommendedTextStyles())
        recommended->AddUsedStyle(made->GetName());
    m_pList->Populate();
    m_pList->EnsureStyleVisible(made->GetName());
    m_pList->SetCurSel(m_pList->FindStyle(made->GetName()));
    QApplication::restoreOverrideCursor();
}

// Clearing applies the sheet's default paragraph or character style by name; reapplying passes no
// delta, which leaves the style names as they are. With character true and paragraph false, the
// paragraph attributes are not touched. For another kind only the focus moves.
void CTextStylesPropertiesDlg::ResetFormatting(int kind, bool character, bool paragraph)
{
    TextCmdHelper* helper = GetTextCmdHelper();
    DornelDoc* document = GetDocument();
    Story::CStyleSheet* sheet = helper ? helper->GetStyleSheet() : nullptr;
    if (!sheet || !document)
        return;
    if (kind == TextStylesCell::KindClearFormatting) {
        CmdTransaction transaction(document, LoadResString(IDS_CLEAR_FORMATTING));
        if (paragraph) {
            Story::CParaAttsDelta delta;
            delta.Add(Story::ParaString::StyleName, sheet->GetDefaultParaStyleName());
            helper->ApplyParaDelta(&delta, true, &transaction);
        }
        if (character) {
            Story::CGlyphAttsDelta delta;
            delta.Add(Story::GlyphString::CharStyleName, sheet->GetDefaultCharStyleName());
            helper->ApplyGlyphDelta(&delta, true, &transaction);
        }
    } else if (kind == TextStylesCell::KindReapplyStyles) {
        CmdTransaction transaction(document, LoadResString(IDS_REAPPLY_STYLES));
        if (paragraph)
            helper->ApplyParaDelta(nullptr, true, &transaction);
        if (character)
            helper->ApplyGlyphDelta(nullptr, true, &transaction);
    }
    FocusView();
}

// Returns the keyboard to the document after a command, so that typing goes on in the text;
// without a view or its widget the focus stays where it is.
void CTextStylesPropertiesDlg::FocusView()
{
    if (CView* view = GetView(); view && view->GetWidget())
        view->GetWidget()->setFocus(Qt::OtherFocusReason);
}
