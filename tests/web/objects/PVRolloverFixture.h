#pragma once

#include <QByteArray>
#include <QString>

// A rollover export as the drawing program lays it out: a generator mark,
// the head script and a two-row table between the program's comment
// markers, naming four pictures: two by "src", two through its bar
// function.
namespace PVRolloverFixture {

// The bytes of the export's HTML file.
QByteArray ExportText();
// The export and its four pictures (20 by 10 pixels, each its own colour)
// written into the folder; answers the HTML file's path.
QString WriteExport(const QString& folder);
// The pictures' names, in the order the table names them.
constexpr const char* kPictures[] = {"home_over.png", "home.png", "contact_over.png", "contact.png"};

} // namespace PVRolloverFixture
