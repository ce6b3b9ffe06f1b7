/*
 * Hands the base class its resource id and document string, and makes each new Book.
 */
#include "app/book/BookTemplate.h"

#include "document/book/Book.h"
#include "platform/common/ResourceStrings.h"

BookTemplate::BookTemplate()
    : CMultiDocTemplate(kResourceId, nullptr, LoadResStringWithPlaceholders(kResourceId))
{
}

CDocument* BookTemplate::CreateNewDocument()
{
    return new Book;
}
