#pragma once

#include <QString>

// The document a headless Chromium builds from a written page, serialised
// after its scripts ran (chromium --dump-dom, with a profile of its own);
// empty when Chromium is missing or fails.
QString DumpDomWithChromium(const QString& pagePath);
