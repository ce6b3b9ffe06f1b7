// Seeds of PDF publishing's stored forms: the document's slide show, the
// profile files and a slide on the clipboard.

#include <QByteArray>

#include "SeedFamilies.h"
#include "SeedWriting.h"
#include "document/print/PDFPageSettings.h"
#include "document/print/PublishPDFPageSettings.h"
#include "pdf/PublishPDFSettings.h"
#include "pdf/SlideshowDetails.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"

// Stores the same three-page slide show, with pages 1 and 2 changed and page 0 left as Reset()
// made it, in several forms, so a change to these values reaches the archive, XML and slide seeds
// together.
void PdfPublishingSeeds()
{
    PDFPageSettings show;
    show.Reset(3);
    show.SetMediaPath(CString(u"/music/thème.ogg"));
    show.GetAt(1)->m_nTransition = 11;
    show.GetAt(1)->m_fDuration = 2.5f;
    show.GetAt(1)->m_ExcludedLayers = {0, 2};
    show.GetAt(2)->m_strMediaPath = u"/sounds/b.wav";
    CMemFile file;
    {
        // The archive is closed and destroyed in its own block before Detach() takes the bytes, so
        // nothing is still buffered in it.
        CArchive ar(&file, CArchive::store);
        show.Serialize(ar);
        ar.Close();
    }
    const QByteArray archive = file.Detach();
    Seed("pdf_page_settings", "slides", archive, 0);
    // Uses selector 0 like the whole archive, so the loss of the last three bytes is the
    // difference between the two inputs.
    RefusedSeed("pdf_page_settings", "slides-cut", archive.left(archive.size() - 3), 0);
    VCClassPropertySession session(nullptr, false, false);
    show.GetProperties(session.GetRoot());
    Seed("pdf_page_settings", "slides.xml", VCPropertyXml::Write(*session.GetRoot()), 1);

    PublishPDFSettings settings(CString(u"PDF Slideshow Settings"));
    settings.m_nCompatibility = PublishPDFSettings::Pdf15;
    settings.m_bLoop = true;
    settings.m_fDefaultSlideTime = 7.5f;
    settings.m_nDefaultTransition = 9;
    Seed("pdf_profile", "changed.PDF_Profile", settings.WriteProfile());
    Seed("pdf_profile", "default.PDF_Profile", PublishPDFSettings().WriteProfile());

    // Page 1 is the one with a transition, a duration and excluded layers; the "plain" seed below
    // is a freshly constructed page for contrast.
    const QByteArray slide = SlideshowDetails::Write(*show.GetAt(1));
    Seed("slideshow_details", "slide", slide);
    Seed("slideshow_details", "plain", SlideshowDetails::Write(PublishPDFPageSettings(0)));
    RefusedSeed("slideshow_details", "slide-cut", slide.left(slide.size() - 2));
}
