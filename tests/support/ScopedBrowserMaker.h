#pragma once

#include "platform/browser/WebBrowserMaker.h"

// While it lives, windows get their browsers from the given maker (by
// default the real engine's, as the program's start installs it); the maker
// before it comes back after.
class ScopedBrowserMaker
{
public:
    explicit ScopedBrowserMaker(WebBrowserMaker::Maker maker = &WebBrowserMaker::MakeReal)
    {
        WebBrowserMaker::Install(std::move(maker));
    }
    ~ScopedBrowserMaker() { WebBrowserMaker::Install(m_was); }
    ScopedBrowserMaker(const ScopedBrowserMaker&) = delete;
    ScopedBrowserMaker& operator=(const ScopedBrowserMaker&) = delete;

private:
    WebBrowserMaker::Maker m_was = WebBrowserMaker::GetInstalled();
};
