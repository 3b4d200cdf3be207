#pragma once

#include <span>

// The named character references of HTML ("&eacute;", "&NotEqualTilde;"), the whole table that
// browsers know. HtmlEntityTable.cpp is written by tools/gen_html_entities.py.
namespace quorvin::exchange {

// The name is held in the entry rather than pointed to: a table of pointers would be
// relocated by the dynamic loader at every start of the program, for an import that most runs
// never make.
struct HtmlEntity
{
    static constexpr int NameRoom = 32; // the longest name has 31 letters

    char name[NameRoom]; // without "&" and ";", case as written, 0 after it
    char32_t first;      // the code point it stands for
    char32_t second;     // a second code point after it, or 0 when it stands for one only
};

// Every named reference, sorted by name in byte order (for a binary search).
std::span<const HtmlEntity> htmlEntities();

} // namespace quorvin::exchange
