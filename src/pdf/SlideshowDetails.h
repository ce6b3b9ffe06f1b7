#pragma once

#include <QByteArray>

#include <memory>

class PublishPDFPageSettings;

// One slide's values on the clipboard ("SlideshowDetails"): the page, the
// transition, the time, the layers left out and the sound. A paste always
// makes a new slide of its own from them.
class SlideshowDetails
{
public:
    static constexpr const char16_t* kFormatName = u"SlideshowDetails";

    static QByteArray Write(const PublishPDFPageSettings& slide);
    // Null for bytes that are not a whole slide of ours.
    static std::unique_ptr<PublishPDFPageSettings> Read(const QByteArray& bytes);
};
