#pragma once

#include <QString>
#include <QStringView>

namespace quorvin::platform {

// The characters one kind of name loses as it is cleaned: those listed and, when controls is
// set, every control character (below U+0020).
struct CharacterSet
{
    QStringView listed;
    bool controls = false;

    bool contains(QChar c) const { return (controls && c.unicode() < 32) || listed.contains(c); }
};

// The sets of the names the program cleans, side by side. Each holds the nine characters no
// file name may hold (\ / : * ? " < > |) and differs from the others only in what it adds.
namespace LeftOut {

// A test's name, as the header and the new test's file name hold it: the nine and the blank.
// Tabs and every other character stay.
inline constexpr CharacterSet TestName{u"/\\:*?\"<>| "};

// A student's name, as the results record and its file name hold it: the nine. Blanks stay.
inline constexpr CharacterSet StudentName{u"/\\:*?\"<>|"};

// Any other text made a piece of a file name: the nine and every control character, so the
// name can neither be refused nor lead out of its folder.
inline constexpr CharacterSet FileNamePiece{u"\\/:*?\"<>|", true};

} // namespace LeftOut

// The name rebuilt without the characters of leftOut; the others keep their order. Nothing
// else is replaced and the name is not shortened.
QString cleanedName(QStringView name, const CharacterSet &leftOut);

} // namespace quorvin::platform
