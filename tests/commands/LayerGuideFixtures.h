#pragma once

#include <vector>

class Bookmark;
class DrawObject;
class DocumentFixture;
class DornelDoc;
class InsertDocumentCmd;
class InsertTemplateCmd;
class Layer;
class LayerInfo;
class Spread;

// Guides, bookmarks and extra layers on the document fixture.
namespace LayerGuideFixtures {

Spread* FirstSpread(DocumentFixture& fixture);
// "Layer 1" of spread 0, which holds A.
Layer* PrintingLayer(DocumentFixture& fixture);
// The layer of spread 0 with that name.
Layer* LayerNamed(DocumentFixture& fixture, const char16_t* name);
// The labelled object directly on one of the spread's layers, or null.
DrawObject* FindOnSpread(Spread* spread, const char16_t* label);

// Layer 1 of spread 0: vertical guides at 10000, 20000 (hidden) and 30000,
// a horizontal one at 5000.
void WithGuides(DocumentFixture& fixture);

// Bookmarks "One" (with the sub-entry "One.a") and "Two", each leading to
// an anchor.
void WithBookmarks(DocumentFixture& fixture);
Bookmark* BookmarkNamed(DocumentFixture& fixture, const char16_t* name);

// The guides above, and on spread 0 a layer "Under" below Layer 1 (box
// "U1", a hidden vertical guide at 40000 and one at 10000) and a layer
// "Top" above Notes (box "T1", a horizontal guide at 6000).
void WithFourLayers(DocumentFixture& fixture);

// A second document, made once and only read, standing for a design
// template and for a document whose pages are inserted: the site pages "index.html",
// "about.html" and "news.html" (the first two on master 0, the last on
// master 1); A, on the first page, links to the third page, B to the
// second.
DornelDoc& TemplateDocument();
// The fixture's pages as a site: "index.html", "P1.html", "P2.html".
void WithSiteForTemplates(DocumentFixture& fixture);
// The origin name the template's master 0 arrives under.
const char16_t* TemplateMasterOrigin();
// Inserts the template's pages of those spread numbers with the mode.
InsertTemplateCmd* TemplateInsertion(DocumentFixture& fixture, const std::vector<int>& pages, int masterMode);

// Inserts the template's three pages as a document.
InsertDocumentCmd* DocumentInsertion(DocumentFixture& fixture, int pageIndex, int placement,
                                     bool groupPerPage, bool keepPageSize);

} // namespace LayerGuideFixtures
