/*
 * Hosts the footnote and endnote pages over private copies of the note settings. Setup, reached
 * from the full constructor or from SetContext, fills the state and creates the pages; the default
 * constructor leaves the sets null, so SetContext has to come before Run and the getters of the
 * sets. The pages write into the copies and the mark text, which the caller can read through
 * GetNoteAtts and GetMark after Run returns. Goto and Close end through EndWith, which lets the
 * active page store its controls first.
 */
#include "dialogs/objects/FootnotesSheet.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "dialogs/objects/FootnotesPage.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/ui/CView.h"
#include "platform/ui/services/DialogText.h"

IMPLEMENT_DYNCREATE(FootnotesSheet, CObject)

namespace {

// The page the last sheet closed on, while the program runs.
VUIPropSheet::ActivePageMemory s_memory;

// Has to match the number of entries in the row built by PlaceButtons.
constexpr int kButtonCount = 5;

} // namespace

FootnotesSheet::FootnotesSheet() : VUIPropSheet(IDS_CAPTION) {}

FootnotesSheet::FootnotesSheet(QWidget* parent, DornelDoc* document, Story::CRoot* root,
                               Story::CGlyphNote* selectedNote, bool canInsert, bool canGoTo, int unitType,
                               double scale)
    : VUIPropSheet(IDS_CAPTION, parent)
{
    Setup(document, root, selectedNote, canInsert, canGoTo, unitType, scale);
}

FootnotesSheet::~FootnotesSheet()
{
    // The base class has to let go of the pages here, because the m_pages members are destroyed
    // before its own destructor runs.
    for (auto& page : m_pages)
        if (page)
            RemovePage(page.get());
}

void FootnotesSheet::Setup(DornelDoc* document, Story::CRoot* root, Story::CGlyphNote* selectedNote, bool canInsert,
                           bool canGoTo, int unitType, double scale)
{
    m_pDocument = document;
    m_pRoot = root;
    m_bCanInsert = canInsert;
    m_bCanGoTo = canGoTo;
    // A mark can be edited for a note about to be inserted or for the selected one.
    m_bCanCustomMark = canInsert || selectedNote;
    m_nUnitType = unitType;
    m_dScale = scale;
    m_strMark = selectedNote ? selectedNote->GetCustomMark() : CString();
    const Story::CStyleSheet* styles = root ? root->GetStyleSheet() : nullptr;
    for (int kind = 0; kind < 2; ++kind) {
        // Cloning leaves the style sheet's own settings unchanged while the pages edit. Without a
        // style sheet, each kind starts from newly made attributes.
        m_atts[kind] = Kernel::CPtr<Story::CNoteAtts>(styles ? styles->GetNoteAtts(kind).Clone()
                                                             : new Story::CNoteAtts(kind));
        m_pages[kind] = std::make_unique<FootnotesPage>(this, kind);
        AddPage(m_pages[kind].get());
    }
    HideButtons(false, true, false);
    // A selected note opens its own kind's page; otherwise the last one shown.
    if (selectedNote)
        s_memory.m_nActivePage = selectedNote->GetType() == 1 ? 1 : 0;
    RememberActivePage(&s_memory);
}

void FootnotesSheet::SetContext(CView* view, int defaultUnits, Story::CRoot* root, Story::CGlyphNote* selectedNote,
                                bool canInsert, bool editMode)
{
    auto* document = view ? dynamic_cast<DornelDoc*>(view->GetDocument()) : nullptr;
    // Without a page view (the story editor) the text's own document.
    if (auto* storyRoot = dynamic_cast<StoryRoot*>(root); !document && storyRoot)
        document = storyRoot->GetDocument();
    Setup(document, root, selectedNote, canInsert, editMode, defaultUnits, 1.0);
}

int FootnotesSheet::Run(CView* parent)
{
    // setParent without flags would drop the window type and embed the sheet in the view, so
    // Qt::Dialog is passed along.
    if (parent && parent->GetWidget())
        setParent(parent->GetWidget(), windowFlags() | Qt::Dialog);
    return int(DoModal());
}

// A kind other than 1 counts as 0, so the index stays within the two sets.
const Story::CNoteAtts& FootnotesSheet::GetNoteAtts(int kind) const
{
    return *m_atts[kind == 1 ? 1 : 0];
}

Story::CNoteAtts& FootnotesSheet::GetEditedNoteAtts(int kind)
{
    return *m_atts[kind == 1 ? 1 : 0];
}

int FootnotesSheet::GetLastActivePage() const
{
    const int active = GetActiveIndex();
    // When no page is active the index is negative, and the page noted by EndWith answers instead.
    return active < 0 ? m_nFinalPage : active;
}

CString FootnotesSheet::GetMark() const
{
    return m_strMark;
}

void FootnotesSheet::ResetSharedState()
{
    s_memory = VUIPropSheet::ActivePageMemory();
}

BOOL FootnotesSheet::OnInitDialog()
{
    if (!VUIPropSheet::OnInitDialog())
        return FALSE;
    QPushButton* ok = GetButton(IDOK);
    if (ok)
        ok->setText(DialogText(IDS_INSERT));
    m_pButtonRow = new QWidget(this);
    m_pButtonRow->setObjectName(QStringLiteral("buttonRow"));
    auto makeButton = [this](UINT textId, int id) {
        auto* button = new QPushButton(DialogText(textId), m_pButtonRow);
        button->setObjectName(QString::number(id));
        button->setAutoDefault(false);
        return button;
    };
    m_pGoTo = makeButton(IDS_GOTO, IDC_GOTO);
    m_pClose = makeButton(IDS_CLOSE, IDC_CLOSE);
    connect(m_pGoTo, &QPushButton::clicked, this, [this] { EndWith(IDC_GOTO); });
    connect(m_pClose, &QPushButton::clicked, this, [this] { EndWith(IDC_CLOSE); });
    for (int id : {int(IDOK), int(IDCANCEL), int(IDHELP)})
        if (QPushButton* button = GetButton(id)) {
            if (button->parentWidget() && button->parentWidget()->layout())
                button->parentWidget()->layout()->removeWidget(button);
            // Qt hides a widget when its parent changes, so the state is read first and restored
            // afterwards. isHidden is the right test, since isVisible is also false while the
            // window itself is not shown.
            const bool hidden = button->isHidden();
            button->setParent(m_pButtonRow);
            button->setVisible(!hidden);
        }
    // The row has no layout to give it a height, as PlaceButtons sets the geometry by hand.
    m_pButtonRow->setFixedHeight(ok ? ok->sizeHint().height() : 24);
    GetSheetLayout()->addWidget(m_pButtonRow);
    if (ok)
        ok->setEnabled(m_bCanInsert);
    m_pGoTo->setEnabled(m_bCanGoTo);
    PlaceButtons();
    return TRUE;
}

void FootnotesSheet::resizeEvent(QResizeEvent* event)
{
    VUIPropSheet::resizeEvent(event);
    PlaceButtons();
}

void FootnotesSheet::PlaceButtons()
{
    QPushButton* ok = GetButton(IDOK);
    auto* tabs = findChild<QStackedWidget*>();
    // A resize can arrive before OnInitDialog has created the row.
    if (!ok || !tabs || !m_pButtonRow)
        return;
    const int width = ok->sizeHint().width(), height = ok->sizeHint().height();
    // With pages 500 wide and buttons of 80, the gap is (500 - 5 * 80) / 5 = 20. The buttons then
    // start at 0, 100, 200, 300 and 400 from the pages' left edge, and one gap stays free at the
    // right.
    const int gap = (tabs->width() - kButtonCount * width) / kButtonCount;
    const int left = tabs->geometry().left() - m_pButtonRow->geometry().left();
    QPushButton* row[kButtonCount] = {ok, m_pGoTo, m_pClose, GetButton(IDCANCEL), GetButton(IDHELP)};
    for (int i = 0; i < kButtonCount; ++i)
        if (row[i])
            row[i]->setGeometry(left + i * (width + gap), 0, width, height);
}

void FootnotesSheet::EndWith(int result)
{
    // PressScripted comes here without a click, so a disabled button has to be checked for.
    QPushButton* button = result == IDC_GOTO ? m_pGoTo : m_pClose;
    if (button && !button->isEnabled())
        return;
    CPropertyPage* active = GetActivePage();
    // OnKillActive saves the page's controls; a refusal keeps the sheet open.
    if (active && !active->OnKillActive())
        return;
    // Noted before EndDialog for GetLastActivePage; a negative index becomes 0.
    m_nFinalPage = std::max(0, GetActiveIndex());
    OnSheetClosing(result);
    EndDialog(result);
}

void FootnotesSheet::PressScripted(int result)
{
    if (result == IDC_GOTO || result == IDC_CLOSE)
        EndWith(result);
    else
        VUIPropSheet::PressScripted(result);
}
