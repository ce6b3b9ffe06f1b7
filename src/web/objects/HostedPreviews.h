#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

#include "platform/kernel/CPtr.h"

namespace VorelGDI {
class BitmapResource;
}

// The pictures hosted objects show of their pages. The browser layer that
// renders a page sits above the objects: the program installs it at start;
// without it no preview is made and the objects draw their placeholders.
namespace HostedPreviews {

// Renders the page at the size in pixels (two passes for a page with
// transparency); null when it gave no picture, with timedOut set when the
// page never finished.
using Renderer = std::function<Kernel::CPtr<VorelGDI::BitmapResource>(const QString& address, int width, int height,
                                                                       bool twoPass, bool& timedOut)>;

void InstallRenderer(Renderer renderer);
bool HasRenderer();

// The application setting "Hosted Object Previews" (on by default).
bool AreEnabled();
// The installed renderer's picture. A page that never finished turns
// further previews off and says so.
Kernel::CPtr<VorelGDI::BitmapResource> Render(const QString& address, int width, int height, bool twoPass);
// The same for a page the object writes itself: it lives in a folder of
// its own while it renders; the query, when given, goes on its address.
Kernel::CPtr<VorelGDI::BitmapResource> RenderPage(const QByteArray& page, int width, int height, bool twoPass,
                                                  const QString& query = QString());

} // namespace HostedPreviews
