/*
 * Supplies the view tests with a tool that logs the calls it receives and a harness that owns a
 * document and a shown view. Tool calls end up as text lines in one process-wide log, which tests
 * clear and read back. Static fields hold the answers the tool gives, and Paint renders the view
 * into an image for checking pixels.
 */
#include "ViewTestSupport.h"

#include <QCursor>
#include <QPainter>

#include "document/DornelDoc.h"
#include "platform/gdi/render/CScreenRC.h"

// Gives the class the runtime information that RUNTIME_CLASS(RecordingTool) refers to; creation
// through it needs the default constructor.
IMPLEMENT_DYNCREATE(RecordingTool, Tool)

CString RecordingTool::s_status;
// These statics are shared by all instances and outlive a test, so a test that changes one has to
// put it back.
bool RecordingTool::s_cursor = false;
CRect RecordingTool::s_feedback;

std::vector<std::string>& ViewLog()
{
    // Created on first use and kept until the program ends; entries pile up until someone clears
    // them.
    static std::vector<std::string> log;
    return log;
}

namespace {

void Log(const std::string& entry)
{
    ViewLog().push_back(entry);
}

} // namespace

RecordingTool::RecordingTool() = default;

bool RecordingTool::GetStatusText(CString& text)
{
    Log("status");
    text = s_status;
    return true;
}

bool RecordingTool::GetCursor(QCursor& cursor)
{
    Log("cursor");
    // When no cursor is wanted, the caller's cursor stays untouched and the result is false.
    if (s_cursor)
        cursor = QCursor(Qt::CrossCursor);
    return s_cursor;
}

void RecordingTool::OnLButtonDown(UINT flags, const CPoint& point)
{
    // The base handler runs first, so anything it causes to be logged comes before this entry. The
    // same holds for the other handlers that call Tool.
    Tool::OnLButtonDown(flags, point);
    Log("LButtonDown " + std::to_string(flags));
}
void RecordingTool::OnLButtonUp(UINT, const CPoint&) { Log("LButtonUp"); }
void RecordingTool::OnLButtonDblClk(UINT flags, const CPoint& point)
{
    Tool::OnLButtonDblClk(flags, point);
    Log("LButtonDblClk");
}
void RecordingTool::OnMButtonDown(UINT, const CPoint&) { Log("MButtonDown"); }
void RecordingTool::OnMButtonUp(UINT, const CPoint&) { Log("MButtonUp"); }
void RecordingTool::OnRButtonDown(UINT flags, const CPoint& point)
{
    Tool::OnRButtonDown(flags, point);
    Log("RButtonDown");
}
void RecordingTool::OnRButtonUp(UINT, const CPoint&) { Log("RButtonUp"); }
void RecordingTool::OnMouseMove(UINT flags, const CPoint& point)
{
    Tool::OnMouseMove(flags, point);
    Log("MouseMove");
}
void RecordingTool::OnMouseWheel(UINT, int, int, float amount)
{
    // The cast cuts off the fraction: an amount of 1.9 is logged as 1.
    Log("MouseWheel " + std::to_string(int(amount)));
}
void RecordingTool::OnKeyDown(UINT key, UINT, UINT) { Log("KeyDown " + std::to_string(key)); }
void RecordingTool::OnKeyUp(UINT key, UINT, UINT) { Log("KeyUp " + std::to_string(key)); }
void RecordingTool::OnChar(UINT character, UINT, UINT) { Log("Char " + std::to_string(character)); }
void RecordingTool::OnSysChar(UINT character, UINT, UINT) { Log("SysChar " + std::to_string(character)); }
void RecordingTool::OnSysKeyDown(UINT key, UINT, UINT) { Log("SysKeyDown " + std::to_string(key)); }
void RecordingTool::OnSysKeyUp(UINT key, UINT, UINT) { Log("SysKeyUp " + std::to_string(key)); }
void RecordingTool::OnTimer(UINT_PTR id) { Log("Timer " + std::to_string(id)); }
void RecordingTool::Cancel() { Log("Cancel"); }
void RecordingTool::OnUpdate(CView*, LONG hint, CObject*) { Log("tool hint " + std::to_string(hint)); }
void RecordingTool::Activate() { Log("Activate"); }
void RecordingTool::Deactivate() { Log("Deactivate"); }
void RecordingTool::ShowFeedback() { Log("ShowFeedback"); }
void RecordingTool::HideFeedback() { Log("HideFeedback"); }
void RecordingTool::RefreshFeedback() { Log("RefreshFeedback"); }
void RecordingTool::BuildContextToolbar() { Log("BuildContextToolbar"); }

void RecordingTool::Draw(VorelGDI::CRenderContextStack& context)
{
    Log("Draw");
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&context);
    // Other contexts, or a screen context without a bitmap, still leave the "Draw" entry but get
    // no pixels.
    if (s_feedback.IsRectEmpty() || !screen || !screen->GetBitmap())
        return;
    // Feedback in client pixels, straight onto the bitmap.
    QPainter painter(&screen->GetBitmap()->GetImage());
    // QRect takes a width and a height here, not the right and bottom edges.
    painter.fillRect(QRect(s_feedback.left, s_feedback.top, s_feedback.Width(), s_feedback.Height()), Qt::red);
}

ViewFixture::ViewFixture(bool ready, bool initialUpdate)
{
    // The document is opened before the view exists, and the view gets its document before it is
    // shown and initialised.
    if (ready)
        m_site.GetDocument().OnDocumentOpened(CString(u"site.tsy"));
    m_pView = std::make_unique<DornelView>();
    m_pView->SetDocument(&m_site.GetDocument());
    m_pView->resize(320, 240);
    m_pView->show();
    if (initialUpdate)
        m_pView->OnInitialUpdate();
}

ViewFixture::~ViewFixture()
{
    // Destroys the view while the document it shows is still alive.
    m_pView.reset();
}

void ViewFixture::Activate()
{
    m_pView->OnActivateView(true, m_pView.get(), nullptr);
}

QImage ViewFixture::Paint(const QRegion& region)
{
    QImage image(m_pView->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // An empty region stands for the whole viewport, so painting nothing cannot be requested
    // through this method.
    m_pView->OnDraw(painter, region.isEmpty() ? QRegion(m_pView->viewport()->rect()) : region);
    return image;
}
