// The kept stored forms of the resources holding a drawing rather than
// pixels: metafiles, PostScript and PDF files, with their bounds where a
// kind stores them.

#include <gtest/gtest.h>

#include <string>

#include "model/pictures/EPSObject.h"
#include "model/pictures/MetaFileObject.h"
#include "model/pictures/PdfObject.h"
#include "model/pictures/SMetaFileObject.h"
#include "model/resources/PdfResource.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/metafiles/EnhMetafileResource.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"
#include "support/KeptResourceForms.h"

namespace {

// Both resources are of one kind and get the same file name, bytes, folder and time, so a caller
// sets beforehand only what is particular to the kind, such as bounds.
template <typename Kind>
void ExpectEmbeddedAndLinkedKept(const std::string& name, Kind& embedded, Kind& linked, const QByteArray& bytes,
                                 const char16_t* file)
{
    ExpectResourceKept(name, embedded, linked, {file, bytes, u"drawings/", 1700000000456});
}

} // namespace

TEST(KeptStoredForms, DrawingResources)
{
    VorelGDI::SMetaFileResource drawing, linkedDrawing;
    // Bounds may start below zero: this box runs from -20 to 480 and from 10 to 310, so it is 500
    // by 300. The linked one gets a different box, which keeps the two forms distinguishable.
    drawing.SetBBox(CRect(-20, 10, 480, 310));
    linkedDrawing.SetBBox(CRect(0, 0, 100, 50));
    ExpectEmbeddedAndLinkedKept("drawing-resource", drawing, linkedDrawing, QByteArray("kept drawing"),
                                u"logo.drw");
    VorelGDI::EPSResource eps, linkedEps;
    ExpectEmbeddedAndLinkedKept("eps-resource", eps, linkedEps, QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n"),
                                u"figure.eps");
    VorelGDI::MetafileResource metafile, linkedMetafile;
    ExpectEmbeddedAndLinkedKept("metafile-resource", metafile, linkedMetafile, QByteArray("kept metafile"),
                                u"chart.wmf");
    VorelGDI::EnhMetafileResource enhanced, linkedEnhanced;
    ExpectEmbeddedAndLinkedKept("enhanced-metafile-resource", enhanced, linkedEnhanced,
                                QByteArray("kept enhanced metafile"), u"chart.emf");
    PdfResource pdf, linkedPdf;
    ExpectEmbeddedAndLinkedKept("pdf-resource", pdf, linkedPdf, QByteArray("%PDF-1.4 kept"), u"leaflet.pdf");
}

// The pictures holding them: the picture's part, then the resource.
template <typename Picture, typename Resource>
void ExpectPictureKept(const std::string& name, Resource* resource, const char16_t* file, const QByteArray& bytes)
{
    // Names the picture kind in any failure, since one test runs this for several kinds.
    SCOPED_TRACE(name);
    Picture plain;
    ExpectKeptForms((name + "-default").c_str(), plain);
    // The resource is filled before the picture is built on it, so the picture never sees it
    // without its bytes.
    resource->SetFileName(CString(file));
    resource->SetEmbedding(true);
    resource->SetResourceData(new Kernel::RefRawData(bytes));
    // The resource came from new and is not deleted here; from this point it belongs with the
    // picture.
    Picture picture(resource);
    // Places the picture at 500, 700 with a size of 20000 by 10000, so the stored form has a
    // position and size other than the default.
    picture.FitToRect(CRect(500, 700, 20500, 10700), false);
    ExpectKeptForms(name.c_str(), picture);
}

// The picture type is named in each call because no argument reveals it; the resource type is
// deduced.
TEST(KeptStoredForms, DrawingPictures)
{
    ExpectPictureKept<MetaFileObject>("metafile-object", new VorelGDI::MetafileResource, u"chart.wmf",
                                      QByteArray("kept metafile"));
    auto* drawing = new VorelGDI::SMetaFileResource;
    // The bounds have to be set before the call, as the shared helper sets none. At 400 by 200
    // they have the same two-to-one shape as the rectangle the picture is fitted to.
    drawing->SetBBox(CRect(0, 0, 400, 200));
    ExpectPictureKept<SMetaFileObject>("drawing-object", drawing, u"logo.drw", QByteArray("kept drawing"));
    ExpectPictureKept<EPSObject>("eps-object", new VorelGDI::EPSResource, u"figure.eps",
                                 QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n"));
    ExpectPictureKept<PdfObject>("pdf-object", new PdfResource, u"leaflet.pdf", QByteArray("%PDF-1.4 kept"));
}
