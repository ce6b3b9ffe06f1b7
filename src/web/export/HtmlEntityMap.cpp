/*
 * Holds two fixed tables, characters with their entities and code pages with the string numbers of
 * their names, and searches them from front to back. The constructor fills them and nothing
 * changes them later, so callers can share the one object without locking.
 */
#include "web/export/HtmlEntityMap.h"

HtmlEntityMap::HtmlEntityMap()
    : m_entities{{u'&', u"&amp;"},     {u'<', u"&lt;"},     {u'>', u"&gt;"},
                 {u'"', u"&quot;"},    {u'\'', u"&#39;"},   {u'\u00a0', u"&nbsp;"},
                 {u'\u00a3', u"&#163;"}, {u'\r', u"&#13;"}, {u'\n', u"&#10;"}},
      m_codePageNames{{932, 6017},   {936, 6018},   {949, 6019},   {950, 6020},   {1250, 6021},  {1251, 6022},
                      {1252, 6023},  {1253, 6024},  {1254, 6025},  {1255, 6026},  {1256, 6027},  {1257, 6028},
                      {1258, 6029},  {28591, 6031}, {28592, 6032}, {28593, 6033}, {28594, 6034}, {28595, 6035},
                      {28596, 6036}, {28597, 6037}, {28598, 6038}, {28599, 6039}, {28605, 6040}, {65001, 6041}}
{
}

const char16_t* HtmlEntityMap::GetEntity(char16_t ch) const
{
    for (const auto& [character, entity] : m_entities)
    {
        // The pointer refers to text owned by the map, which lives as long as the process.
        if (character == ch)
            return entity.GetString();
    }
    return nullptr;
}

UINT HtmlEntityMap::GetCodePageNameId(UINT codePage) const
{
    for (const auto& [page, id] : m_codePageNames)
    {
        // Code page 1252, for example, gives string 6023.
        if (page == codePage)
            return id;
    }
    return 0;
}

const HtmlEntityMap& GetHtmlEntityMap()
{
    // Built once, thread-safely; the export may run on several threads.
    static const HtmlEntityMap map;
    return map;
}
