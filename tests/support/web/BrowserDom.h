#pragma once

#include <QString>
#include <QStringList>

// The document a headless Chromium builds from a written page, serialised
// after its scripts ran (chromium --dump-dom, with a profile of its own);
// empty when Chromium is missing or fails.
QString DumpDomWithChromium(const QString& pagePath);

// The shape of a serialised document: each element as its name, and each
// attribute as "element@attribute", in document order. Attribute values and
// the text of script and style elements are skipped, so texts that look
// like markup do not count.
QStringList DomStructure(const QString& dom);
// The text of the document's title element.
QString DomTitle(const QString& dom);
