#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

class DornelDoc;

// A site document of many pages for the package crash tests, their saver
// program and the benchmark: one master spread, then `pages` page spreads of
// one page each holding three boxes labelled "<tag> <page>.<n>", a document
// model, and a story per page in the text root. The tag tells two such
// documents apart.
void BuildPackageDocument(DornelDoc& document, int pages, const QString& tag);

// The members of the package at path, in archive order, each with its
// bytes; empty when the package or one of its members cannot be read.
std::vector<std::pair<QString, QByteArray>> PackageMembers(const QString& path);
