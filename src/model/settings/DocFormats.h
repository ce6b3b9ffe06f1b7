#pragma once

#include <vector>

#include "model/settings/DocFormat.h"
#include "model/settings/PageSizes.h"

class VCRegistry;

// The publication types of the installation's registry, with the standard
// page sizes. Owns its formats.
class DocFormats : public std::vector<DocFormat*>
{
public:
    DocFormats();
    virtual ~DocFormats();
    DocFormats(const DocFormats&) = delete;
    DocFormats& operator=(const DocFormats&) = delete;

    virtual PageSizes& GetPageSizes() { return m_PageSizes; }
    // Reads the "Publication Types" key of the install-level registry, or
    // of the one given, appending a format for every value that parses.
    virtual void Load();
    void Load(const VCRegistry& registry);

private:
    PageSizes m_PageSizes;
};
