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
#include "support/KeptForms.h"

namespace {

template <typename Kind> void ExpectEmbeddedAndLinkedKept(const std::string& name, Kind& embedded, Kind& linked,
                                                          const QByteArray& bytes, const char16_t* file)
{
    SCOPED_TRACE(name);
    Kind plain;
    ExpectKeptForms((name + "-default").c_str(), plain);
    embedded.SetFileName(CString(file));
    embedded.SetEmbedding(true);
    embedded.SetResourceData(new Kernel::RefRawData(bytes));
    ExpectKeptForms((name + "-embedded").c_str(), embedded);
    linked.SetFileName(CString(u"drawings/") + CString(file));
    linked.SetEmbedding(false);
    linked.SetTimeStamp(1700000000456);
    ExpectKeptForms((name + "-linked").c_str(), linked);
}

} // namespace

TEST(KeptStoredForms, DrawingResources)
{
    VorelGDI::SMetaFileResource drawing, linkedDrawing;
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
TEST(KeptStoredForms, DrawingPictures)
{
    const auto embed = [](VorelGDI::DocResource& resource, const char16_t* name, const QByteArray& bytes) {
        resource.SetFileName(CString(name));
        resource.SetEmbedding(true);
        resource.SetResourceData(new Kernel::RefRawData(bytes));
    };
    const CRect place(500, 700, 20500, 10700);
    MetaFileObject plainMetafile;
    ExpectKeptForms("metafile-object-default", plainMetafile);
    auto* metafile = new VorelGDI::MetafileResource;
    embed(*metafile, u"chart.wmf", QByteArray("kept metafile"));
    MetaFileObject chart(metafile);
    chart.FitToRect(place, false);
    ExpectKeptForms("metafile-object", chart);

    SMetaFileObject plainDrawing;
    ExpectKeptForms("drawing-object-default", plainDrawing);
    auto* drawing = new VorelGDI::SMetaFileResource;
    embed(*drawing, u"logo.drw", QByteArray("kept drawing"));
    drawing->SetBBox(CRect(0, 0, 400, 200));
    SMetaFileObject logo(drawing);
    logo.FitToRect(place, false);
    ExpectKeptForms("drawing-object", logo);

    EPSObject plainEps;
    ExpectKeptForms("eps-object-default", plainEps);
    auto* eps = new VorelGDI::EPSResource;
    embed(*eps, u"figure.eps", QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n"));
    EPSObject figure(eps);
    figure.FitToRect(place, false);
    ExpectKeptForms("eps-object", figure);

    PdfObject plainPdf;
    ExpectKeptForms("pdf-object-default", plainPdf);
    auto* pdf = new PdfResource;
    embed(*pdf, u"leaflet.pdf", QByteArray("%PDF-1.4 kept"));
    PdfObject leaflet(pdf);
    leaflet.FitToRect(place, false);
    ExpectKeptForms("pdf-object", leaflet);
}
