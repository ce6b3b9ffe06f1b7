#pragma once

#include <QStringList>

#include <memory>

#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"
#include "app/DornelApp.h"
#include "platform/browser/WebBrowserMaker.h"
#include "platform/common/VCRegistry.h"
#include "platform/ui/services/MessageBoxService.h"

// A start of the application with its registries, runtime and cache
// folders in a temporary folder, messages scripted.
class AppTestEnvironment
{
public:
    AppTestEnvironment();
    ~AppTestEnvironment();

    // A fresh application parsing these arguments.
    std::unique_ptr<DornelApp> MakeApp(const QStringList& arguments = {});
    // The program as main() starts it, or null when start-up failed; seams
    // the test holds stay its own.
    std::unique_ptr<DornelApp> StartProgram();
    VCRegistry& User();
    // The build's own installation registry in place of the empty one, so
    // that the shipped design and logo templates are found.
    void UseInstalledRegistry();

    TempDir m_dir;
    ScriptedMessageBoxes m_boxes;

private:
    // Points the registries and the application's object styles back at the
    // run's own files once the folders below are restored (members go in
    // reverse order): pointed there while they still named the test's
    // folder, the next change to a setting or a style would make that folder
    // again after it was removed.
    struct RunsRegistryFilesAtEnd
    {
        ~RunsRegistryFilesAtEnd();
    } m_registryFiles;
    // What the program keeps per user (the toolbar layout, caches, auto-save
    // backups of this and of "crashed" runs) stays in the test's folder.
    ScopedEnvironment m_cache{"XDG_CACHE_HOME", m_dir.File(QStringLiteral("cache")).toUtf8()};
    ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_dir.File(QStringLiteral("config")).toUtf8()};
    ScopedEnvironment m_data{"XDG_DATA_HOME", m_dir.File(QStringLiteral("data")).toUtf8()};
    ScopedEnvironment m_state{"XDG_STATE_HOME", m_dir.File(QStringLiteral("state")).toUtf8()};
    ScopedEnvironment m_temp{"TMPDIR", m_dir.File(QStringLiteral("tmp")).toUtf8()};
    // The main window's How To tab makes no browser, so that no test that
    // builds the window starts the browser engine; one that needs it
    // installs the real maker.
    WebBrowserMaker::Maker m_browserMakerWas = WebBrowserMaker::GetInstalled();
};

class CMDIChildWnd;
class CView;

// While it lives, what the main window's bars send goes to the given view
// (a test's own) as to the page view of the active site window.
class RoutedToView
{
public:
    RoutedToView(DornelApp& app, CView& view);
    ~RoutedToView();
    RoutedToView(const RoutedToView&) = delete;
    RoutedToView& operator=(const RoutedToView&) = delete;

private:
    CMDIChildWnd* m_pChild = nullptr;
    CView* m_pWas = nullptr;
};
