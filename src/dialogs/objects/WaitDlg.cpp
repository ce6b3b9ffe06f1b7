/*
 * Shows a progress window with a Cancel button while its caller works, and disables the main
 * window meanwhile. The caller alternates its own steps with SetProgress, SetText and Pump; clicks
 * are handled while Pump processes events, and IsCancelled then tells the result. The widgets are
 * held by QPointer, since the window deletes itself on closing and can be gone before this object.
 */
#include "dialogs/objects/WaitDlg.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"

namespace {

// Takes the program's quit while events are pumped, so that the long
// operation can stop first; the quit is sent again afterwards.
class QuitWatch : public QObject
{
public:
    QuitWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~QuitWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter on the application object sees other objects' events too, so both receiver and
        // type are tested. Returning true stops the quit here.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
            seen = true;
            return true;
        }
        return false;
    }
};

QWidget* MainWindow()
{
    if (CWinApp* app = CWinApp::Get())
        if (auto* main = qobject_cast<QWidget*>(app->GetMainWnd()))
            return main;
    return nullptr;
}

} // namespace

WaitDlg::WaitDlg(const CString* caption, const CString* text) : m_pMainWindow(MainWindow())
{
    EnableMainWindow(false);
    auto* window = new QDialog(m_pMainWindow);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Please Wait"));
    auto* layout = new QVBoxLayout(window);
    m_pText = new QLabel(QStringLiteral("Please wait"), window);
    m_pText->setObjectName(QString::number(IDC_TEXT));
    m_pBar = new QProgressBar(window);
    m_pBar->setObjectName(QString::number(IDC_BAR));
    m_pBar->setRange(0, 100);
    m_pBar->setValue(0);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), window);
    cancel->setObjectName(QString::number(IDCANCEL));
    layout->addWidget(m_pText);
    layout->addWidget(m_pBar);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    // The window is the connection's context, so both handlers, which capture this, vanish with
    // it.
    QObject::connect(cancel, &QPushButton::clicked, window, [this] { Cancel(); });
    // Escape and the close button cancel too.
    QObject::connect(window, &QDialog::rejected, window, [this] { Cancel(); });
    m_pWindow = window;
    if (caption)
        window->setWindowTitle(caption->ToQString());
    if (text)
        SetText(*text);
    window->show();
}

WaitDlg::~WaitDlg()
{
    EnableMainWindow(true);
    delete m_pWindow.data();
}

void WaitDlg::EnableMainWindow(bool enable)
{
    if (m_pMainWindow)
        m_pMainWindow->setEnabled(enable);
}

void WaitDlg::SetText(const CString& text)
{
    if (m_pText)
        m_pText->setText(text.ToQString());
}

void WaitDlg::SetProgress(int percent)
{
    // QProgressBar ignores a value outside its range: without the clamp, 130 would leave the bar
    // where it was instead of showing 100.
    if (m_pBar)
        m_pBar->setValue(std::clamp(percent, 0, 100));
}

void WaitDlg::Cancel()
{
    // Closing the dialog emits rejected, which calls Cancel again; the flag, set before the close,
    // ends that second call.
    if (m_bCancelled)
        return;
    m_bCancelled = true;
    EnableMainWindow(true);
    if (m_pWindow)
        m_pWindow->close();
}

bool WaitDlg::Pump()
{
    {
        // The block removes the filter before the idle work runs. A seen quit is queued, not sent:
        // delivered at once, it would be swallowed again by this filter.
        QuitWatch watch;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (watch.seen) {
            QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
            return false;
        }
    }
    // OnIdle is called with 0, 1, 2 and so on until it returns zero; if it asks for more at 0 and
    // 1 but not at 2, it runs three times.
    if (CWinApp* app = CWinApp::Get())
        for (long count = 0; app->OnIdle(count); ++count) {
        }
    return true;
}
