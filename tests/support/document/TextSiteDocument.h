#pragma once

#include <QString>

class DornelDoc;

// A three-page site document for the publishing tests and their child
// program: on the first page a two-column text frame whose story runs on
// into a frame on the second, a picture on the first and third, a table of
// nine cells on the second and third, and a frame of its own words on the
// third. Each page holds a few thousand words in five-point type, set in
// DejaVu Sans, DejaVu Serif and a face the machine lacks; every word carries the tag, which
// tells two such documents apart. Everything is composed.
void BuildTextSiteDocument(DornelDoc& document, const QString& tag);
