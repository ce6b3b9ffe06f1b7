#include <QApplication>
#include <QIcon>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QToolButton>
#include <QSocketNotifier>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QTabBar>
#include <QStatusBar>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <chrono>

#include "app/AppWebEditHost.h"
#include "app/HtmlCodeFileOptions.h"
#include "app/IdleReporter.h"
#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/Tool.h"
#include "app/view/DornelView.h"
#include "dialogs/export/VectorExportDialog.h"
#include "platform/mfc/DialogResults.h"
#include "import/DNFilterManager.h"
#include "import/olddocs/OldDocumentImport.h"
#include "import/PdfPageImport.h"
#include "import/ui/PdfImportOptionsDlg.h"
#include "model/ModelServices.h"
#include "platform/browser/CSmartObjectPreviewGenerator.h"
#include "platform/browser/WebBrowserMaker.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/inet/CInetSession.h"
#include "platform/inet/FTPAccountManager.h"
#include "platform/mfc/CObject.h"
#include "web/objects/HostedPreviews.h"
#include "document/gallery/GallerySchemeColours.h"
#include "gallery/objects/GalleryCapture.h"
#include "gallery/objects/PhotoGalleryVisitor.h"
#include "gallery/ui/CachingWebBrowser.h"
#include "web/navbars/NavBarPreviewQueue.h"
#include "web/export/publish/FlashSecurityManager.h"
#include "web/export/ui/FlashSecurityManagerDlg.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/navbars/ui/NavBarPreviewRenderer.h"
#include "platform/common/ResourceStrings.h"
#include "web/objects/IWebServiceObject.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/commandbars/CommandIcons.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "tools/text/AppTextCmdServices.h"
#include "ui/panels/DNDockPane.h"
#include "tools/text/StoryPublicationNavigator.h"
#include "app/view/FindReplaceDlgOwner.h"
#include "app/view/PageTextHitTest.h"
#include "ui/panels/TZDockTabManager.h"
#include "app/TextToolbarCombos.h"
#include "app/story/StoryFrame.h"
#include "web/sitecheck/ui/SiteCheckHost.h"
#include "web/sitemanager/ui/WebSiteManagerChecker.h"
#include "tables/CalendarEventManager.h"
#include "import/ui/WebImportHtmlClipboard.h"
#include "platform/htmlparse/HtmlPageLayout.h"

#include <csignal>

#include <unistd.h>

void TessaryRegisterAllClasses();

namespace {

DornelView* ActiveView(DornelApp& app)
{
    CMainFrame* frame = app.GetMainFrame();
    CMDIChildWnd* child = frame ? frame->MDIGetActive() : nullptr;
    return child ? dynamic_cast<DornelView*>(child->GetActiveView()) : nullptr;
}

// What the X server shows of the page view's client area, saved as PNG.
bool SaveViewGrab(CMainFrame& frame, DornelView& view, const QString& path)
{
    if (!frame.screen())
        return false;
    const QPoint at = view.viewport()->mapTo(&frame, QPoint(0, 0));
    return frame.screen()
        ->grabWindow(frame.winId(), at.x(), at.y(), view.viewport()->width(), view.viewport()->height())
        .save(path, "PNG");
}

void ReportMenuCommands(const QString& where, QMenu& menu, QTextStream& out)
{
    for (QAction* action : menu.actions()) {
        if (QMenu* sub = action->menu()) {
            ReportMenuCommands(where + QLatin1Char('/') + sub->title(), *sub, out);
            continue;
        }
        if (action->isSeparator())
            continue;
        const int painted = CommandIcons::PaintedPixels(action->icon().pixmap(QSize(16, 16)).toImage());
        out << where << '\t' << action->data().toString() << '\t' << action->text() << '\t' << action->toolTip()
            << '\t' << painted << '\n';
    }
}

// What the X server shows of a widget of the main window.
QImage GrabOf(CMainFrame& frame, const QWidget& widget)
{
    const QPoint at = widget.mapTo(&frame, QPoint(0, 0));
    return frame.screen()->grabWindow(frame.winId(), at.x(), at.y(), widget.width(), widget.height()).toImage();
}

// The context bar of each tool that TESSARY_REPORT_TOOLS names (class
// names, comma-separated), shown in turn for the page view as the view shows
// it when the tool becomes current: one line a button, "context:<tool>"
// (with "/caption" for a button that shows its caption only). The current
// tool's bar comes back afterwards.
void ReportToolBars(CMainFrame& frame, DornelView& view, QTextStream& out)
{
    QToolBar* bar = frame.GetCommandBars()->GetToolBar(CMainFrame::kContextBar);
    if (!bar)
        return;
    for (const QString& name : qEnvironmentVariable("TESSARY_REPORT_TOOLS").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QByteArray className = name.trimmed().toLatin1();
        Tool* tool = view.GetToolManager().GetTool(CRuntimeClass::FromName(className.constData()));
        if (!tool) {
            out << "context:" << name << "\t\t\t\t0\n";
            continue;
        }
        view.UpdateContextToolbar(tool, true);
        QCoreApplication::processEvents();
        frame.repaint();
        QCoreApplication::processEvents();
        for (QAction* action : bar->actions()) {
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            if (action->isSeparator() || !button || !button->isVisible())
                continue;
            const UINT id = action->property("commandId").toUInt() ? action->property("commandId").toUInt()
                                                                    : action->data().toUInt();
            const bool captionOnly = button->toolButtonStyle() == Qt::ToolButtonTextOnly;
            out << "context:" << name << (captionOnly ? "/caption" : "") << '\t' << id << '\t' << button->text()
                << '\t' << button->toolTip() << '\t' << CommandIcons::PaintedPixels(GrabOf(frame, *button)) << '\n';
        }
    }
    view.UpdateContextToolbar(view.GetCurrentTool(), true);
}

// With TESSARY_REPORT_COMMANDS naming a file, the window report also walks
// every toolbar and status-bar button, as the X server shows it, every menu
// item and the tools' context bars, one line each: where, command, text,
// tooltip, painted pixels of its icon.
void ReportCommands(CMainFrame& frame, DornelView* view, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    for (QAction* top : frame.menuBar()->actions())
        if (QMenu* menu = top->menu())
            ReportMenuCommands(QStringLiteral("menu:") + menu->title(), *menu, out);
    for (QToolBar* bar : frame.findChildren<QToolBar*>()) {
        if (bar->isHidden())
            continue;
        for (QAction* action : bar->actions()) {
            QWidget* button = bar->widgetForAction(action);
            if (action->isSeparator() || !button || !button->isVisible())
                continue;
            const QImage grabbed = GrabOf(frame, *button);
            const QString where = QStringLiteral("bar:") + bar->windowTitle();
            // A drop-down is a widget of its own whose face stands for the
            // item chosen last: it says its text, not one command.
            const QString text = action->text().isEmpty() && qobject_cast<QToolButton*>(button)
                                     ? qobject_cast<QToolButton*>(button)->text()
                                     : action->text();
            out << where << '\t' << action->data().toString() << '\t' << text << '\t' << button->toolTip() << '\t'
                << CommandIcons::PaintedPixels(grabbed) << '\n';
            if (auto* tool = qobject_cast<QToolButton*>(button); tool && tool->menu())
                ReportMenuCommands(where + QStringLiteral("/popup"), *tool->menu(), out);
        }
    }
    // The status bar's command buttons, as the X server shows them.
    if (QStatusBar* status = frame.statusBar(); status && status->isVisible())
        for (QToolButton* button : status->findChildren<QToolButton*>()) {
            QAction* action = button->defaultAction();
            if (!action || !button->isVisible())
                continue;
            const QImage grabbed = GrabOf(frame, *button);
            out << "status:" << '\t' << action->data().toString() << '\t' << action->text() << '\t'
                << button->toolTip() << '\t' << CommandIcons::PaintedPixels(grabbed) << '\n';
        }
    if (view)
        ReportToolBars(frame, *view, out);
}

// With TESSARY_REPORT_WINDOW set the program says what its main window
// shows once the window is on the screen, and quits: the display test's
// view of a real start.
void ReportWindowWhenShown(DornelApp& app)
{
    // The moment the page view has first painted, on the system's steady
    // clock, so that a launcher can tell it apart from the settling below.
    static qint64 firstPaintMs = -1;
    auto* paintWatch = new QTimer(qApp);
    paintWatch->setInterval(1);
    QObject::connect(paintWatch, &QTimer::timeout, qApp, [&app, paintWatch] {
        if (DornelView* view = ActiveView(app); view && view->HasPainted()) {
            firstPaintMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now().time_since_epoch())
                               .count();
            paintWatch->stop();
        }
    });
    paintWatch->start();
    auto* timer = new QTimer(qApp);
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, qApp, [&app, timer] {
        CMainFrame* frame = app.GetMainFrame();
        if (!frame || !frame->windowHandle() || !frame->windowHandle()->isExposed())
            return;
        // The page view first paints once it is shown; a grab waits for it,
        // and for the bars to settle: a tool's context bar fills after the
        // view's activation and may change the room the view has.
        DornelView* view = ActiveView(app);
        if (view && !view->HasPainted())
            return;
        static QSize lastSize;
        static int steadyTicks = 0;
        const QSize size = view ? view->viewport()->size() : QSize();
        steadyTicks = size == lastSize ? steadyTicks + 1 : 0;
        lastSize = size;
        if (steadyTicks < 4)
            return;
        timer->stop();
        const QString grabPath = qEnvironmentVariable("TESSARY_REPORT_GRAB");
        if (view && !grabPath.isEmpty())
            SaveViewGrab(*frame, *view, grabPath);
        if (const QString path = qEnvironmentVariable("TESSARY_REPORT_COMMANDS"); !path.isEmpty())
            ReportCommands(*frame, view, path);
        QStringList seams;
        for (const CString& seam : app.GetHeadlessSeams())
            seams << seam.ToQString();
        QTextStream(stdout) << "window: " << frame->windowTitle() << '\n'
                            << "headless seams: " << (seams.isEmpty() ? QStringLiteral("none") : seams.join(QStringLiteral(", ")))
                            << '\n'
                            << "menus: " << frame->menuBar()->actions().size() << '\n'
                            << "toolbars: " << frame->findChildren<QToolBar*>().size() << '\n'
                            << "statusbar: " << (frame->statusBar()->isVisible() ? 1 : 0) << '\n'
                            << "documents: " << frame->GetChildFrames().size() << '\n'
                            << "first paint: " << firstPaintMs << '\n'
                            << "view: " << (view ? view->viewport()->width() : 0) << "x"
                            << (view ? view->viewport()->height() : 0) << Qt::endl;
        QCoreApplication::quit();
    });
    timer->start();
}

// With TESSARY_GRAB_FOLDER set, each SIGUSR1 makes the program write what
// the X server shows of the active page view to grab-<n>.png there and say
// so on its output: the road test's eyes on a running program.
int g_grabPipe[2] = {-1, -1};

void OnGrabSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_grabPipe[1], &byte, 1);
}

void GrabViewOnSignal(DornelApp& app, const QString& folder)
{
    if (::pipe(g_grabPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_grabPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [&app, folder] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(g_grabPipe[0], &byte, 1);
        static int count = 0;
        const QString path = QDir(folder).filePath(QStringLiteral("grab-%1.png").arg(++count));
        DornelView* view = ActiveView(app);
        const bool saved = view && SaveViewGrab(*app.GetMainFrame(), *view, path);
        // Where the view and the toolbar buttons are on the screen, so that
        // a test can point at them; before the grab line, which ends a reply.
        QTextStream out(stdout);
        if (view) {
            const QPoint at = view->viewport()->mapToGlobal(QPoint(0, 0));
            out << "view: " << at.x() << ' ' << at.y() << ' ' << view->viewport()->width() << ' '
                << view->viewport()->height() << '\n';
            if (const Tool* tool = view->GetCurrentTool())
                out << "tool: " << tool->GetRuntimeClass()->m_lpszClassName << '\n';
        }
        // What the status bar tells the user now, on one line.
        if (CMainFrame* frame = app.GetMainFrame(); frame && frame->statusBar())
            out << "status: " << frame->statusBar()->currentMessage().replace(u'\n', u' ') << '\n';
        // The story editor's bars first: its window lies over the main one.
        QList<QMainWindow*> frames;
        if (StoryFrame* editor = StoryFrame::GetOpen(); editor && editor->isVisible())
            frames.append(editor);
        if (CMainFrame* frame = app.GetMainFrame())
            frames.append(frame);
        for (QMainWindow* frame : frames)
            for (QToolBar* bar : frame->findChildren<QToolBar*>())
                for (QAction* action : bar->actions())
                    if (QWidget* button = bar->widgetForAction(action); button && button->isVisible() &&
                                                                        !action->isSeparator()) {
                        const QPoint at = button->mapToGlobal(QPoint(0, 0));
                        // A drop-down's button carries its command in its name.
                        UINT id = action->data().toUInt();
                        static const QString dropDown = QStringLiteral("dropdown-");
                        if (id == 0 && button->objectName().startsWith(dropDown))
                            id = button->objectName().mid(dropDown.size()).toUInt();
                        // A box or an edit on a context bar carries its command as a property.
                        if (id == 0)
                            id = action->property("commandId").toUInt();
                        // Then whether it shows pressed: checked, held down, or
                        // drawn raised as under the pointer.
                        const auto* face = qobject_cast<const QToolButton*>(button);
                        const bool pressed = face && (face->isChecked() || face->isDown() || face->underMouse());
                        out << "button: " << id << ' ' << at.x() << ' ' << at.y() << ' ' << button->width() << ' '
                            << button->height() << ' ' << (action->isEnabled() ? 1 : 0) << ' ' << (pressed ? 1 : 0)
                            << '\n';
                        // A box's entries, so that a test reads what its list offers.
                        auto* box = qobject_cast<QComboBox*>(button);
                        if (!box)
                            box = button->findChild<QComboBox*>();
                        if (box && id != 0) {
                            out << "items: " << id;
                            for (int i = 0; i < box->count(); ++i)
                                out << '\t' << box->itemText(i).replace(u'\t', u' ').replace(u'\n', u' ');
                            out << '\n';
                        }
                    }
        // The studio tabs, as buttons of their panels' show commands.
        if (CMainFrame* frame = app.GetMainFrame(); frame && frame->GetDockTabManager())
            for (DNDockPane* pane : frame->GetDockTabManager()->GetAllPanes())
                if (const QRect tab = frame->GetDockTabManager()->GetTabScreenRect(pane); !tab.isEmpty())
                    out << "button: " << pane->GetCommandId() << ' ' << tab.x() << ' ' << tab.y() << ' '
                        << tab.width() << ' ' << tab.height() << " 1\n";
        // The toolbars themselves, docked or floating, as controls of the
        // bar's id owned by "QToolBar".
        if (CMainFrame* frame = app.GetMainFrame())
            for (QToolBar* bar : frame->findChildren<QToolBar*>()) {
                static const QString prefix = QStringLiteral("bar-");
                bool numbered = false;
                const QString name = bar->objectName();
                const UINT id = name.startsWith(prefix) ? name.mid(prefix.size()).toUInt(&numbered) : 0;
                if (!numbered || !bar->isVisible())
                    continue;
                const QPoint at = bar->mapToGlobal(QPoint(0, 0));
                out << "control: " << id << ' ' << at.x() << ' ' << at.y() << ' ' << bar->width() << ' '
                    << bar->height() << ' ' << 1 << " QToolBar" << (bar->isFloating() ? "-floating" : "") << '\n';
            }
        // The status bar's panes, as buttons of their commands.
        if (CMainFrame* frame = app.GetMainFrame(); frame && frame->statusBar())
            for (QToolButton* pane : frame->statusBar()->findChildren<QToolButton*>()) {
                static const QString prefix = QStringLiteral("pane-");
                bool numbered = false;
                const QString name = pane->objectName();
                const UINT id = name.startsWith(prefix) ? name.mid(prefix.size()).toUInt(&numbered) : 0;
                if (!numbered || !pane->isVisible())
                    continue;
                const QPoint at = pane->mapToGlobal(QPoint(0, 0));
                out << "button: " << id << ' ' << at.x() << ' ' << at.y() << ' ' << pane->width() << ' '
                    << pane->height() << ' ' << (pane->isEnabled() ? 1 : 0) << '\n';
            }
        // Controls of panels and open dialogs named by their control id, so
        // that a test can click them; dialogs come last, as they lie on top.
        QList<QWidget*> windows;
        if (CMainFrame* frame = app.GetMainFrame())
            windows.append(frame);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && !windows.contains(top) && !qobject_cast<QMenu*>(top))
                windows.append(top);
        for (QWidget* window : windows)
            for (QWidget* control : window->findChildren<QWidget*>()) {
                bool numbered = false;
                const UINT id = control->objectName().toUInt(&numbered);
                if (!numbered || !control->isVisible() || control->window() != window ||
                    control->visibleRegion().isEmpty())
                    continue;
                // Ids repeat between panels: each control names the class of
                // the panel or dialog it belongs to.
                const char* owner = "";
                for (QWidget* up = control->parentWidget(); up && !*owner; up = up->parentWidget())
                    if (const auto* object = dynamic_cast<const CObject*>(up))
                        owner = object->GetRuntimeClass()->m_lpszClassName;
                const QPoint at = control->mapToGlobal(QPoint(0, 0));
                out << "control: " << id << ' ' << at.x() << ' ' << at.y() << ' ' << control->width() << ' '
                    << control->height() << ' ' << (control->isEnabled() ? 1 : 0) << ' '
                    << (*owner ? owner : window->metaObject()->className()) << '\n';
            }
        // The items of an open flyout or menu, as buttons of their commands.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible())
                for (QAction* action : menu->actions())
                    if (action->isVisible() && !action->isSeparator()) {
                        const QRect place = menu->actionGeometry(action);
                        const QPoint at = menu->mapToGlobal(place.topLeft());
                        // Marked as a menu's: over a bar's button of the same command.
                        out << "button: " << action->data().toUInt() << ' ' << at.x() << ' ' << at.y() << ' '
                            << place.width() << ' ' << place.height() << ' ' << (action->isEnabled() ? 1 : 0)
                            << " menu\n";
                    }
        out << "grab: " << (saved ? path : QStringLiteral("none")) << Qt::endl;
    });
    struct sigaction action {};
    action.sa_handler = OnGrabSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGUSR1, &action, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    // The embedded browser shares its drawing contexts with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The HTML import's layout takes its resources by a scheme of its own,
    // known before the engine starts.
    HtmlPageLayout::Prepare();
    QApplication qtApp(argc, argv);
    // Before any window: a driver may ask as soon as it sees the answer.
    if (qEnvironmentVariableIsSet("TESSARY_GRAB_FOLDER"))
        IdleReporter::Install(&qtApp);
    QCoreApplication::setApplicationName(QStringLiteral("Tessary"));
    // Every window, dialog and document window shows the program's icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tessary.svg")));
    TessaryRegisterAllClasses();
    DNFilterManager filters;
    ModelServices::SetFilterManager(&filters);
    // The metafile filters' export options are asked in their dialog.
    DNFilterManager::SetSaveOptionsAsker(
        [](const VorelGDI::ImportFilter& filter, VorelGDI::tagExportInfo& info, int mode) {
            VectorExportDialog dialog(&filter, info, mode, QApplication::activeWindow());
            return dialog.DoModal() == IDOK;
        });

    // A PDF opens into a document through the program's importer.
    PdfPageImport pdfImport;
    IPdfPageImport::Set(&pdfImport);
    PdfPageImport::SetOptionsAsker(&PdfImportOptionsDlg::AskForOptions);
    // Older documents of the sibling program open through their import.
    OldDocumentImport oldDocuments;
    IOldDocumentImport::Install(&oldDocuments);

    int result = 0;
    {
        DornelApp app;
        app.InstallProgramServices();
        AppTextCmdServices textServices(app);
        TextToolbarCombos::InstallFinder();
        // The site checker's questions and font dialog, and its publish-dialog button.
        SiteCheckHost::Install();
        WebSiteManagerChecker::InstallPublishOpener();
        // The code editor's window for an attached file's site name.
        HtmlCodeFileOptions::Install();
        FindReplaceDlgOwner::SetNavigatorMaker([](DornelDoc* document, DornelView* view) {
            return std::unique_ptr<StoryNavigator>(std::make_unique<StoryPublicationNavigator>(document, view));
        });
        // Attach to Text finds where an object goes into the text under it.
        PageTextHitTest::Install([](DornelView& view, DrawObject& object) {
            return StoryPublicationNavigator(view.GetDornelDoc(), &view).FindTextPositionUnder(object);
        });
        // Warnings and file rows lead back to their source on the page view.
        AppWebEditHost webEdits([](DornelDoc* document, DornelView* view) -> std::unique_ptr<StoryNavigator> {
            auto navigator = std::make_unique<StoryPublicationNavigator>(document, view);
            navigator->SetZoomToText(false);
            return navigator;
        });
        // Pasted HTML is imported onto the spread in view.
        WebImportHtmlClipboard htmlPaste(
            [&app](DornelDoc*) -> Spread* {
                CMainFrame* frame = app.GetMainFrame();
                DornelView* view = frame ? frame->GetActiveDornelView() : nullptr;
                return view ? view->GetCurrentSpread() : nullptr;
            },
            [&app]() -> QWidget* { return app.GetMainFrame(); });
        // The How To tab's browser, made when the tab is first seen.
        WebBrowserMaker::Install(&WebBrowserMaker::MakeReal);
        // Hosted objects' previews are pages rendered in the embedded browser,
        // made only while the active view's tool is idle.
        HostedPreviews::InstallRenderer([](const QString& address, int width, int height, bool twoPass,
                                           bool& timedOut) {
            CSmartObjectPreviewGenerator generator(address, width, height, twoPass);
            timedOut = generator.IsTimedOut();
            return generator.GetPreviewResource();
        });
        // JavaScript galleries show the pictures their hidden browser takes.
        GalleryCapture::InstallMaker([] { return std::make_unique<CachingWebBrowser>(); });
        // Slide-show galleries follow the site's scheme colours.
        GallerySchemeColours::Install(&PhotoGallerySchemeColourVisitor::ApplyTo);
        // Script bars on the page show pictures their hidden browser takes.
        NavBarPreviewRenderer navBarPreviews(DornelApp::PreviewFolderRoot() + QLatin1Char('/')
                                             + LoadResStringWithPlaceholders(7123).ToQString());
        NavBarPreviewQueue::InstallRenderer(&navBarPreviews);
        FlashSecurityManager::InstallAsker([](QWidget* parent) {
            FlashSecurityManagerDlg dialog(FlashSecurityManager::GetSetting(), parent);
            dialog.DoModal();
            return dialog.GetChoice();
        });
        FlashSecurityManager::InstallNotifier(
            [](QWidget* parent) { MessageBoxService::Show(7122, MB_OK | MB_ICONWARNING, parent); });
        // Before the start: a driver may look while the startup wizard or a
        // question of the start is open, and a signal with no handler ends
        // the program.
        if (const QString folder = qEnvironmentVariable("TESSARY_GRAB_FOLDER"); !folder.isEmpty())
            GrabViewOnSignal(app, folder);
        if (!app.InitInstance()) {
            // A second start that handed its file over ends here too.
            result = app.ExitInstance();
        } else {
            IWebServiceObject::SetTemplateAuthoring(app.IsWizardMode() || app.IsTemplateMode());
            // Uploads take their time-outs, trusted certificates and known
            // server keys from the user's settings.
            CInetSession::SetSettings(FTPAccountManager::Instance()->LoadConnectionSettings());
            if (qEnvironmentVariableIsSet("TESSARY_REPORT_WINDOW"))
                ReportWindowWhenShown(app);
            result = app.Run();
        }
        // Events still unsaved are written while the registry is there.
        SaveCalendarEvents();
        filters.SaveFilterLists();
    }
    TextToolbarCombos::RemoveFinder();
    HostedPreviews::InstallRenderer({});
    GalleryCapture::InstallMaker({});
    GallerySchemeColours::Install({});
    WebBrowserMaker::Install({});
    FlashSecurityManager::InstallNotifier({});
    FlashSecurityManager::InstallAsker({});
    HtmlCodeFileOptions::Uninstall();
    ModelServices::SetFilterManager(nullptr);
    DNFilterManager::SetSaveOptionsAsker({});
    PdfPageImport::SetOptionsAsker({});
    IPdfPageImport::Set(nullptr);
    IOldDocumentImport::Install(nullptr);
    return result;
}
