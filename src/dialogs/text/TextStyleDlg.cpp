/*
 * Runs the palette that lists a document's text styles and its four default text kinds in a tree,
 * previews and describes the selected one, and creates, modifies, removes or imports styles.
 * SetContext must supply the document first; OnInitDialog then builds the controls and FillTree
 * the tree, and a change of selection goes through OnSelectionChanged to RefreshDisplay. Style
 * edits run at once as commands in one shared transaction, made on first need. Edits to the
 * defaults stay in the dialog's own copies until Close writes them into the same transaction and
 * ends it.
 */
#include "dialogs/text/TextStyleDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "commands/styles/CmdRenameTextDefaultStyles.h"
#include "commands/CmdTransaction.h"
#include "commands/styles/ObjectDefaultCmd.h"
#include "dialogs/text/TextStyleImport.h"
#include "dialogs/text/TextStyleOptionsManager.h"
#include "dialogs/text/TextStyleRemoveDlg.h"
#include "dialogs/text/TextStyleReplace.h"
#include "document/DornelDoc.h"
#include "document/FileOpenDlg.h"
#include "document/ShortcutContexts.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/StoryAttsFormatter.h"
#include "model/text/TextStoryFactory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/atts/RtfDefaults.h"
#include "platform/story/cmds/CCmdModifyStyle.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/style/RecommendedTextStyles.h"
#include "platform/story/text/CRoot.h"
#include "platform/ui/services/DialogText.h"
#include "settings/AppAttributesMgr.h"
#include "settings/DocAttributesMgr.h"
#include "ui/previews/StoryPreviewChar.h"
#include "ui/previews/StoryPreviewPara.h"

using namespace Story;

IMPLEMENT_DYNCREATE(TextStyleDlg, CObject)

namespace {

// The control ids serve as object names, written as decimal strings, and SetupResizing and
// RefreshDisplay find the widgets by them. A control whose name is not set from its id here is
// missed by both.
enum : UINT
{
    IDC_OPERATIONS = 26835,
    IDC_OPERATIONS_LINE = 26836,
    IDC_PARA_PREVIEW_LABEL = 26837,
    IDC_CHAR_PREVIEW_LABEL = 26838,
    IDC_DESCRIPTION_LABEL = 26839,
    IDC_BOTTOM_LINE = 26840,
    IDS_DEFAULT_TEXT = 1912,
    IDS_PARAGRAPH_STYLES = 4397,
    IDS_CHARACTER_STYLES = 1479,
    IDS_MODIFY_STYLES = 1651,
    IDS_MODIFY_STYLES_AND_DEFAULT = 1652,
    IDS_MODIFY_DEFAULT = 1653,
    IDS_BASED_PLUS = 5329,
    IDS_DEFAULT_PARAGRAPH_FONT = 1905,
    IDS_DOCUMENT_FILTER = 2490,
    IDS_TEMPLATE_FILTER = 2492,
    IDS_DOCUMENT_EXTENSION = 2379,
    IDS_TEMPLATE_EXTENSION = 2374,
    IDD_GENERAL = 20143,
    // Holds 0 to 3 for a default kind, or one of the group and style values. Those other values
    // must stay outside 0 to 3, because OnSelectionChanged takes a number in that range as an
    // index into the defaults.
    kKindRole = Qt::UserRole,
    kIndexRole = Qt::UserRole + 1,
};

// The tree labels of the four default kinds, in index order.
constexpr UINT kDefaultLabels[TextStyleDlg::kDefaultKinds] = {3849, 3857, 3861, 3862};

// Accepts an extension with or without its dot: ".abc" and "abc" both give "*.abc".
CString Pattern(const CString& extension)
{
    QString text = extension.ToQString();
    if (text.startsWith(QLatin1Char('.')))
        text.remove(0, 1);
    return CString(QStringLiteral("*.") + text);
}

// The description of a style or default: its heading and two parts, with
// " + " between any two that are there.
CString JoinDescription(const CString& heading, const CString& glyph, const CString& para)
{
    QStringList pieces;
    // Empty pieces are left out before joining, so no stray separator appears: heading "Body", no
    // glyph text and paragraph text "Centred" give "Body + Centred".
    for (const CString* piece : {&heading, &glyph, &para})
        if (!piece->IsEmpty())
            pieces.append(piece->ToQString());
    return CString(pieces.join(QStringLiteral(" + ")));
}

// Text all but white would not show on the preview's white: it is shown
// black.
void MakeVisibleOnWhite(CGlyphAttsFlat& atts)
{
    // All three channels must be strictly above this. Grey 231, 231, 231 turns black, while the
    // pale yellow 255, 255, 230 keeps its colour because its blue is not above 230.
    constexpr int kNearWhite = 230;
    const std::unique_ptr<VorelGDI::CColour> colour(
        atts.Get(GlyphAtt::Colour) ? GetAttRGBColour(atts.Get(GlyphAtt::Colour)) : nullptr);
    if (!colour)
        return;
    // The test uses the colour with its tint applied, so a dark colour tinted nearly to white is
    // caught as well.
    const DWORD rgb = colour->GetTintedRGB();
    if (VorelGDI::GetRedOf(rgb) > kNearWhite && VorelGDI::GetGreenOf(rgb) > kNearWhite &&
        VorelGDI::GetBlueOf(rgb) > kNearWhite)
        atts.Set(GlyphAtt::Colour, Kernel::CPtr<const CAtt>(GetTextStoryFactory()->NewColorAtt(0).get()));
}

} // namespace

// The order is shared with kDefaultLabels, the children of the default group and the arrays
// m_defaultPara and m_defaultGlyph: index i means the same kind in each. SetContext reads by these
// keys and Close writes by them, so a changed key would lose the values already stored in
// documents.
const std::array<const char16_t*, TextStyleDlg::kDefaultKinds>& TextStyleDlg::DefaultKeys()
{
    static const std::array<const char16_t*, kDefaultKinds> keys = {
        u"DefaultArtisticTextTextAtts", u"DefaultFrameTextAtts", u"DefaultShapedFrameTextAtts",
        u"DefaultTableTextAtts"};
    return keys;
}

// IMPLEMENT_DYNCREATE needs a constructor without arguments. A dialog made this way has no
// document until SetContext is called, which has to happen before it is shown for the tree to list
// any styles.
TextStyleDlg::TextStyleDlg() : VCResourceDialog(IDD, nullptr)
{
    setObjectName(QString::number(IDD));
}

TextStyleDlg::TextStyleDlg(DornelDoc* document, CSelection* selection, QWidget* parent)
    : VCResourceDialog(IDD, parent)
{
    setObjectName(QString::number(IDD));
    SetContext(document, selection);
}

// The step is ended in the destructor's body, while the other members, such as the root selection,
// still exist.
TextStyleDlg::~TextStyleDlg()
{
    // A palette destroyed while open still ends its step.
    m_pTransaction.reset();
}

// Picks the selection that commands run on and loads the dialog's working copies. A selection
// without a position is not used; a root selection owned by the dialog takes its place. The
// caller's selection is kept as a pointer, so it has to stay valid as long as the dialog may run
// commands.
void TextStyleDlg::SetContext(DornelDoc* document, CSelection* selection)
{
    m_pDocument = document;
    CRoot* root = document ? document->GetStoryRoot() : nullptr;
    m_pSelection = selection && selection->HasPosition() ? selection : nullptr;
    if (!m_pSelection && root) {
        m_pRootSelection = root->NewRootSelection();
        m_pSelection = m_pRootSelection.get();
    }
    CStyleSheet* sheet = GetStyleSheet();
    // One past the last index stands for "no default selected". OnSelectionChanged keeps at most
    // one of m_nDefault and m_strCurrent set, and the other methods test m_nDefault first.
    m_nDefault = kDefaultKinds;
    m_bDefaultsChanged = false;
    if (!sheet)
        return;
    m_strCurrent = sheet->GetDefaultParaStyleName();
    m_currentPara = sheet->ResolveParaAtts(sheet->GetDefaultParaStyleName());
    m_currentGlyph = sheet->ResolveGlyphAtts(sheet->GetDefaultParaStyleName(), sheet->GetDefaultCharStyleName());
    for (int i = 0; i < kDefaultKinds; ++i) {
        Kernel::CPtr<CParaAttsDelta> para;
        Kernel::CPtr<CGlyphAttsDelta> glyph;
        AppAttributesMgr::GetStoryDefaults(document->GetAttributes(), CString(DefaultKeys()[size_t(i)]), para, glyph);
        // Either half may be missing from the document's settings, and each falls back by itself.
        // After this loop the eight pointers are set, which later methods rely on when they
        // dereference them without a test.
        m_defaultPara[size_t(i)] = para ? para->GetImmutable() : m_currentPara->GetDelta()->GetImmutable();
        m_defaultGlyph[size_t(i)] = glyph ? glyph->GetImmutable() : m_currentGlyph->GetDelta()->GetImmutable();
    }
}

CStyleSheet* TextStyleDlg::GetStyleSheet() const
{
    CRoot* root = m_pDocument ? m_pDocument->GetStoryRoot() : nullptr;
    return root ? root->GetStyleSheet() : nullptr;
}

CSelection* TextStyleDlg::GetTarget() const
{
    return m_pSelection;
}

// Decides whether Apply is enabled, and whether OnRemove works on this selection or on a fresh
// root selection.
bool TextStyleDlg::HasLayout() const
{
    return m_pSelection && m_pSelection->GetLayout() != nullptr;
}

// Made at the first edit, so a palette that is opened, looked at and closed leaves no step behind.
// Later edits join the same transaction until Close or the destructor ends it, which makes them a
// single step. Call it only after the user has confirmed an edit.
CmdTransaction& TextStyleDlg::Transaction()
{
    if (!m_pTransaction)
        m_pTransaction = std::make_unique<CmdTransaction>(m_pDocument, LoadResString(IDS_MODIFY_STYLES));
    return *m_pTransaction;
}

bool TextStyleDlg::Run(QWidget* parent)
{
    // Qt's setParent with the parent alone resets the window flags and would embed the dialog in
    // the parent as a plain child; passing the flags with Qt::Dialog keeps it a window of its own.
    if (parent)
        setParent(parent, windowFlags() | Qt::Dialog);
    return DoModal() == IDOK;
}

// Has to run after OnInitDialog has created and named the controls, since they are looked up by
// object name. A new control that should move or stretch with the dialog needs a row in the table.
void TextStyleDlg::SetupResizing()
{
    // Once for the program's run: the palette reopens where it was closed.
    static QRect s_Place;
    RzInit(this, true);
    const struct
    {
        UINT id;
        int anchor;
    } controls[] = {
        {IDC_TREE, 4352},          {IDC_OPERATIONS, 16},       {IDC_OPERATIONS_LINE, 272},
        {IDC_CREATE, 16},          {IDC_MODIFY, 16},           {IDC_REMOVE, 16},
        {IDC_PARA_PREVIEW_LABEL, 1}, {IDC_PARA_PREVIEW, 16385}, {IDC_CHAR_PREVIEW_LABEL, 65},
        {IDC_CHAR_PREVIEW, 16449}, {IDC_DESCRIPTION_LABEL, 129}, {IDC_DESCRIPTION, 16513},
        {IDC_BOTTOM_LINE, 272},    {IDC_IMPORT, 16},           {IDS_BUTTON_HELP, 17},
        {IDOK, 17},                {IDCANCEL, 17},
    };
    for (const auto& control : controls)
        RzAddControl(findChild<QWidget*>(QString::number(control.id)), control.anchor);
    RzRememberPositionStatic(this, s_Place);
}

// Builds the controls in code, initialises the previews, connects the signals, and only then fills
// the tree. FillTree ends by drawing the selected style, so the previews, the description and the
// buttons must all exist by then.
BOOL TextStyleDlg::OnInitDialog()
{
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Styles:"), this));
    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName(QString::number(IDC_TREE));
    m_pTree->setHeaderHidden(true);
    left->addWidget(m_pTree, 1);
    body->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    auto* operations = new QLabel(QStringLiteral("Operations"), this);
    operations->setObjectName(QString::number(IDC_OPERATIONS));
    right->addWidget(operations);
    auto* line = new QFrame(this);
    line->setObjectName(QString::number(IDC_OPERATIONS_LINE));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    right->addWidget(line);
    auto* buttonsRow = new QHBoxLayout;
    auto makeButton = [this](const char* text, UINT id) {
        auto* button = new QPushButton(QString::fromLatin1(text), this);
        button->setObjectName(QString::number(id));
        // Qt makes push buttons in a dialog auto-default, so whichever has the focus would take
        // over Enter. With that off, Enter stays with Apply, the one button set as default.
        button->setAutoDefault(false);
        return button;
    };
    m_pCreate = makeButton("Cr&eate...", IDC_CREATE);
    m_pModify = makeButton("&Modify...", IDC_MODIFY);
    m_pRemove = makeButton("&Remove...", IDC_REMOVE);
    buttonsRow->addWidget(m_pCreate);
    buttonsRow->addWidget(m_pModify);
    buttonsRow->addWidget(m_pRemove);
    right->addLayout(buttonsRow);
    auto* paraLabel = new QLabel(QStringLiteral("Paragraph preview:"), this);
    paraLabel->setObjectName(QString::number(IDC_PARA_PREVIEW_LABEL));
    right->addWidget(paraLabel);
    m_pParaPreview = new StoryPreviewPara(this);
    m_pParaPreview->setObjectName(QString::number(IDC_PARA_PREVIEW));
    m_pParaPreview->setMinimumSize(160, 72);
    right->addWidget(m_pParaPreview, 1);
    // The attributes have to be put back whenever the preview has rebuilt its sample. isVisibleTo
    // asks whether the preview itself was hidden, not whether it is on screen, so this also works
    // before the dialog is shown. While a group heading is selected the preview is hidden and
    // nothing needs setting.
    connect(m_pParaPreview, &StoryPreviewPara::sampleRebuilt, this, [this] {
        if (m_pParaPreview->isVisibleTo(this))
            RefreshPreviews();
    });
    auto* charLabel = new QLabel(QStringLiteral("Character preview:"), this);
    charLabel->setObjectName(QString::number(IDC_CHAR_PREVIEW_LABEL));
    right->addWidget(charLabel);
    m_pCharPreview = new StoryPreviewChar(this);
    m_pCharPreview->setObjectName(QString::number(IDC_CHAR_PREVIEW));
    m_pCharPreview->setMinimumSize(160, 40);
    right->addWidget(m_pCharPreview, 1);
    auto* descriptionLabel = new QLabel(QStringLiteral("Description:"), this);
    descriptionLabel->setObjectName(QString::number(IDC_DESCRIPTION_LABEL));
    right->addWidget(descriptionLabel);
    m_pDescription = new QPlainTextEdit(this);
    m_pDescription->setObjectName(QString::number(IDC_DESCRIPTION));
    m_pDescription->setReadOnly(true);
    right->addWidget(m_pDescription, 1);
    // The style tree takes a change of width; the column beside it keeps
    // its width, its three views sharing a change of height.
    body->addLayout(right, 0);
    layout->addLayout(body, 1);
    auto* bottomLine = new QFrame(this);
    bottomLine->setObjectName(QString::number(IDC_BOTTOM_LINE));
    bottomLine->setFrameShape(QFrame::HLine);
    bottomLine->setFrameShadow(QFrame::Sunken);
    layout->addWidget(bottomLine);
    auto* bottom = new QHBoxLayout;
    QPushButton* import = makeButton("&Import...", IDC_IMPORT);
    bottom->addWidget(import);
    bottom->addStretch(1);
    // The help file is not written yet; its topic waits for it.
    QPushButton* help = makeButton("&Help", IDS_BUTTON_HELP);
    help->setEnabled(false);
    m_pApply = makeButton("&Apply", IDOK);
    m_pApply->setDefault(true);
    QPushButton* close = makeButton("&Close", IDCANCEL);
    bottom->addWidget(help);
    bottom->addWidget(m_pApply);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    // Initialised only after both previews exist: should either Init emit sampleRebuilt,
    // RefreshPreviews would touch both of them.
    if (m_pDocument) {
        m_pParaPreview->Init(m_pDocument->GetStoryRoot());
        m_pCharPreview->Init(m_pDocument->GetStoryRoot());
    }
    m_pApply->setEnabled(HasLayout());
    connect(m_pCreate, &QPushButton::clicked, this, [this] { OnCreate(); });
    connect(m_pModify, &QPushButton::clicked, this, [this] { OnModify(); });
    connect(m_pRemove, &QPushButton::clicked, this, [this] { OnRemove(); });
    connect(import, &QPushButton::clicked, this, [this] { OnImport(); });
    connect(m_pApply, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(close, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this] { OnSelectionChanged(); });
    SetupResizing();
    FillTree();
    m_pTree->setFocus();
    return TRUE;
}

// No item gives -1, which matches no kind. An item whose kind was not stored would read as 0 and
// pass for the first default, so each item added to the tree needs its kKindRole set.
int TextStyleDlg::KindOf(const QTreeWidgetItem* item) const
{
    return item ? item->data(0, kKindRole).toInt() : -1;
}

// Tells which styles FillTree hangs directly under a group heading; the rest are reached through
// AddSubtree. If the sheet has no default character style, and "Strong" is based on nothing while
// "Emphasis" is based on "Strong", then "Strong" heads the group and "Emphasis" appears below it.
bool TextStyleDlg::IsTreeRoot(const CStyleSheet& sheet, const CStyle& style)
{
    if (sheet.IsBase(style.GetName()))
        return true;
    // A kind without a default style has no base to hang its styles on:
    // those based on nothing, or on a style the sheet lacks, head its group.
    const CString& base = style.IsPara() ? sheet.GetDefaultParaStyleName() : sheet.GetDefaultCharStyleName();
    // Where the kind does have its base style, the answer is no even for a style whose own base is
    // missing. AddSubtree places that one under the base style, so it is not listed twice.
    return !sheet.IsBase(base) && !sheet.Get(style.GetBasedOn());
}

void TextStyleDlg::FillTree()
{
    // Clearing and filling the tree would otherwise fire currentItemChanged, and
    // OnSelectionChanged would overwrite m_strCurrent and m_nDefault before they are used below to
    // restore the selection. The blocker lasts to the end of the method, hence the direct call to
    // OnSelectionChanged there.
    const QSignalBlocker quiet(m_pTree);
    m_pTree->setUpdatesEnabled(false);
    m_pTree->clear();
    m_pDefaultGroup = new QTreeWidgetItem(m_pTree, QStringList(DialogText(IDS_DEFAULT_TEXT)));
    m_pDefaultGroup->setData(0, kKindRole, int(DefaultGroup));
    // The children are added in index order because GetDefaultItem finds a default by its position
    // in the group, while OnSelectionChanged reads the index from the stored kind. The two must
    // agree.
    for (int i = 0; i < kDefaultKinds; ++i) {
        auto* item = new QTreeWidgetItem(m_pDefaultGroup, QStringList(DialogText(kDefaultLabels[i])));
        item->setData(0, kKindRole, i);
    }
    m_pParaGroup = new QTreeWidgetItem(m_pTree, QStringList(DialogText(IDS_PARAGRAPH_STYLES)));
    m_pParaGroup->setData(0, kKindRole, int(ParagraphGroup));
    m_pCharGroup = new QTreeWidgetItem(m_pTree, QStringList(DialogText(IDS_CHARACTER_STYLES)));
    m_pCharGroup->setData(0, kKindRole, int(CharacterGroup));
    if (CStyleSheet* sheet = GetStyleSheet())
        for (const CStyle* style : sheet->GetStyles())
            if (IsTreeRoot(*sheet, *style))
                AddSubtree(*style, style->IsPara() ? m_pParaGroup : m_pCharGroup);
    m_pParaGroup->setExpanded(true);
    m_pCharGroup->setExpanded(true);
    // Callers choose what is selected after a rebuild by setting m_strCurrent beforehand. A name
    // that is not in the tree, or a default index of kDefaultKinds, gives a null item: nothing is
    // selected, and OnSelectionChanged then hides the previews and disables Create, Modify and
    // Apply.
    QTreeWidgetItem* selected = nullptr;
    if (!m_strCurrent.IsEmpty())
        selected = FindStyleItem(m_strCurrent);
    else
        selected = GetDefaultItem(m_nDefault);
    m_pTree->setCurrentItem(selected);
    m_pTree->setUpdatesEnabled(true);
    OnSelectionChanged();
}

// Adds the style, then searches the whole sheet for styles based on it and adds each of them the
// same way. The recursion ends because it counts on the links from style to base forming no loop.
void TextStyleDlg::AddSubtree(const CStyle& style, QTreeWidgetItem* parent)
{
    CStyleSheet* sheet = GetStyleSheet();
    auto* item = new QTreeWidgetItem(parent, QStringList(style.GetName().ToQString()));
    item->setData(0, kKindRole, int(StyleItem));
    item->setData(0, kIndexRole, style.IsPara());
    const bool base = sheet->IsBase(style.GetName());
    for (const CStyle* other : sheet->GetStyles()) {
        // A style that names itself as its base would otherwise be its own child and recurse
        // without end.
        if (other == &style || other->GetName() == style.GetName())
            continue;
        // Children are matched by the name of their base, so a rename or a new base calls for a
        // rebuild of the tree, as OnModify does.
        const bool child = other->GetBasedOn() == style.GetName();
        // Styles of the kind whose base the sheet lacks go under the base.
        const bool orphan = base && !sheet->IsBase(other->GetName()) && other->IsPara() == style.IsPara() &&
                            !sheet->Get(other->GetBasedOn());
        if (child || orphan)
            AddSubtree(*other, item);
    }
    item->setExpanded(true);
}

// Searches depth first through the items below the given one, not the item itself, and returns the
// first match. The item's text is compared with the name exactly, including case, so style items
// must show the bare style name.
QTreeWidgetItem* TextStyleDlg::FindIn(QTreeWidgetItem* item, const CString& name) const
{
    if (!item)
        return nullptr;
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (KindOf(child) == StyleItem && child->text(0) == name.ToQString())
            return child;
        if (QTreeWidgetItem* found = FindIn(child, name))
            return found;
    }
    return nullptr;
}

// The default group is left out, so a style that happens to be named like one of the default
// labels is not mistaken for it. Paragraph styles are searched before character styles.
QTreeWidgetItem* TextStyleDlg::FindStyleItem(const CString& name) const
{
    QTreeWidgetItem* found = FindIn(m_pParaGroup, name);
    return found ? found : FindIn(m_pCharGroup, name);
}

// An index out of range gives null, including kDefaultKinds, the value for "no default selected".
QTreeWidgetItem* TextStyleDlg::GetDefaultItem(int index) const
{
    return m_pDefaultGroup && index >= 0 && index < m_pDefaultGroup->childCount() ? m_pDefaultGroup->child(index)
                                                                                   : nullptr;
}

// Turns the tree's current item into m_strCurrent or m_nDefault and clears the other; for a group
// heading or no item both are cleared. Remove keeps its state here, because OnRemove can also
// start from a group heading.
void TextStyleDlg::OnSelectionChanged()
{
    QTreeWidgetItem* item = m_pTree->currentItem();
    const int kind = KindOf(item);
    CStyleSheet* sheet = GetStyleSheet();
    if (kind == StyleItem) {
        m_strCurrent = CString(item->text(0));
        m_nDefault = kDefaultKinds;
        const CStyle* style = sheet ? sheet->Get(m_strCurrent) : nullptr;
        m_pCreate->setEnabled(true);
        // The base paragraph style can be modified, but the base character style cannot. A name
        // the sheet no longer knows disables the button too.
        m_pModify->setEnabled(style && (style->IsPara() || !sheet->IsBase(m_strCurrent)));
        m_pApply->setEnabled(HasLayout());
    } else {
        m_strCurrent = CString();
        m_nDefault = kind >= 0 && kind < kDefaultKinds ? kind : kDefaultKinds;
        m_pCreate->setEnabled(false);
        m_pModify->setEnabled(m_nDefault < kDefaultKinds);
        m_pApply->setEnabled(false);
    }
    RefreshDisplay();
}

void TextStyleDlg::RefreshDisplay()
{
    // False for a group heading or an empty selection. The previews, their labels and the
    // description are then hidden, and Describe is not called.
    const bool shown = !m_strCurrent.IsEmpty() || m_nDefault < kDefaultKinds;
    for (UINT id : {UINT(IDC_DESCRIPTION_LABEL), UINT(IDC_PARA_PREVIEW_LABEL), UINT(IDC_CHAR_PREVIEW_LABEL)})
        if (QWidget* label = findChild<QWidget*>(QString::number(id)))
            label->setVisible(shown);
    m_pParaPreview->setVisible(shown);
    m_pCharPreview->setVisible(shown);
    m_pDescription->setVisible(shown);
    if (shown)
        RefreshPreviews();
    m_pDescription->setPlainText(shown ? Describe().ToQString() : QString());
}

// Works out four things and hands them to the previews: the sample text with its glyphs for the
// character preview, and paragraph attributes with their glyphs for the paragraph preview. A style
// supplies all of them from its resolved attributes. A default supplies the character preview,
// while the paragraph preview shows the current paragraph and glyph attributes.
void TextStyleDlg::RefreshPreviews()
{
    CStyleSheet* sheet = GetStyleSheet();
    if (!sheet)
        return;
    CGlyphAttsFlat glyphs;
    CString sample;
    CGlyphAttsFlat paraGlyphs;
    CParaAttsFlat paragraphs;
    if (m_nDefault < kDefaultKinds) {
        const CGlyphAttsDelta& glyphDelta = *m_defaultGlyph[size_t(m_nDefault)];
        CString paraStyle;
        CString charStyle;
        DefaultStyleNames(paraStyle, charStyle);
        glyphs = CGlyphAttsFlat(*sheet->ResolveGlyphAtts(paraStyle, charStyle, &glyphDelta));
        sample = glyphs.Get(GlyphString::FontName);
        if (m_currentGlyph)
            paraGlyphs = CGlyphAttsFlat(*m_currentGlyph);
        if (m_currentPara)
            paragraphs = CParaAttsFlat(*m_currentPara);
    } else if (const CStyle* style = sheet->Get(m_strCurrent)) {
        glyphs = CGlyphAttsFlat(*sheet->ResolveGlyphAtts(m_strCurrent, m_strCurrent));
        // The sample is normally the name of the font, drawn in that font. The base character
        // style shows a fixed label instead.
        sample = !style->IsPara() && sheet->IsBase(m_strCurrent) ? LoadResString(IDS_DEFAULT_PARAGRAPH_FONT)
                                                                  : glyphs.Get(GlyphString::FontName);
        paraGlyphs = glyphs;
        paragraphs = CParaAttsFlat(*sheet->ResolveParaAtts(m_strCurrent));
    } else {
        return;
    }
    // Only the character preview's set is changed. paraGlyphs was copied before this, so the
    // paragraph preview gets the style's real colour.
    MakeVisibleOnWhite(glyphs);
    m_pCharPreview->SetText(sample);
    m_pCharPreview->SetCharAtts(glyphs);
    m_pParaPreview->SetParaAtts(paragraphs);
    m_pParaPreview->SetCharAtts(paraGlyphs, false);
}

// Returns an empty string while the description is hidden. As isVisibleTo is relative to the
// dialog, the text can be read even when the dialog itself is not on screen.
QString TextStyleDlg::GetDescriptionText() const
{
    return m_pDescription && m_pDescription->isVisibleTo(const_cast<TextStyleDlg*>(this))
               ? m_pDescription->toPlainText()
               : QString();
}

// Names the styles a default builds on; where its attributes name none, the sheet's default style
// is used. Needs a sheet and an m_nDefault below kDefaultKinds, which its callers check first.
void TextStyleDlg::DefaultStyleNames(CString& paraStyle, CString& charStyle) const
{
    CStyleSheet* sheet = GetStyleSheet();
    CAttValue value;
    paraStyle = m_defaultPara[size_t(m_nDefault)]->Get(CAttKey(ParaString::StyleName), value)
                    ? value.GetString()
                    : sheet->GetDefaultParaStyleName();
    charStyle = m_defaultGlyph[size_t(m_nDefault)]->Get(CAttKey(GlyphString::CharStyleName), value)
                    ? value.GetString()
                    : sheet->GetDefaultCharStyleName();
}

// Describes the selected default, or passes a selected style on to DescribeStyle. For each kind of
// attribute the formatter gets the fully resolved set together with the delta holding just what
// the default itself sets.
CString TextStyleDlg::Describe() const
{
    CStyleSheet* sheet = GetStyleSheet();
    if (!sheet)
        return CString();
    StoryAttsFormatter formatter(m_pDocument->GetDefaultUnits(), VCUnit::Points);
    if (m_nDefault < kDefaultKinds) {
        const CParaAttsDelta& paraDelta = *m_defaultPara[size_t(m_nDefault)];
        const CGlyphAttsDelta& glyphDelta = *m_defaultGlyph[size_t(m_nDefault)];
        CString paraStyle;
        CString charStyle;
        DefaultStyleNames(paraStyle, charStyle);
        const CParaAttsFlat p(*sheet->ResolveParaAtts(paraStyle, &paraDelta));
        const CGlyphAttsFlat g(*sheet->ResolveGlyphAtts(paraStyle, charStyle, &glyphDelta));
        CString heading = paraStyle;
        // The character style is named only when it is not the sheet's default: "Body" with
        // "Strong" gives the heading "Body + Strong", and with the default character style just
        // "Body".
        if (charStyle != sheet->GetDefaultCharStyleName())
            heading = CString(heading.ToQString() + QStringLiteral(" + ") + charStyle.ToQString());
        // The style names are removed because the heading already gives them. This is done on
        // copies, as the stored defaults must keep their names.
        CGlyphAttsDelta shownGlyph(glyphDelta);
        shownGlyph.Remove(CAttKey(GlyphString::CharStyleName));
        CParaAttsDelta shownPara(paraDelta);
        shownPara.Remove(CAttKey(ParaString::StyleName));
        CString glyphText;
        CString paraText;
        formatter.DescribeGlyphAtts(g, shownGlyph, glyphText);
        formatter.DescribeParaAtts(p, shownPara, paraText);
        return JoinDescription(heading, glyphText, paraText);
    }
    const CStyle* style = sheet->Get(m_strCurrent);
    return style ? DescribeStyle(*style) : CString();
}

// The heading is the name of the style this one is based on, and the rest is what the style adds
// to it. A style based on nothing has an empty heading, which JoinDescription drops.
CString TextStyleDlg::DescribeStyle(const CStyle& style) const
{
    CStyleSheet* sheet = GetStyleSheet();
    StoryAttsFormatter formatter(m_pDocument->GetDefaultUnits(), VCUnit::Points);
    const CString& name = style.GetName();
    const CGlyphAttsFlat glyphSet(*sheet->ResolveGlyphAtts(name, name));
    Kernel::CPtr<CGlyphAttsDelta> glyph(new CGlyphAttsDelta(style.GetGlyphAttsDelta()));
    if (style.GetBasedOn().IsEmpty() && style.IsPara()) {
        // What the style sets beyond the engine's defaults, with its own
        // size and font always named.
        CGlyphAttsDelta defaults;
        SetToRtfDefault(defaults);
        // The style's own language is put into the defaults, so that the comparison finds no
        // difference there and the language stays out of the description.
        defaults.Add(GlyphInt::Language, glyphSet.Get(GlyphInt::Language));
        CGlyphAttsFlat d;
        d.Apply(defaults);
        glyph = Story::Delta(glyphSet, d);
        // The comparison drops a size or font that equals the default. What the style sets
        // explicitly is added back, so that both are still named in that case.
        CAttValue value;
        if (style.GetGlyphAttsDelta().Get(CAttKey(GlyphInt::Size), value))
            glyph->Add(GlyphInt::Size, value.GetInt());
        if (style.GetGlyphAttsDelta().Get(CAttKey(GlyphString::FontName), value))
            glyph->Add(GlyphString::FontName, value.GetString());
    }
    glyph->Remove(CAttKey(GlyphString::CharStyleName));
    CString glyphText;
    formatter.DescribeGlyphAtts(glyphSet, *glyph, glyphText);
    CString paraText;
    if (style.IsPara()) {
        const CParaAttsFlat paraSet(*sheet->ResolveParaAtts(name));
        Kernel::CPtr<CParaAttsDelta> para(new CParaAttsDelta(style.GetParaAttsDelta()));
        // As with the glyphs, a style based on nothing is compared with the defaults, while other
        // styles show their own delta.
        if (style.GetBasedOn().IsEmpty()) {
            CParaAttsDelta defaults;
            SetToRtfDefault(defaults);
            CParaAttsFlat d;
            d.Apply(defaults);
            para = Story::Delta(paraSet, d);
        }
        para->Remove(CAttKey(ParaString::StyleName));
        formatter.DescribeParaAtts(paraSet, *para, paraText);
    }
    return JoinDescription(style.GetBasedOn(), glyphText, paraText);
}

// The selected style becomes the base of the new one and also decides whether a paragraph or a
// character style is made. Cancelling returns before Transaction is called, so no step is begun.
void TextStyleDlg::OnCreate()
{
    QTreeWidgetItem* item = m_pTree->currentItem();
    CStyleSheet* sheet = GetStyleSheet();
    if (KindOf(item) != StyleItem || !sheet)
        return;
    const CStyle* base = sheet->Get(CString(item->text(0)));
    if (!base)
        return;
    TextStyleOptionsManager dialog(m_pDocument, IDD_GENERAL, TextStyleOptionsManager::NewStyle, base->IsPara(), this);
    dialog.SetBaseStyleName(base->GetName());
    if (dialog.DoModal() != IDOK)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Kernel::CPtr<CStyle> made = dialog.MakeStyle();
    CmdTransaction& transaction = Transaction();
    // The final true is passed here and in OnImport, where the name may not be in the sheet yet.
    // OnModify, which changes a style already there, leaves it out.
    transaction.DoCmd(
        Kernel::CPtr<VCCmd>(new CCmdModifyStyle(made->GetName(), *made, m_pDocument->GetStoryRoot(), true)),
        GetTarget());
    transaction.FastUpdate();
    if (RecommendedTextStyles* recommended = m_pDocument->GetRecommendedTextStyles())
        recommended->AddUsedStyle(made->GetName());
    // Set before FillTree, which then selects the new style.
    m_strCurrent = made->GetName();
    m_nDefault = kDefaultKinds;
    FillTree();
    QApplication::restoreOverrideCursor();
}

void TextStyleDlg::OnModify()
{
    CStyleSheet* sheet = GetStyleSheet();
    if (!sheet)
        return;
    // A default is edited in the dialog's copies alone. No command runs here: the flag makes Close
    // write the copies to the document.
    if (m_nDefault < kDefaultKinds) {
        TextStyleOptionsManager dialog(m_pDocument, 0, TextStyleOptionsManager::ModifyStyle, true, this);
        dialog.SetGlyphAtts(*m_defaultGlyph[size_t(m_nDefault)]);
        dialog.SetParaAtts(*m_defaultPara[size_t(m_nDefault)]);
        if (dialog.DoModal() != IDOK)
            return;
        CGlyphAttsDelta glyph(*dialog.GetGlyphEditDelta());
        glyph.Remove(CAttKey(GlyphInt::Forced));
        m_defaultGlyph[size_t(m_nDefault)] = glyph.GetImmutable();
        m_defaultPara[size_t(m_nDefault)] = dialog.GetParaEditDelta()->GetImmutable();
        m_bDefaultsChanged = true;
        RefreshDisplay();
        return;
    }
    const CStyle* style = sheet->Get(m_strCurrent);
    if (!style)
        return;
    // The old name and base are still needed after the command has changed the sheet, so they are
    // taken from a clone and not from the sheet's own style.
    const Kernel::CPtr<const CStyle> old(style->Clone().get());
    TextStyleOptionsManager dialog(m_pDocument, 0, TextStyleOptionsManager::ModifyStyle, old->IsPara(), this);
    dialog.SetStyle(old.get());
    if (dialog.DoModal() != IDOK)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Kernel::CPtr<CStyle> made = dialog.MakeStyle();
    const bool renamed = made->GetName() != old->GetName();
    // The tree shows only names and what is based on what. If just the size or colour changed,
    // refreshing the previews and the description is enough.
    const bool rebuild = renamed || made->GetBasedOn() != old->GetBasedOn();
    CmdTransaction& transaction = Transaction();
    // The command finds the style by its old name, while the new name comes with the style made by
    // the dialog. Passing the new name first would look for a style that is not there yet.
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdModifyStyle(old->GetName(), *made, m_pDocument->GetStoryRoot())),
                      GetTarget());
    if (renamed)
        RenameInDefaults(old->GetName(), made->GetName(), true);
    transaction.FastUpdate();
    m_strCurrent = made->GetName();
    if (rebuild)
        FillTree();
    else
        RefreshDisplay();
    QApplication::restoreOverrideCursor();
}

// Carries a style's new name into the dialog's copies and, if asked, into the document's defaults
// by a command in the same transaction. The copies must follow even when the document is already
// up to date: if a default was edited too, Close writes all four back, and an old name would
// return with them. m_bDefaultsChanged stays as it was, so a rename alone does not cause that
// write.
void TextStyleDlg::RenameInDefaults(const CString& oldName, const CString& newName, bool inDocument)
{
    if (inDocument)
        Transaction().DoCmd(Kernel::CPtr<VCCmd>(new CmdRenameTextDefaultStyles(*m_pDocument, oldName, newName)),
                            GetTarget());
    if (m_currentPara && m_currentPara->Get(ParaString::StyleName) == oldName) {
        CParaAttsDelta named;
        named.Add(ParaString::StyleName, newName);
        // The attribute sets are replaced by changed copies, not edited in place.
        m_currentPara = m_currentPara->ApplyToCopy(named);
    }
    if (m_currentGlyph && m_currentGlyph->Get(GlyphString::CharStyleName) == oldName) {
        CGlyphAttsDelta named;
        named.Add(GlyphString::CharStyleName, newName);
        m_currentGlyph = m_currentGlyph->ApplyToCopy(named);
    }
    for (int i = 0; i < kDefaultKinds; ++i) {
        CAttValue value;
        // A default that names no style is skipped; it goes on falling back to the sheet's default
        // style through DefaultStyleNames.
        if (m_defaultPara[size_t(i)]->Get(CAttKey(ParaString::StyleName), value) && value.GetString() == oldName) {
            CParaAttsDelta copy(*m_defaultPara[size_t(i)]);
            copy.Add(ParaString::StyleName, newName);
            m_defaultPara[size_t(i)] = copy.GetImmutable();
        }
        if (m_defaultGlyph[size_t(i)]->Get(CAttKey(GlyphString::CharStyleName), value) &&
            value.GetString() == oldName) {
            CGlyphAttsDelta copy(*m_defaultGlyph[size_t(i)]);
            copy.Add(GlyphString::CharStyleName, newName);
            m_defaultGlyph[size_t(i)] = copy.GetImmutable();
        }
    }
}

void TextStyleDlg::OnRemove()
{
    CStyleSheet* sheet = GetStyleSheet();
    if (!sheet)
        return;
    QTreeWidgetItem* item = m_pTree->currentItem();
    const int kind = KindOf(item);
    // With a group heading selected, the removal dialog is given that kind's default style name;
    // for other items it is given the item's text.
    const CString preselected = kind == ParagraphGroup ? sheet->GetDefaultParaStyleName()
                                : kind == CharacterGroup ? sheet->GetDefaultCharStyleName()
                                : item                   ? CString(item->text(0))
                                                         : CString();
    TextStyleRemoveDlg dialog(m_pDocument, this, preselected);
    if (dialog.DoModal() != IDOK || dialog.GetChosenNames().empty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<CString>& chosen = dialog.GetChosenNames();
    // The selection is changed only if the selected style is among those to be removed. The
    // neighbour has to be read now, since FillTree deletes the tree's items. The item below is
    // preferred, then the one above, then the parent.
    if (item && std::find(chosen.begin(), chosen.end(), preselected) != chosen.end()) {
        // The selection moves to a neighbour that stays in view.
        QTreeWidgetItem* next = m_pTree->itemBelow(item);
        QTreeWidgetItem* previous = m_pTree->itemAbove(item);
        QTreeWidgetItem* neighbour = next ? next : previous ? previous : item->parent();
        m_strCurrent = neighbour && KindOf(neighbour) == StyleItem ? CString(neighbour->text(0)) : CString();
    }
    CSelection* target = HasLayout() ? GetTarget() : nullptr;
    // Declared outside the block so that the temporary selection lives until RemoveChosen has
    // finished with it.
    std::unique_ptr<CSelection> rootSelection;
    if (!target) {
        rootSelection = m_pDocument->GetStoryRoot()->NewRootSelection();
        target = rootSelection.get();
    }
    CmdTransaction& transaction = Transaction();
    // The document's defaults were renamed with the removal; the palette's
    // copies follow.
    for (const auto& [removed, replacement] : dialog.RemoveChosen(transaction, target))
        RenameInDefaults(removed, replacement, false);
    FillTree();
    QApplication::restoreOverrideCursor();
}

// Opens another document quietly, lets the user choose from its styles, and copies the chosen ones
// into this document within the shared transaction. The filter last used by the program's open
// dialog is read first, with 1 if none is stored, and put back at the end.
void TextStyleDlg::OnImport()
{
    FileOpenDlg dialog(this, false, LoadResStringWithPlaceholders(IDS_DOCUMENT_EXTENSION));
    dialog.AddFilter(LoadResStringWithPlaceholders(IDS_DOCUMENT_FILTER),
                     Pattern(LoadResStringWithPlaceholders(IDS_DOCUMENT_EXTENSION)));
    dialog.AddFilter(LoadResStringWithPlaceholders(IDS_TEMPLATE_FILTER),
                     Pattern(LoadResStringWithPlaceholders(IDS_TEMPLATE_EXTENSION)));
    dialog.AddFilter(CString(u"Dornel Document (up to version 9)"), CString(u"*.dnp"));
    dialog.SetLocationKey(CString(u"Text Style Import Location"));
    AppAttributesMgr* settings = GetAppAttributes();
    const CString filterKey(u"File Open Filter");
    int filter = 1;
    if (settings)
        settings->Get(filterKey, filter);
    dialog.SetSelectedFilter(filter);
    if (dialog.DoModal() == IDOK) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        auto source = std::make_unique<DornelDoc>();
        // The unique_ptr owns the source document, so closing it must not delete it as well.
        source->SetAutoDelete(false);
        source->SetQuiet(true);
        if (source->OnOpenDocument(dialog.GetPathName())) {
            CRoot* sourceRoot = source->GetStoryRoot();
            const CStyleSheet* sourceSheet = sourceRoot ? sourceRoot->GetStyleSheet() : nullptr;
            if (sourceSheet) {
                // Override cursors stack in Qt, so each one set needs one restore. The wait cursor
                // is taken off while the user answers the dialogs and set again afterwards, which
                // leaves exactly one for the restore at the end, whether or not the source could
                // be opened.
                QApplication::restoreOverrideCursor();
                TextStyleImport choose(sourceSheet, this);
                if (choose.DoModal() == IDOK && !choose.GetChosenNames().empty()) {
                    CmdTransaction& transaction = Transaction();
                    CStyleSheet* sheet = GetStyleSheet();
                    bool yesToAll = false;
                    for (const CString& name : choose.GetChosenNames()) {
                        const CStyle* imported = sourceSheet->Get(name);
                        if (!imported)
                            continue;
                        // Only names already in the sheet raise the question. Declining skips that
                        // one style and the loop goes on; "yes to all" silences the question for
                        // the names that remain.
                        if (sheet->Get(name) && !yesToAll) {
                            TextStyleReplace question(name, this);
                            if (question.DoModal() != IDOK)
                                continue;
                            yesToAll = question.IsYesToAll();
                        }
                        // New names are added in the same step, so that Undo
                        // gives the sheet back as it was.
                        transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdModifyStyle(
                                              name, *imported, m_pDocument->GetStoryRoot(), true)),
                                          GetTarget());
                    }
                    transaction.FastUpdate();
                    FillTree();
                }
                QApplication::setOverrideCursor(Qt::WaitCursor);
            }
            // The chosen styles belong to the source's sheet, so the source is closed only after
            // the loop has handed them to their commands.
            source->OnCloseDocument();
        }
        QApplication::restoreOverrideCursor();
    }
    // The program's open dialog keeps the filter it had.
    if (settings)
        settings->Set(filterKey, filter);
}

// Both ways out of the dialog come here, and the order matters: the defaults are written while the
// transaction is open, the transaction is ended, the shortcuts are rebuilt from the final sheet,
// and the dialog ends last. The flag decides only whether the selected style's name is taken over
// and which result is returned.
void TextStyleDlg::Close(bool apply)
{
    if (apply) {
        QTreeWidgetItem* item = m_pTree ? m_pTree->currentItem() : nullptr;
        m_strCurrent = KindOf(item) == StyleItem ? CString(item->text(0)) : CString();
    }
    if (m_bDefaultsChanged) {
        m_bDefaultsChanged = false;
        // If styles were changed too, the open step is given a description that covers both.
        // Otherwise a step is made here directly, because Transaction would describe it as a
        // change of styles.
        if (m_pTransaction)
            m_pTransaction->SetDescription(LoadResString(IDS_MODIFY_STYLES_AND_DEFAULT), true);
        else
            m_pTransaction = std::make_unique<CmdTransaction>(m_pDocument, LoadResString(IDS_MODIFY_DEFAULT));
        // The command receives a complete set of attributes, so the document's present ones are
        // copied first and only the four defaults replaced. Leaving out the copy would drop the
        // other settings from the set.
        auto attributes = std::make_unique<DocAttributesMgr>();
        attributes->CopyFrom(m_pDocument->GetAttributes());
        for (int i = 0; i < kDefaultKinds; ++i)
            AppAttributesMgr::SetStoryDefaults(*attributes, CString(DefaultKeys()[size_t(i)]),
                                               m_defaultPara[size_t(i)].get(), m_defaultGlyph[size_t(i)].get());
        m_pTransaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new ObjectDefaultCmd(*m_pDocument, std::move(attributes))));
    }
    m_pTransaction.reset();
    // Text editing's style shortcuts follow the styles as they now stand.
    if (const Story::CRoot* root = m_pDocument ? m_pDocument->GetStoryRoot() : nullptr)
        if (const Story::CStyleSheet* styles = root->GetStyleSheet())
            RebuildStyleShortcuts(*styles);
    EndDialog(apply ? IDOK : IDCANCEL);
}

// No command applies the style here; IDOK is returned and m_strCurrent holds the name of the
// selected style, or nothing if no style is selected.
void TextStyleDlg::OnOK()
{
    Close(true);
}

// Changes to the defaults are still written and the step is ended just as for Apply; only the
// result differs, along with m_strCurrent being left as it was.
void TextStyleDlg::OnCancel()
{
    Close(false);
}
