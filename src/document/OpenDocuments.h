#pragma once

#include <vector>

#include "settings/UpdateHint.h"

class DornelDoc;

// The documents open in the program, as the document templates add and
// remove them, and the handler of command 31322 that gives a global update
// hint to each of them. The application owns one and installs it as the
// update-hint target.
class OpenDocuments : public IUpdateHintTarget
{
public:
    OpenDocuments() = default;
    ~OpenDocuments() override;
    OpenDocuments(const OpenDocuments&) = delete;
    OpenDocuments& operator=(const OpenDocuments&) = delete;

    // A document added twice is listed once.
    void Add(DornelDoc* document);
    void Remove(DornelDoc* document);
    const std::vector<DornelDoc*>& GetDocuments() const { return m_documents; }

    // Command 31322 with code 0: UpdateAllViews on every open document with
    // the hint's view, number and object.
    bool OnCmdMsg(UINT id, int code, void* extra) override;

private:
    std::vector<DornelDoc*> m_documents;
};
