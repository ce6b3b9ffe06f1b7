#include "web/objects/RefreshBusyState.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT kRefreshingObjects = 5514;

class KeptStatusText : public IRefreshStatusText
{
public:
    CString GetStatusText() const override { return m_strText; }
    void SetStatusText(const CString& text) override { m_strText = text; }

private:
    CString m_strText;
};

KeptStatusText g_keptText;
IRefreshStatusText* g_sink = nullptr;
// All refreshes run on the user-interface thread.
int g_nesting = 0;
CString g_savedText;

} // namespace

namespace {

// A worker refreshing the objects of a document of its own (a navigation
// bar's preview page) shows nothing: the text and the cursor belong to the
// windows, which live on the user-interface thread.
bool OnTheUserInterfaceThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

} // namespace

RefreshBusyState::RefreshBusyState() : m_bShown(OnTheUserInterfaceThread())
{
    if (m_bShown && g_nesting++ == 0) {
        g_savedText = GetStatusTextSink().GetStatusText();
        GetStatusTextSink().SetStatusText(LoadResString(kRefreshingObjects));
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

RefreshBusyState::~RefreshBusyState()
{
    if (m_bShown && --g_nesting == 0) {
        GetStatusTextSink().SetStatusText(g_savedText);
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
    }
}

int RefreshBusyState::GetNesting()
{
    return g_nesting;
}

void RefreshBusyState::SetStatusTextSink(IRefreshStatusText* sink)
{
    g_sink = sink;
}

IRefreshStatusText& RefreshBusyState::GetStatusTextSink()
{
    return g_sink ? *g_sink : g_keptText;
}
