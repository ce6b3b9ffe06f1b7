/*
 * Runs the modeless Find and Replace dialog: it gathers the texts, options, formats and styles the
 * user picks and hands them to the search engine, which does the searching and replacing. A change
 * to the find side sets a restart flag, and the next find or replace then sends the find settings
 * again before it runs. The ">" buttons build a menu whose commands insert codes or edit the
 * format of whichever box opened it. One routine recomputes which controls are enabled, another
 * rewrites the format descriptions. State can be saved to and restored from a separate record, so
 * the dialog's contents can outlast it.
 */
#include "text/ui/FindReplaceToolDlg.h"

#include "dialogs/InsertSymbolDlg.h"
#include "dialogs/text/TextStyleOptionsManager.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/text/StoryAttsFormatter.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/MessageBoxService.h"
#include "text/commands/ITextCmdServices.h"
#include "text/find/FindReplaceDialogState.h"
#include "text/find/FindReplaceTool.h"
#include "text/find/FindReplaceView.h"

namespace {

// Message string ids and menu command ids. Styles get the ids 50000 to 50999, clear of the fixed
// commands, so OnExtraCommand can tell a style by its range alone. 34463 lies between two ids of
// kSpecialCodes but is not in that table, because it opens a dialog instead of inserting a fixed
// text.
enum : UINT
{
    kStrHyperlink = 2506,
    kStrMissingFonts = 2507,
    kStrNoMoreMatches = 2508,
    kStrNoMatches = 2510,
    kStrReplacedOne = 2523,
    kStrReplacedMany = 2524,
    kStrStyle = 2526,
    kCmdHyperlink = 34407,
    kCmdMissingFonts = 34408,
    kCmdClearFormat = 34412,
    kCmdOtherSymbol = 34463,
    kFirstStyle = 50000,
    kMaxStyles = 1000
};

// Ties a menu command id to the text InsertCode puts in the box.
struct Code
{
    UINT id;
    const char16_t* code;
};

// The codes the menus insert: in the Find box only (patterns), in the
// Replace box only (insertions), and in either.
const Code kPatternCodes[] = {
    {34417, u"*"},   {34418, u"+"},   {34419, u"^a"},  {34420, u"^1"},  {34421, u"^Ma"}, {34422, u"."},
    {34423, u"^Bc"}, {34424, u"^Fd"}, {34425, u"^Fs"}, {34426, u"^."},  {34427, u"^>"},  {34428, u"\\"},
    {34429, u"^Bf"}, {34430, u"^g"},  {34431, u"^Mi"}, {34432, u"^Br"}, {34433, u"^Fm"}, {34434, u"^Mn"},
    {34435, u"[!-]"}, {34436, u"^#"}, {34437, u"^Bp"}, {34438, u"^Fn"}, {34439, u"^p"},  {34440, u"[-]"},
    {34441, u"^$"},  {34442, u"^<"},  {34443, u"^Fu"}, {34444, u"^Fp"}, {34445, u"^w"},  {34446, u"^Fw"},
};
// Some texts also appear in kPatternCodes, but under ids of their own: "^Bc" is 34423 for Find and
// 34447 for Replace. The id therefore tells which table a command came from, and OnExtraCommand
// relies on that to recognise a pattern.
const Code kInsertCodes[] = {
    {34447, u"^Bc"}, {34448, u"^Bf"}, {34449, u"^h"}, {34450, u"^Br"}, {34451, u"^Bp"}, {34452, u"^N"}, {34453, u"^."},
};
const Code kSpecialCodes[] = {
    {34454, u"^8"}, {34455, u"^c"}, {34456, u"^d"}, {34457, u"^v"}, {34458, u"^m"}, {34459, u"^u"}, {34460, u"^n"},
    {34461, u"^-"}, {34462, u"^s"}, {34464, u"^r"}, {34465, u"^t"}, {34466, u"^k"}, {34467, u"^U+0000"},
};

// What each code is called in the menus.
const char16_t* CodeName(UINT id)
{
    // Ids that stand for the same thing in the Find and Replace tables share a label. A new table
    // entry needs a case here too, or its menu item gets an empty name.
    switch (id) {
    case 34417: return u"Any Number of the Previous";
    case 34418: return u"One or More of the Previous";
    case 34419: return u"Any Letter";
    case 34420: return u"Any Letter or Digit";
    case 34421: return u"Anchor";
    case 34422: return u"Any Character";
    case 34423: case 34447: return u"Column Break";
    case 34424: return u"Date Field";
    case 34425: return u"Site Information Field";
    case 34426: case 34453: return u"Paragraph Mark";
    case 34427: return u"End of Word";
    case 34428: return u"Next Character Literally";
    case 34429: case 34448: return u"Frame Break";
    case 34430: return u"Graphic";
    case 34431: return u"Index Mark";
    case 34432: case 34450: return u"Line Break";
    case 34433: return u"Merge Field";
    case 34434: return u"Note";
    case 34435: return u"Any Character Not in Range";
    case 34436: return u"Any Digit";
    case 34437: case 34451: return u"Page Break";
    case 34438: case 34452: return u"Page Number";
    case 34439: return u"Any Punctuation";
    case 34440: return u"Any Character in Range";
    case 34441: return u"Start of Paragraph";
    case 34442: return u"Start of Word";
    case 34443: return u"User Details Field";
    case 34444: return u"Page Information Field";
    case 34445: return u"White Space";
    case 34446: return u"Wizard Field";
    case 34449: return u"Optional Hyphen";
    case 34454: return u"Bullet";
    case 34455: return u"Copyright Symbol";
    case 34456: return u"Dagger";
    case 34457: return u"Em Dash";
    case 34458: return u"Em Space";
    case 34459: return u"En Dash";
    case 34460: return u"En Space";
    case 34461: return u"Non-Breaking Hyphen";
    case 34462: return u"Non-Breaking Space";
    case 34464: return u"Registered Trademark Symbol";
    case 34465: return u"Tab";
    case 34466: return u"Trademark Symbol";
    case 34467: return u"Unicode Character";
    default: return u"";
    }
}

// Looks up the text for a menu id: first among the codes common to both boxes, then in the table
// of the box asked for. Null means the id is no code for that box, and OnExtraCommand then goes on
// to try its other commands.
const char16_t* FindCode(UINT id, bool findBox)
{
    for (const Code& code : kSpecialCodes)
        if (code.id == id)
            return code.code;
    if (findBox) {
        for (const Code& code : kPatternCodes)
            if (code.id == id)
                return code.code;
    } else {
        for (const Code& code : kInsertCodes)
            if (code.id == id)
                return code.code;
    }
    return nullptr;
}

// The format entries and the page of the text format dialog each opens on.
struct FormatPage
{
    UINT id;
    const char16_t* text;
    int page;
};
// Bullets and Numbering open the same page, 20141. Menu items follow the order of this table, not
// of the ids.
const FormatPage kFormatPages[] = {
    {34411, u"&Character...", 20147}, {34414, u"&Paragraph...", 20340}, {34409, u"&Bullets...", 20141},
    {34410, u"&Numbering...", 20141}, {34413, u"&Drop Caps...", 20142},
};

// True when either delta sets something; a null delta counts as empty.
bool HasFormat(const Story::CGlyphAttsDelta* glyph, const Story::CParaAttsDelta* para)
{
    return (glyph && !glyph->IsEmpty()) || (para && !para->IsEmpty());
}

// Makes a separate delta, and an empty one from null, so the result can be dereferenced without a
// check. Describe and EditFormat depend on that for the members of Formats.
template <typename Delta>
Kernel::CPtr<Delta> Copy(const Kernel::CPtr<Delta>& delta)
{
    return Kernel::CPtr<Delta>(delta ? new Delta(*delta) : new Delta);
}

} // namespace

// The character and paragraph formats of both boxes. None of the four is ever null: they start as
// empty deltas and are replaced only by new or copied ones, so no format is expressed as an empty
// delta.
struct FindReplaceToolDlg::Formats
{
    Kernel::CPtr<Story::CGlyphAttsDelta> findGlyph{new Story::CGlyphAttsDelta};
    Kernel::CPtr<Story::CParaAttsDelta> findPara{new Story::CParaAttsDelta};
    Kernel::CPtr<Story::CGlyphAttsDelta> replaceGlyph{new Story::CGlyphAttsDelta};
    Kernel::CPtr<Story::CParaAttsDelta> replacePara{new Story::CParaAttsDelta};
};

// Builds the controls, lays them out and connects them, in that order. Each control that is looked
// up later carries its numeric id as object name, which is how GetButton, GetCheck and GetRange
// find it.
FindReplaceToolDlg::FindReplaceToolDlg(FindReplaceView* view, FindReplaceTool* engine, QWidget* parent)
    : VCResourceDialog(IDD, parent),
      m_pView(view),
      m_pEngine(engine),
      m_pFormats(std::make_unique<Formats>())
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Find and Replace"));
    setModal(false);

    const auto button = [this](UINT id, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::number(id));
        // Without this, a push button in a Qt dialog would become the default when it gets the
        // focus, and Return would press it instead of Find Next.
        b->setAutoDefault(false);
        return b;
    };
    const auto check = [this](UINT id, const char* text) {
        auto* c = new QCheckBox(QString::fromUtf8(text), this);
        c->setObjectName(QString::number(id));
        return c;
    };
    const auto radio = [this](UINT id, const char* text) {
        auto* r = new QRadioButton(QString::fromUtf8(text), this);
        r->setObjectName(QString::number(id));
        return r;
    };

    m_pFind = new QComboBox(this);
    m_pFind->setObjectName(QString::number(IDC_FIND));
    m_pFind->setEditable(true);
    // Qt must not add entries by itself on Return; AddToHistory alone decides what enters the list
    // and in which order.
    m_pFind->setInsertPolicy(QComboBox::NoInsert);
    m_pReplace = new QComboBox(this);
    m_pReplace->setObjectName(QString::number(IDC_REPLACE));
    m_pReplace->setEditable(true);
    m_pReplace->setInsertPolicy(QComboBox::NoInsert);
    m_pFindFormat = new QLabel(QStringLiteral("(Format)"), this);
    m_pFindFormat->setObjectName(QString::number(IDC_FIND_FORMAT));
    m_pReplaceFormat = new QLabel(QStringLiteral("(Format)"), this);
    m_pReplaceFormat->setObjectName(QString::number(IDC_REPLACE_FORMAT));
    QPushButton* findExtra = button(IDC_FIND_EXTRA, ">");
    QPushButton* replaceExtra = button(IDC_REPLACE_EXTRA, ">");
    // The boxes take the width; the menu buttons are as narrow as their mark.
    for (QPushButton* extra : {findExtra, replaceExtra})
        extra->setFixedWidth(extra->fontMetrics().horizontalAdvance(QStringLiteral(">")) * 3 +
                             extra->fontMetrics().height());

    auto* findLabel = new QLabel(QStringLiteral("&Find:"), this);
    findLabel->setBuddy(m_pFind);
    auto* replaceLabel = new QLabel(QStringLiteral("R&eplace:"), this);
    replaceLabel->setBuddy(m_pReplace);

    // Adding the radio buttons to this layout makes the group box their parent. Qt keeps radio
    // buttons of one parent mutually exclusive, and GetRange still finds them because findChild
    // searches nested children too.
    auto* range = new QGroupBox(QStringLiteral("Range"), this);
    auto* rangeLayout = new QVBoxLayout(range);
    rangeLayout->addWidget(radio(IDC_CURRENT_STORY, "C&urrent Story"));
    rangeLayout->addWidget(radio(IDC_ALL_STORIES, "All St&ories"));
    rangeLayout->addWidget(radio(IDC_CURRENT_SELECTION, "Current &Selection"));
    auto* options = new QGroupBox(QStringLiteral("Options"), this);
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->addWidget(check(IDC_WHOLE_WORD, "&Match whole word only"));
    optionsLayout->addWidget(check(IDC_MATCH_CASE, "Ma&tch case"));
    optionsLayout->addWidget(check(IDC_REGEXP, "Regular e&xpressions"));

    QPushButton* findNext = button(IDC_FIND_NEXT, "Find &Next");
    findNext->setDefault(true);
    QPushButton* findPrevious = button(IDC_FIND_PREVIOUS, "Find &Previous");
    QPushButton* selectAll = button(IDC_SELECT_ALL, "Select A&ll");
    QPushButton* replace = button(IDC_REPLACE_ONE, "&Replace");
    QPushButton* replaceAll = button(IDC_REPLACE_ALL, "Replace &All");
    QPushButton* close = button(IDCANCEL, "&Close");
    QPushButton* help = button(IDC_HELP, "&Help");

    auto* layout = new QGridLayout(this);
    layout->addWidget(findLabel, 0, 0);
    layout->addWidget(m_pFind, 0, 1);
    layout->addWidget(findExtra, 0, 2);
    layout->addWidget(m_pFindFormat, 1, 1, 1, 2);
    layout->addWidget(replaceLabel, 2, 0);
    layout->addWidget(m_pReplace, 2, 1);
    layout->addWidget(replaceExtra, 2, 2);
    layout->addWidget(m_pReplaceFormat, 3, 1, 1, 2);
    auto* groups = new QHBoxLayout;
    groups->addWidget(range);
    groups->addWidget(options);
    layout->addLayout(groups, 4, 0, 1, 3);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {findNext, findPrevious, selectAll, replace, replaceAll, close, help})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons, 0, 3, 5, 1);
    // Extra width goes to the column of the two combo boxes.
    layout->setColumnStretch(1, 1);

    connect(findNext, &QPushButton::clicked, this, [this] { OnFindNext(); });
    connect(findPrevious, &QPushButton::clicked, this, [this] { OnFindPrevious(); });
    connect(selectAll, &QPushButton::clicked, this, [this] { OnSelectAll(); });
    connect(replace, &QPushButton::clicked, this, [this] { OnReplace(); });
    connect(replaceAll, &QPushButton::clicked, this, [this] { OnReplaceAll(); });
    connect(close, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(help, &QPushButton::clicked, this, [] {
        if (ITextCmdServices* services = ITextCmdServices::Get())
            services->ShowHelp(kHelpTopic);
    });
    // The engine holds the options it was last given, so a toggled option must force them to be
    // sent again.
    for (UINT id : {IDC_WHOLE_WORD, IDC_MATCH_CASE, IDC_REGEXP})
        connect(GetCheck(id), &QCheckBox::toggled, this, [this] {
            SetRestart();
            UpdateButtons();
        });
    // Moving from one range to another fires this twice, for the button that goes off and the one
    // that goes on. Both runs only set the flag and recompute the controls, so the repeat changes
    // nothing.
    for (UINT id : {IDC_CURRENT_STORY, IDC_ALL_STORIES, IDC_CURRENT_SELECTION})
        connect(GetRange(id), &QRadioButton::toggled, this, [this] {
            SetRestart();
            UpdateButtons();
        });
    // Only the Find box is watched. Editing the Replace box does not restart the search, since
    // OnReplace sends the replacement text on every press.
    connect(m_pFind, &QComboBox::editTextChanged, this, [this] {
        SetRestart();
        UpdateButtons();
    });
    // Picking the entry that is already shown changes no text, so editTextChanged alone would not
    // notice it.
    connect(m_pFind, &QComboBox::activated, this, [this] {
        SetRestart();
        UpdateButtons();
    });
    // The menu is built afresh at each press, so its styles and check marks are current. popup()
    // returns at once; the chosen command arrives later in OnExtraCommand.
    const auto openMenu = [this](bool findBox, QPushButton* pressed) {
        QMenu* menu = BuildExtraMenu(findBox);
        menu->popup(pressed->mapToGlobal(pressed->rect().topRight()));
    };
    connect(findExtra, &QPushButton::clicked, this, [openMenu, findExtra] { openMenu(true, findExtra); });
    connect(replaceExtra, &QPushButton::clicked, this, [openMenu, replaceExtra] { openMenu(false, replaceExtra); });
    // This fires the toggled handler connected above and so runs UpdateButtons, which looks up
    // most of the controls. It must stay after all of them have been created.
    GetRange(IDC_CURRENT_STORY)->setChecked(true);
    m_bRestart = true;
}

// Takes the dialog off the engine's listeners, so that the engine is not left with a pointer to a
// destroyed object.
FindReplaceToolDlg::~FindReplaceToolDlg()
{
    if (m_bAttached && m_pEngine)
        m_pEngine->DetachListener(this);
}

// Finds a button by the id set as its object name, at any depth, or returns null. Callers use the
// result unchecked, so pass only ids the constructor created as this kind of control; the same
// holds for GetCheck and GetRange.
QPushButton* FindReplaceToolDlg::GetButton(UINT id) const
{
    return findChild<QPushButton*>(QString::number(id));
}

QCheckBox* FindReplaceToolDlg::GetCheck(UINT id) const
{
    return findChild<QCheckBox*>(QString::number(id));
}

QRadioButton* FindReplaceToolDlg::GetRange(UINT id) const
{
    return findChild<QRadioButton*>(QString::number(id));
}

// Marks the engine's find settings as out of date. The next Find Next, Find Previous or Replace
// then applies them again and tells the engine to start over.
void FindReplaceToolDlg::SetRestart()
{
    m_bRestart = true;
}

CString FindReplaceToolDlg::FindBoxText() const
{
    return CString(m_pFind->currentText());
}

// m_bVisible records whether the user wants the dialog open, apart from whether Qt shows it at the
// moment; ShowWithView and SaveState read it.
void FindReplaceToolDlg::Show(bool show)
{
    m_bVisible = show;
    if (!show) {
        hide();
        return;
    }
    InitDialog();
    // Comes before the dialog is shown, so it appears with the selected text in place. Without a
    // usable selection the box keeps its earlier text.
    FillFindFromSelection();
    setVisible(true);
    raise();
    activateWindow();
    m_pFind->setFocus();
    UpdateButtons();
}

// Registers or removes the dialog as the engine's listener. The early return keeps a repeated call
// from registering it twice.
void FindReplaceToolDlg::Attach(bool attach)
{
    if (attach == m_bAttached)
        return;
    m_bAttached = attach;
    if (!m_pEngine)
        return;
    if (attach) {
        m_pEngine->AttachListener(this);
    } else {
        m_pEngine->DetachListener(this);
        // Hides without clearing m_bVisible, so SaveState still records the dialog as open if the
        // user had not closed it.
        hide();
    }
}

// Hides and shows the dialog along with its view. Since m_bVisible stays as it is, a dialog hidden
// here comes back on the next call with true, while one the user closed stays closed.
void FindReplaceToolDlg::ShowWithView(bool show)
{
    if (m_bAttached && m_bVisible)
        setVisible(show);
}

// Puts the selected text into the Find box. With no selection, one that spans paragraphs or one
// that leaves only white space, it returns with the box unchanged.
void FindReplaceToolDlg::FillFindFromSelection()
{
    Story::CSelection* selection = m_pView ? m_pView->GetFindTextSelection() : nullptr;
    if (!selection || !selection->HasPosition() || selection->IsEmpty())
        return;
    const Story::CLogRange range(selection->GetAnchor(), selection->GetCaret());
    // Only a selection within one paragraph: the glyph before its end lies
    // in the paragraph of its begin.
    Story::CStory* story = range.GetFrom().GetStory();
    const int begin = story->ToOffset(range.GetFrom());
    const int end = story->ToOffset(range.GetTo());
    // The end itself may already count to the next paragraph. If a paragraph covers offsets 10 to
    // 13, a selection of all of it ends at 14, but the test looks at offset 13 and accepts it.
    if (story->ToLogPos(end - 1).GetIPara() != range.GetFrom().GetIPara())
        return;
    QString text;
    // Characters are taken as they are, tabs become the code the engine is given for them, and
    // other glyphs are dropped. An "a", a tab and a "b" give "a^tb".
    for (int i = begin; i < end; ++i) {
        const Story::CGlyph* glyph = story->GetState(i).GetGlyph();
        if (glyph->IsChar()) {
            // A glyph holds a whole code point; fromUcs4 turns one above U+FFFF into the two
            // UTF-16 units QString needs.
            const char32_t c = glyph->Get();
            text += QString::fromUcs4(&c, 1);
        }
        else if (glyph->GetText() == CString(u"\t"))
            text += QStringLiteral("^t");
    }
    // A tab at either end survives the trimming, because by now it is the text "^t" and no longer
    // white space.
    text = text.trimmed();
    if (text.isEmpty())
        return;
    m_pFind->setEditText(text);
    m_pFind->setFocus();
    m_bRestart = true;
}

// Moves a text to the top of a box's list, adding it if new, and writes the whole list back to the
// engine. With "cat" and "dog" listed, using "dog" gives "dog", "cat". Empty texts are not
// recorded.
void FindReplaceToolDlg::AddToHistory(QComboBox& box, const CString& text)
{
    if (text.IsEmpty())
        return;
    const QString entry = text.ToQString();
    // MatchFixedString ignores case, so "Word" takes the place of an earlier "word" instead of
    // joining it.
    const int old = box.findText(entry, Qt::MatchFixedString);
    if (old >= 0)
        box.removeItem(old);
    // Drops the oldest entry before the insertion, so a full list stays at kHistorySize.
    if (box.count() >= kHistorySize)
        box.removeItem(box.count() - 1);
    box.insertItem(0, entry);
    box.setCurrentIndex(0);
    // Removing the current entry above may have changed the text in the box, so the text just used
    // is put back.
    box.setEditText(entry);
    // The engine's copy is what RestoreState refills the boxes from, so it has to follow every
    // change of the list.
    std::vector<CString>& history = &box == m_pFind ? m_pEngine->GetFindHistory() : m_pEngine->GetReplaceHistory();
    history.clear();
    for (int i = 0; i < box.count(); ++i)
        history.emplace_back(box.itemText(i));
}

// Sends everything on the find side to the engine. The text goes first because the engine can
// refuse it; the focus then returns to the Find box, nothing else is sent and the caller must not
// search.
bool FindReplaceToolDlg::ApplyFindSettings()
{
    const CString text = FindBoxText();
    if (!m_pEngine->SetFindText(text, GetCheck(IDC_REGEXP)->isChecked())) {
        m_pFind->setFocus();
        return false;
    }
    AddToHistory(*m_pFind, text);
    // A search for formatting alone has no text these two options could apply to, so they are sent
    // as off even when their boxes are ticked. UpdateButtons greys them out in the same case.
    m_pEngine->SetMatchCase(!text.IsEmpty() && GetCheck(IDC_MATCH_CASE)->isChecked());
    m_pEngine->SetWholeWord(!text.IsEmpty() && GetCheck(IDC_WHOLE_WORD)->isChecked());
    // The chosen style is not passed separately: ChooseStyle has written its name into one of
    // these two deltas.
    m_pEngine->SetFindFormat(m_pFormats->findGlyph.get(), m_pFormats->findPara.get(), m_nSpecialFlags);
    m_pEngine->SetScope(GetRange(IDC_CURRENT_STORY)->isChecked()       ? FindReplaceTool::CurrentStory
                        : GetRange(IDC_CURRENT_SELECTION)->isChecked() ? FindReplaceTool::CurrentSelection
                                                                       : FindReplaceTool::AllStories);
    return true;
}

// Sends the replacement text and format; false means the engine refused them and the caller must
// stop. An empty replacement is sent as well, though AddToHistory leaves it out of the list.
bool FindReplaceToolDlg::ApplyReplaceSettings()
{
    const CString text(m_pReplace->currentText());
    if (!m_pEngine->SetReplaceText(text, m_pFormats->replaceGlyph.get(), m_pFormats->replacePara.get())) {
        m_pReplace->setFocus();
        return false;
    }
    AddToHistory(*m_pReplace, text);
    return true;
}

// While nothing on the find side has changed, the engine goes on from its last match without
// getting the settings again.
void FindReplaceToolDlg::OnFindNext()
{
    if (m_bRestart && !ApplyFindSettings())
        return;
    // The engine receives the old flag, and its answer becomes the new one: after a failed search
    // the next press starts over.
    m_bRestart = !m_pEngine->FindFromDialog(m_bRestart, false);
}

// Shares m_bRestart with OnFindNext, so a mere change of direction does not send the settings
// again or restart.
void FindReplaceToolDlg::OnFindPrevious()
{
    if (m_bRestart && !ApplyFindSettings())
        return;
    m_bRestart = !m_pEngine->FindFromDialog(m_bRestart, true);
}

// The find settings are sent only on a restart, but the replacement settings every time, because
// edits to the Replace box do not set the flag.
void FindReplaceToolDlg::OnReplace()
{
    if (m_bRestart && !ApplyFindSettings())
        return;
    if (!ApplyReplaceSettings())
        return;
    m_bRestart = !m_pEngine->Replace(m_bRestart);
}

// Applies both sides whatever m_bRestart says, as this is a complete run and not the next step of
// a search.
void FindReplaceToolDlg::OnReplaceAll()
{
    if (!ApplyFindSettings() || !ApplyReplaceSettings())
        return;
    // While this is set, OnDocumentChanged ignores changes. Otherwise every replacement could
    // recompute all the controls; one update after the run is enough.
    m_bBusy = true;
    m_pEngine->ReplaceAll();
    m_bBusy = false;
    // The run leaves no match to go on from, so the next search begins anew.
    m_bRestart = true;
    UpdateButtons();
}

void FindReplaceToolDlg::OnSelectAll()
{
    if (!ApplyFindSettings())
        return;
    m_bBusy = true;
    m_pEngine->SelectAll(true);
    m_bBusy = false;
    UpdateButtons();
}

void FindReplaceToolDlg::OnDocumentChanged()
{
    if (!m_bBusy)
        UpdateButtons();
}

// Recomputes from scratch which controls are enabled: all are switched on first, then each
// condition switches some off. A control not mentioned below is therefore enabled after every
// call.
void FindReplaceToolDlg::UpdateButtons()
{
    for (QWidget* child : findChildren<QWidget*>())
        child->setEnabled(true);
    const bool hasText = !FindBoxText().IsEmpty();
    // A format, a style or a special flag is enough to search for, even with the Find box empty.
    const bool hasFormat =
        HasFormat(m_pFormats->findGlyph.get(), m_pFormats->findPara.get()) || m_pFindStyle || m_nSpecialFlags != 0;
    GetCheck(IDC_WHOLE_WORD)->setEnabled(hasText);
    GetCheck(IDC_MATCH_CASE)->setEnabled(hasText);
    const bool searchable = hasText || hasFormat;
    Story::CSelection* selection = m_pView ? m_pView->GetFindTextSelection() : nullptr;
    const bool currentStory = m_pView && m_pView->IsEditingText();
    const bool hasSelection = selection && selection->HasPosition() && !selection->IsEmpty();
    // In a story editor view, Select All is offered only for the current story; other views add no
    // such condition.
    bool selectAllNeeds = true;
    if (m_pView && m_pView->IsStoryEditorView())
        selectAllNeeds = GetRange(IDC_CURRENT_STORY)->isChecked();
    QRadioButton* inSelection = GetRange(IDC_CURRENT_SELECTION);
    inSelection->setEnabled(hasSelection);
    // Falls back when the selection is gone. This fires the toggled handler and enters
    // UpdateButtons again, but that run finds the selection button off and goes no deeper. It has
    // to precede the scope checks below, which read the radio buttons.
    if (!hasSelection && inSelection->isChecked())
        GetRange(IDC_CURRENT_STORY)->setChecked(true);
    // Without text being edited there is no current story to search, so only All Stories will do.
    const bool canSearch = currentStory || GetRange(IDC_ALL_STORIES)->isChecked();
    const bool selectionScope = inSelection->isChecked();
    // With Current Selection chosen, the single-step buttons and Select All go off and only
    // Replace All remains, since its condition below leaves out the scope test.
    const bool findable = searchable && canSearch && !selectionScope;
    GetButton(IDC_FIND_NEXT)->setEnabled(findable);
    GetButton(IDC_FIND_PREVIOUS)->setEnabled(findable);
    GetButton(IDC_REPLACE_ONE)->setEnabled(findable);
    GetButton(IDC_SELECT_ALL)->setEnabled(findable && selectAllNeeds);
    GetButton(IDC_REPLACE_ALL)->setEnabled(searchable && canSearch);
}

// Builds the line under a box: special flags (Find only), style, paragraph format, then character
// format. Without a document it is empty, because the formatter needs the document's units.
CString FindReplaceToolDlg::Describe(bool findBox) const
{
    DornelDoc* document = m_pView ? m_pView->GetFindDocument() : nullptr;
    if (!document)
        return CString();
    CString text;
    const Story::CStyle* style = findBox ? m_pFindStyle : m_pReplaceStyle;
    if (findBox) {
        if (m_nSpecialFlags & FindReplaceTool::HyperlinkOnly)
            text += LoadResString(kStrHyperlink);
        if (m_nSpecialFlags & FindReplaceTool::MissingFontsOnly)
            text += LoadResString(kStrMissingFonts);
    }
    if (style)
        text += CString(FormatChecked(LoadResString(kStrStyle), {style->GetName()}));
    StoryAttsFormatter formatter(document->GetDefaultUnits(), VCUnit::Points);
    const Story::CParaAttsDelta& para = findBox ? *m_pFormats->findPara : *m_pFormats->replacePara;
    const Story::CGlyphAttsDelta& glyph = findBox ? *m_pFormats->findGlyph : *m_pFormats->replaceGlyph;
    CString paraText, glyphText;
    if (!para.IsEmpty()) {
        // The formatter gets a full set of attributes beside the delta. For Find it is the
        // defaults with the delta applied; for Replace it stays at the plain defaults.
        Story::CParaAttsFlat flat(*Story::CParaAtts::GetDefault());
        if (findBox)
            flat.Apply(para);
        formatter.DescribeParaAtts(flat, para, paraText);
    }
    if (!glyph.IsEmpty()) {
        Story::CGlyphAttsFlat flat(*Story::CGlyphAtts::GetDefault());
        if (findBox)
            flat.Apply(glyph);
        formatter.DescribeGlyphAtts(flat, glyph, glyphText);
    }
    text += paraText;
    // The separator appears only when there is text on both sides of it.
    if (!paraText.IsEmpty() && !glyphText.IsEmpty())
        text += CString(u"; ");
    text += glyphText;
    return text;
}

// Nothing refreshes these labels on its own, so call this after changing a format, a style or the
// special flags. Until the first call they show the "(Format)" set in the constructor.
void FindReplaceToolDlg::UpdateDescriptions()
{
    m_pFindFormat->setText(Describe(true).ToQString());
    m_pReplaceFormat->setText(Describe(false).ToQString());
}

// Builds the menu for one box and remembers which in m_bMenuForFind. That flag outlives the popup:
// OnExtraCommand, EditFormat, ClearFormat, ChooseStyle and InsertCode all read it to find their
// target.
QMenu* FindReplaceToolDlg::BuildExtraMenu(bool findBox)
{
    m_bMenuForFind = findBox;
    // The previous menu is deleted only now, not when it closes, so it still exists while one of
    // its commands runs. Its submenus, actions and connections go with it.
    delete m_pExtraMenu;
    m_pExtraMenu = new QMenu(this);
    const auto add = [this](QMenu* menu, UINT id, const QString& text) {
        QAction* action = menu->addAction(text);
        action->setData(id);
        action->setObjectName(QString::number(id));
        connect(action, &QAction::triggered, this, [this, id] { OnExtraCommand(id); });
        return action;
    };
    QMenu* format = m_pExtraMenu->addMenu(QStringLiteral("&Format"));
    for (const FormatPage& page : kFormatPages)
        add(format, page.id, QString::fromUtf16(page.text));
    QMenu* styles = format->addMenu(QStringLiteral("&Style"));
    DornelDoc* document = m_pView ? m_pView->GetFindDocument() : nullptr;
    const Story::CStyleSheet* sheet = document ? document->GetTextRoot().GetStyleSheet() : nullptr;
    // The id carries the style's index: the third style gets 50002, and OnExtraCommand subtracts
    // 50000 to get 2. Styles past the first 1000 are left out, as their ids would fall outside the
    // range checked there.
    for (int i = 0; sheet && i < sheet->GetCount() && i < kMaxStyles; ++i)
        add(styles, kFirstStyle + UINT(i), sheet->GetStyle(i)->GetName().ToQString());
    if (findBox) {
        format->addSeparator();
        QAction* link = add(format, kCmdHyperlink, QStringLiteral("&Hyperlink"));
        link->setCheckable(true);
        // Setting the mark emits toggled, not triggered, so it does not run the command.
        link->setChecked(m_nSpecialFlags & FindReplaceTool::HyperlinkOnly);
        QAction* fonts = add(format, kCmdMissingFonts, QStringLiteral("&Missing Fonts"));
        fonts->setCheckable(true);
        fonts->setChecked(m_nSpecialFlags & FindReplaceTool::MissingFontsOnly);
    }
    add(format, kCmdClearFormat, QStringLiteral("Cl&ear Format"));
    QMenu* special = m_pExtraMenu->addMenu(QStringLiteral("Special &Character"));
    for (const Code& code : kSpecialCodes)
        add(special, code.id, QString::fromUtf16(CodeName(code.id)));
    add(special, kCmdOtherSymbol, QStringLiteral("Other..."));
    if (findBox) {
        QMenu* patterns = m_pExtraMenu->addMenu(QStringLiteral("&Regular Expression"));
        for (const Code& code : kPatternCodes)
            add(patterns, code.id, QString::fromUtf16(CodeName(code.id)));
    } else {
        QMenu* insert = m_pExtraMenu->addMenu(QStringLiteral("&Insert"));
        for (const Code& code : kInsertCodes)
            add(insert, code.id, QString::fromUtf16(CodeName(code.id)));
    }
    return m_pExtraMenu;
}

// Carries out a menu command by trying each kind in turn: codes, other symbol, special flags,
// format pages, clearing, styles. An id that fits none is ignored.
void FindReplaceToolDlg::OnExtraCommand(UINT id)
{
    QComboBox* box = m_bMenuForFind ? m_pFind : m_pReplace;
    if (const char16_t* code = FindCode(id, m_bMenuForFind)) {
        InsertCode(CString(code));
        bool pattern = false;
        for (const Code& c : kPatternCodes)
            pattern = pattern || c.id == id;
        // A pattern has its meaning only as a regular expression, so the option is switched on
        // with it. The common codes leave the option as it is.
        if (m_bMenuForFind && pattern)
            GetCheck(IDC_REGEXP)->setChecked(true);
        return;
    }
    if (id == kCmdOtherSymbol) {
        // Any character, chosen in the modal Insert Symbol dialog, as its
        // code.
        InsertSymbolDlg chooser(this);
        // A character of 0 counts as nothing chosen, and no code is inserted.
        if (chooser.DoModal() == IDOK && chooser.GetChosenSymbol().m_character) {
            CString code;
            code.Format(u"^U+%04X", unsigned(chooser.GetChosenSymbol().m_character));
            InsertCode(code);
        }
        box->setFocus();
        return;
    }
    if (id == kCmdHyperlink || id == kCmdMissingFonts) {
        // Flips just the one flag, so the two can be on together. The check mark follows when the
        // menu is next built.
        m_nSpecialFlags ^= id == kCmdHyperlink ? FindReplaceTool::HyperlinkOnly : FindReplaceTool::MissingFontsOnly;
        SetRestart();
        UpdateButtons();
        UpdateDescriptions();
        // These commands are only in the Find box's menu, so the focus goes there directly.
        m_pFind->setFocus();
        return;
    }
    for (const FormatPage& page : kFormatPages) {
        if (page.id == id) {
            EditFormat(page.page);
            box->setFocus();
            return;
        }
    }
    if (id == kCmdClearFormat) {
        ClearFormat();
        box->setFocus();
        return;
    }
    if (id >= kFirstStyle && id < kFirstStyle + kMaxStyles) {
        DornelDoc* document = m_pView ? m_pView->GetFindDocument() : nullptr;
        const Story::CStyleSheet* sheet = document ? document->GetTextRoot().GetStyleSheet() : nullptr;
        const int index = int(id - kFirstStyle);
        // The menu stored just an index, and the sheet is fetched again here, so the index is
        // checked against the present number of styles.
        if (sheet && index < sheet->GetCount())
            ChooseStyle(sheet->GetStyle(index));
    }
}

// Opens the text format dialog on a page, starting from the box's present formats. Cancel leaves
// them as they were.
void FindReplaceToolDlg::EditFormat(int startPage)
{
    DornelDoc* document = m_pView ? m_pView->GetFindDocument() : nullptr;
    if (!document)
        return;
    const bool find = m_bMenuForFind;
    Kernel::CPtr<Story::CGlyphAttsDelta>& glyph = find ? m_pFormats->findGlyph : m_pFormats->replaceGlyph;
    Kernel::CPtr<Story::CParaAttsDelta>& para = find ? m_pFormats->findPara : m_pFormats->replacePara;
    TextStyleOptionsManager dialog(document, startPage, TextStyleOptionsManager::LocalFormatting, true, this);
    dialog.SetGlyphAtts(*glyph);
    dialog.SetParaAtts(*para);
    if (dialog.DoModal() == IDOK) {
        // The dialog holds only what the user changed; the box keeps what it
        // had besides. The dialog's forced-attributes mark is no format the
        // text carries, so a search must not ask for it.
        Kernel::CPtr<Story::CGlyphAttsDelta> glyphs = Copy(glyph);
        // Either edit delta may be null; the box's own delta is then kept as it is.
        if (const Kernel::CPtr<const Story::CGlyphAttsDelta> edited = dialog.GetGlyphEditDelta())
            glyphs->Merge(*edited);
        glyphs->Remove(Story::CAttKey(Story::GlyphInt::Forced));
        Kernel::CPtr<Story::CParaAttsDelta> paras = Copy(para);
        if (const Kernel::CPtr<const Story::CParaAttsDelta> edited = dialog.GetParaEditDelta())
            paras->Merge(*edited);
        // The merged copies take the place of the old deltas, so an object whose pointer went to
        // the engine is not altered in place.
        glyph = glyphs;
        para = paras;
        SetRestart();
        UpdateDescriptions();
    }
    UpdateButtons();
}

// Resets the format and style of the box whose menu is in use and leaves the other box alone. For
// Find the hyperlink and missing-font flags go too, since they also narrow the search.
void FindReplaceToolDlg::ClearFormat()
{
    if (m_bMenuForFind) {
        m_pFormats->findGlyph = Kernel::CPtr<Story::CGlyphAttsDelta>(new Story::CGlyphAttsDelta);
        m_pFormats->findPara = Kernel::CPtr<Story::CParaAttsDelta>(new Story::CParaAttsDelta);
        m_pFindStyle = nullptr;
        m_nSpecialFlags = 0;
    } else {
        m_pFormats->replaceGlyph = Kernel::CPtr<Story::CGlyphAttsDelta>(new Story::CGlyphAttsDelta);
        m_pFormats->replacePara = Kernel::CPtr<Story::CParaAttsDelta>(new Story::CParaAttsDelta);
        m_pReplaceStyle = nullptr;
    }
    SetRestart();
    UpdateDescriptions();
    UpdateButtons();
}

// Makes a style part of a box's format, keeping the other attributes set there. The style must not
// be null.
void FindReplaceToolDlg::ChooseStyle(const Story::CStyle* style)
{
    const bool find = m_bMenuForFind;
    (find ? m_pFindStyle : m_pReplaceStyle) = style;
    Kernel::CPtr<Story::CGlyphAttsDelta>& glyph = find ? m_pFormats->findGlyph : m_pFormats->replaceGlyph;
    Kernel::CPtr<Story::CParaAttsDelta>& para = find ? m_pFormats->findPara : m_pFormats->replacePara;
    glyph = Copy(glyph);
    para = Copy(para);
    // The name goes into the delta of its kind and is removed from the other, so a box asks for
    // one style at a time. Picking a character style after a paragraph style replaces it, in step
    // with the single style pointer kept per box.
    if (style->IsPara()) {
        para->Set(Story::ParaString::StyleName, Story::CAttValue(style->GetName()));
        glyph->Remove(Story::GlyphString::CharStyleName);
    } else {
        glyph->Set(Story::GlyphString::CharStyleName, Story::CAttValue(style->GetName()));
        para->Remove(Story::ParaString::StyleName);
    }
    SetRestart();
    UpdateDescriptions();
    UpdateButtons();
}

// Inserts a code at the cursor of the box whose menu is in use; selected text is not replaced.
// With "ab" and the cursor at 1, "^t" gives "a^tb".
void FindReplaceToolDlg::InsertCode(const CString& code)
{
    QComboBox* box = m_bMenuForFind ? m_pFind : m_pReplace;
    QLineEdit* edit = box->lineEdit();
    const int at = edit->cursorPosition();
    QString text = edit->text();
    text.insert(at, code.ToQString());
    edit->setText(text);
    box->setFocus();
    // setText moved the cursor to the end, so it is put right behind the code: 1 + 2 = 3 in that
    // example. Several codes picked in a row thus line up in order.
    edit->setCursorPosition(at + code.GetLength());
    if (m_bMenuForFind) {
        SetRestart();
        UpdateButtons();
    }
}

// foundBefore chooses between "no more matches" and "no matches at all".
void FindReplaceToolDlg::ReportNoMatch(bool foundBefore)
{
    MessageBoxService::Show(foundBefore ? kStrNoMoreMatches : kStrNoMatches, MB_OK, this);
}

// Zero, one and many have separate strings; only the last has the number filled in, so 5
// replacements show the text with 5.
void FindReplaceToolDlg::ReportReplaced(int count)
{
    // Replacements made are news, not a warning.
    if (count == 0)
        MessageBoxService::Show(kStrNoMatches, MB_OK, this);
    else if (count == 1)
        MessageBoxService::Show(kStrReplacedOne, MB_OK | MB_ICONINFORMATION, this);
    else
        MessageBoxService::ShowText(kStrReplacedMany, CString(FormatChecked(LoadResString(kStrReplacedMany), {count})),
                                    MB_OK | MB_ICONINFORMATION, this);
}

void FindReplaceToolDlg::ShowMessage(UINT stringId, const CString& text)
{
    MessageBoxService::ShowText(stringId, text, MB_OK, this);
}

// Copies the dialog's state into a record that RestoreState can read back. hasPlacement covers the
// frame, visibility, formats, styles and flags there, hasValues the options, texts and range.
void FindReplaceToolDlg::SaveState(FindReplaceDialogState& state)
{
    state.hasPlacement = true;
    state.hasValues = true;
    const QRect frame = geometry();
    // QRect's right() and bottom() name the last pixel inside, while CRect's edges lie one past
    // it. A dialog at 100 and 300 wide has right() 399; saving 400 makes Width() 300 again.
    state.placement = CRect(frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1);
    // Takes the user's wish and not the momentary visibility, so a dialog hidden with its view is
    // saved as open.
    state.visible = m_bVisible;
    state.wholeWord = GetCheck(IDC_WHOLE_WORD)->isChecked();
    state.matchCase = GetCheck(IDC_MATCH_CASE)->isChecked();
    state.regularExpression = GetCheck(IDC_REGEXP)->isChecked();
    // Index and text are both saved, because the text may have been edited away from the entry
    // chosen.
    state.findSelection = m_pFind->currentIndex();
    state.findText = CString(m_pFind->currentText());
    state.replaceSelection = m_pReplace->currentIndex();
    state.replaceText = CString(m_pReplace->currentText());
    state.rangeButton = GetRange(IDC_CURRENT_SELECTION)->isChecked() ? IDC_CURRENT_SELECTION
                        : GetRange(IDC_ALL_STORIES)->isChecked()     ? IDC_ALL_STORIES
                                                                     : IDC_CURRENT_STORY;
    state.findStyle = m_pFindStyle;
    state.replaceStyle = m_pReplaceStyle;
    state.specialFindFlags = m_nSpecialFlags;
    // The record gets deltas of its own, independent of the dialog's.
    state.findGlyphFormat = Copy(m_pFormats->findGlyph);
    state.findParaFormat = Copy(m_pFormats->findPara);
    state.replaceGlyphFormat = Copy(m_pFormats->replaceGlyph);
    state.replaceParaFormat = Copy(m_pFormats->replacePara);
}

// Refills the dialog from a saved record. The lists come from the engine, not from the record, and
// must be filled first because the saved indices refer to them.
void FindReplaceToolDlg::RestoreState(const FindReplaceDialogState& state)
{
    const auto fill = [](QComboBox& box, const std::vector<CString>& history) {
        box.clear();
        for (const CString& entry : history)
            box.addItem(entry.ToQString());
    };
    fill(*m_pFind, m_pEngine->GetFindHistory());
    fill(*m_pReplace, m_pEngine->GetReplaceHistory());
    if (state.hasPlacement) {
        const CRect& r = state.placement;
        setGeometry(r.left, r.top, r.Width(), r.Height());
        // Showing the dialog runs UpdateButtons through showEvent before the formats and values
        // below are back, which is why it is called again at the end.
        setVisible(state.visible);
        m_bVisible = state.visible;
        // Copy turns a format missing from the record into an empty delta, so the members of
        // Formats stay non-null.
        m_pFormats->findGlyph = Copy(state.findGlyphFormat);
        m_pFormats->findPara = Copy(state.findParaFormat);
        m_pFormats->replaceGlyph = Copy(state.replaceGlyphFormat);
        m_pFormats->replacePara = Copy(state.replaceParaFormat);
        m_pFindStyle = state.findStyle;
        m_pReplaceStyle = state.replaceStyle;
        m_nSpecialFlags = state.specialFindFlags;
    }
    if (state.hasValues) {
        GetCheck(IDC_WHOLE_WORD)->setChecked(state.wholeWord);
        GetCheck(IDC_MATCH_CASE)->setChecked(state.matchCase);
        GetCheck(IDC_REGEXP)->setChecked(state.regularExpression);
        // The list may be shorter than when the index was saved; an index past its end becomes -1,
        // no entry. The text is set afterwards, since choosing an entry overwrites it.
        m_pFind->setCurrentIndex(state.findSelection < m_pFind->count() ? state.findSelection : -1);
        m_pFind->setEditText(state.findText.ToQString());
        m_pReplace->setCurrentIndex(state.replaceSelection < m_pReplace->count() ? state.replaceSelection : -1);
        m_pReplace->setEditText(state.replaceText.ToQString());
        // An id of 0, or one without a radio button, falls back to Current Story. A restored
        // Current Selection also falls back, in UpdateButtons, if nothing is selected.
        QRadioButton* range = state.rangeButton ? GetRange(UINT(state.rangeButton)) : nullptr;
        (range ? range : GetRange(IDC_CURRENT_STORY))->setChecked(true);
    } else {
        GetRange(IDC_CURRENT_STORY)->setChecked(true);
    }
    // The engine has not been given the restored settings, so the next search must send them.
    m_bRestart = true;
    UpdateButtons();
    UpdateDescriptions();
}

// The selection or view may have changed while the dialog was hidden.
void FindReplaceToolDlg::showEvent(QShowEvent* event)
{
    VCResourceDialog::showEvent(event);
    UpdateButtons();
}

void FindReplaceToolDlg::OnOK()
{
    // Return is Find Next, the default button; the dialog stays.
    OnFindNext();
}

// Closing only hides the dialog, so its texts and formats are there when it is next shown.
// Clearing m_bVisible keeps ShowWithView from bringing it back.
void FindReplaceToolDlg::OnCancel()
{
    m_bVisible = false;
    hide();
}

void FindReplaceToolDlg::closeEvent(QCloseEvent* event)
{
    // Refusing the event stops Qt's own closing, and the window's close button takes the same path
    // as Close, keeping m_bVisible right.
    event->ignore();
    OnCancel();
}
