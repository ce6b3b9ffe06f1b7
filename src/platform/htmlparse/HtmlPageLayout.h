#pragma once

#include <memory>

#include "platform/htmlparse/HtmlLayoutRequestGuard.h"
#include "platform/htmlparse/IHtmlLayout.h"

class QWebEnginePage;
class QWebEngineProfile;

// Lays pages out in Qt WebEngine, sandboxed: the page's scripts, plugins
// and file access are off, and every request it makes goes through a guard
// that answers only with what the page source gives. The boxes and styles
// are read once per page by a script of our own in an isolated world.
class HtmlPageLayout : public IHtmlLayout
{
public:
    HtmlPageLayout();
    ~HtmlPageLayout() override;

    HtmlBoxTable Layout(const QByteArray& numberedHtml, const QString& baseAddress, int width, int height,
                        IHtmlPageSource* source) override;
    int MajorVersion() const override;

    // Chromium cannot sandbox itself for the root user and ends the process
    // when started there, unless the user turned its sandbox off.
    static bool CanStartEngine();
    // Registers the scheme the layout's resources come by; before the
    // engine first starts (the program's start-up calls it).
    static void Prepare() { HtmlLayoutRequestGuard::RegisterScheme(); }
    // Larger pages are laid out without their last part (the engine takes
    // inline pages up to this size).
    static constexpr int kMaxInlineBytes = 2 * 1024 * 1024 - 4096;

private:
    void Start();

    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<HtmlLayoutRequestGuard> m_guard;
    std::unique_ptr<HtmlLayoutRequestGuard::Handler> m_handler;
    std::unique_ptr<QWebEnginePage> m_page;
};
