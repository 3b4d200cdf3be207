#pragma once

#include <span>

// The named character references of HTML ("&eacute;", "&NotEqualTilde;"), the whole table that
// browsers know. HtmlEntityTable.cpp is written by tools/gen_html_entities.py.
namespace quorvin::exchange {

struct HtmlEntity
{
    const char *name; // without "&" and ";", case as written
    char32_t first;   // the code point it stands for
    char32_t second;  // a second code point after it, or 0 when it stands for one only
};

// Every named reference, sorted by name in byte order (for a binary search).
std::span<const HtmlEntity> htmlEntities();

} // namespace quorvin::exchange
