/*
 * Keeps a text box in step with the text on the page and can insert its contents as a new text
 * object. Page to box runs through OnHint for selection changes and through two story events for
 * the caret, all ending in SetBoxText. Box to page runs through ApplyText on each change by the
 * user, or AddNewText on a button click. m_strText holds the box's text with CR LF breaks, and
 * m_bSettingText keeps text set by the program from being written back to the page.
 */
#include "ui/panels/CLogoTextBar.h"

#include <QApplication>
#include <QEvent>
#include <QPlainTextEdit>

#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "commands/text/ObjectTextCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/IDornelView.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/TextObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/events/CChangeStoryEvent.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/events/CShowCaretEvent.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/CView.h"
#include "platform/ui/FlexiDlgButton.h"

IMPLEMENT_DYNCREATE(CLogoTextBar, DNDockDialogBase)

namespace {

enum : int
{
    kHintSelection = 3,
    kHintObjects = 7,
};
constexpr int kAddImage = 60;
constexpr UINT kAddTooltip = 1815;
constexpr int kButtonSide = 20;

// The box shows line breaks as CR LF, as the panel text keeps them.
CString WithCarriageReturns(const CString& text)
{
    QString shown = text.ToQString();
    // Existing CR LF pairs are reduced to LF first; otherwise their LF would be expanded again and
    // "a\r\nb" would end up with two carriage returns.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return CString(shown);
}

CString WithoutCarriageReturns(const CString& text)
{
    QString plain = text.ToQString();
    plain.remove(QLatin1Char('\r'));
    return CString(plain);
}

} // namespace

CLogoTextBar::CLogoTextBar() : DNDockDialogBase(IDD)
{
    setObjectName(QStringLiteral("CLogoTextBar"));
    RefreshColours();
}

CLogoTextBar::~CLogoTextBar()
{
    // The router's handlers capture this object, so they must be removed before it goes away.
    StopListening();
}

BOOL CLogoTextBar::OnInitDialog()
{
    DNDockDialogBase::OnInitDialog();
    m_pEdit = new QPlainTextEdit(this);
    m_pEdit->setObjectName(QString::number(IDC_TEXT));
    m_pEdit->installEventFilter(this);
    // textChanged also fires when SetBoxText fills the box; the flag limits ApplyText to changes
    // made by the user.
    connect(m_pEdit, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_bSettingText)
            ApplyText();
    });
    m_pAdd = new VorelUiGdi::FlexiDlgButton(VorelUiGdi::FlexiDlgButton::StylePlain, this);
    m_pAdd->Create(this, QRect(), IDC_ADD_TEXT);
    m_pAdd->SetVCImage(GetButtonStrip(), kAddImage);
    m_pAdd->SetTooltips(kAddTooltip);
    connect(m_pAdd, &QAbstractButton::clicked, this, &CLogoTextBar::AddNewText);
    m_pAdd->setEnabled(false);
    ListenToText();
    return TRUE;
}

void CLogoTextBar::RefreshColours()
{
    DNDockDialogBase::RefreshColours();
}

IDornelView* CLogoTextBar::PanelView()
{
    // The logo view takes precedence if there is one. The result is null if the view does not
    // implement IDornelView, and callers check for that.
    CView* view = GetLogoView() ? GetLogoView() : GetView();
    return dynamic_cast<IDornelView*>(view);
}

DornelDoc* CLogoTextBar::PanelDocument()
{
    return GetDocument();
}

// Registers for both story events on the document's router. The IsListening checks make repeated
// calls harmless, and without a document, root or router nothing is registered.
void CLogoTextBar::ListenToText()
{
    DornelDoc* document = PanelDocument();
    Story::CRoot* root = document ? document->GetStoryRoot() : nullptr;
    Story::CEventRouter* router = root ? root->GetEventRouter() : nullptr;
    if (!router)
        return;
    if (!router->IsListening(this, Story::EventType::ChangeStory))
        router->AddListener<const Story::CChangeStoryEvent>(
            Story::EventType::ChangeStory, this,
            [this](const Story::CChangeStoryEvent* event) { OnChangeStory(event); });
    if (!router->IsListening(this, Story::EventType::ShowCaret))
        router->AddListener<const Story::CShowCaretEvent>(
            Story::EventType::ShowCaret, this, [this](const Story::CShowCaretEvent* event) { OnShowCaret(event); });
    // Remembered so that StopListening goes to the router used here, even if the panel's current
    // document is another by then.
    m_pListened = document;
}

void CLogoTextBar::StopListening()
{
    Story::CRoot* root = m_pListened ? m_pListened->GetStoryRoot() : nullptr;
    if (Story::CEventRouter* router = root ? root->GetEventRouter() : nullptr)
        router->RemoveListeners(this);
    m_pListened = nullptr;
}

void CLogoTextBar::resizeEvent(QResizeEvent* event)
{
    DNDockDialogBase::resizeEvent(event);
    // A resize can come before OnInitDialog has created the controls.
    if (!m_pEdit || !m_pAdd)
        return;
    m_pEdit->setGeometry(0, 0, std::max(0, width() - kButtonSide), height());
    m_pAdd->setGeometry(width() - kButtonSide, 0, kButtonSide, kButtonSide);
}

bool CLogoTextBar::eventFilter(QObject* watched, QEvent* event)
{
    // While the box has the keys, the page's text highlight is not shown.
    if (watched == m_pEdit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Losing focus shows the highlight again and gaining it hides it, so one call serves both
        // events.
        if (IDornelView* view = PanelView())
            if (Story::CSelection* selection = view->GetTextSelection())
                selection->Show(event->type() == QEvent::FocusOut);
    }
    // Focus events are passed on as well, so the box still handles them itself.
    return DNDockDialogBase::eventFilter(watched, event);
}

void CLogoTextBar::SetBoxText(const CString& text)
{
    // Stored even before the box exists, since UpdateButton and OnHint work from this member.
    m_strText = text;
    if (!m_pEdit)
        return;
    QString shown = text.ToQString();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // toPlainText separates lines with LF, so the comparison uses the LF form. Skipping equal text
    // matters because setPlainText resets the cursor and the undo history.
    if (m_pEdit->toPlainText() == shown)
        return;
    m_bSettingText = true;
    m_pEdit->setPlainText(shown);
    m_bSettingText = false;
}

void CLogoTextBar::ShowStoryText(Story::CStory* story)
{
    if (story)
        SetBoxText(WithCarriageReturns(story->GetText()));
}

void CLogoTextBar::OnShowCaret(const Story::CShowCaretEvent* event)
{
    // Recorded before the early return, because OnChangeStory relies on it as well. While the box
    // has focus the user's typing takes precedence over the page.
    m_bCaretHidden = !event->IsShow();
    if (m_bCaretHidden || (m_pEdit && m_pEdit->hasFocus()))
        return;
    if (const Story::CLayPos* pos = event->GetPos(); pos && pos->GetLayout())
        ShowStoryText(pos->GetLogPos().GetStory());
}

void CLogoTextBar::OnChangeStory(const Story::CChangeStoryEvent* event)
{
    // Same conditions as for the caret: with it hidden, or with the user typing in the box, a
    // story change does not replace the box's text.
    if (m_bCaretHidden || (m_pEdit && m_pEdit->hasFocus()))
        return;
    if (Story::CSelection* selection = event->GetSelection())
        if (Story::CStory* story = selection->GetStory())
            ShowStoryText(story);
}

void CLogoTextBar::OnHint(int hint, CObject* object)
{
    if (hint != kHintSelection && hint != kHintObjects)
        return;
    Selection* selection = dynamic_cast<Selection*>(object);
    // A hint that carries no Selection leaves the text alone and only updates the button. With a
    // selection, anything but a single object that has a parent empties the box.
    if (selection) {
        DrawObject* single = selection->GetSingleObject();
        const CString text = single && single->GetParent() ? WithCarriageReturns(single->GetText()) : CString();
        if (text != m_strText)
            SetBoxText(text);
    }
    UpdateButton(selection);
}

void CLogoTextBar::UpdateButton(Selection* selection)
{
    if (!m_pAdd)
        return;
    DrawObject* single = selection ? selection->GetSingleObject() : nullptr;
    // Adding makes sense only with some text and when the single selected object is not already a
    // text object, whose text the box edits directly.
    m_pAdd->setEnabled(!dynamic_cast<TextObject*>(single) && !m_strText.IsEmpty());
}

void CLogoTextBar::ApplyText()
{
    if (!m_pEdit)
        return;
    // Updated before UpdateButton, which tests it for emptiness. If no text object is selected the
    // text simply waits here for AddNewText.
    m_strText = WithCarriageReturns(CString(m_pEdit->toPlainText()));
    IDornelView* view = PanelView();
    Selection* selection = view ? view->GetSelection() : nullptr;
    UpdateButton(selection);
    if (!selection || !dynamic_cast<TextObject*>(selection->GetSingleObject()))
        return;
    view->BeginToolViewUpdate();
    // The command gets LF breaks only, with the carriage returns of the panel's copy removed.
    Kernel::CPtr<ObjectTextCmd> command(new ObjectTextCmd(WithoutCarriageReturns(m_strText)));
    command->Execute(selection, true);
    view->EndToolViewUpdate();
}

void CLogoTextBar::AddNewText()
{
    if (m_pEdit)
        m_strText = WithCarriageReturns(CString(m_pEdit->toPlainText()));
    DornelDoc* document = PanelDocument();
    IDornelView* view = PanelView();
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    // All the checks, including the one for the layer, come before the object is created, so an
    // early return leaves nothing to clean up.
    if (m_strText.IsEmpty() || !document || !spread)
        return;
    Layer* layer = view->GetPrimaryLayer(spread);
    if (!layer)
        return;
    CRect pages = spread->GetPagesRect();
    // Normalised so that the height is not negative. The new text is sized to a fifth of it: pages
    // 1000 high give a side of 200.
    pages.NormalizeRect();
    const int side = pages.Height() / 5;

    auto* text = new ArtTextObject;
    text->FitToRect(CRect(0, 0, side, side), false);
    text->CreateStory(document->GetStoryRoot());
    text->ApplyDefaultAttributes(document->GetAttributesMgr(), CRect());
    text->SetComposeTarget(document->GetDocMode() == 1 ? Story::ComposeTarget::Screen
                                                        : Story::ComposeTarget::Print);
    text->SetText(m_strText);
    text->SetTextSize(side);
    // Centred on the page from the centre of its box as it stands.
    CRect box(text->GetBBox(true));
    text->GetWorldTransform().ApplyTo(box);
    box.NormalizeRect();
    // The shift runs from the centre of the box to the centre of the pages. If the box spans 0 to
    // 200 and the pages 0 to 1000, that is 500 - 100 = 400 in that direction.
    const CPoint from((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    const CPoint to((pages.left + pages.right) / 2, (pages.top + pages.bottom) / 2);
    text->ApplyTransform(V2DLtTranslate(to.x - from.x, to.y - from.y), 0);

    CmdTransaction transaction(document, CString());
    // The object is complete and in position before it enters the document, so the insertion is
    // the only command needed. Selecting it comes afterwards, once it is on its layer.
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(text, layer, false)));
    view->SelectObject(text, true);
    // Moves the keyboard from the panel to the page, provided the view is a widget.
    if (auto* widget = dynamic_cast<QWidget*>(view))
        widget->setFocus();
}
