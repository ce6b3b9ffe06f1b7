#pragma once

class QString;

// The site the road opens: three pages, the first with text in two
// columns, a picture and a table; saved by the program's own writer.
bool WriteRoadSite(const QString& path);
