#pragma once

#include "platform/mfc/CMultiDocTemplate.h"

// The template of books: ".dnb" files, each shown in a BookFrame with its
// BookView; its document string is string 1002.
class BookTemplate : public CMultiDocTemplate
{
public:
    static constexpr UINT kResourceId = 1002;

    BookTemplate();

    CDocument* CreateNewDocument() override;
};
