#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Flash-card programs such as Quizlet write a card as "term SEPARATOR definition", where the
// separator is a tab, a comma or a text the teacher chose (" - ", "::", " | ", "=>"). A chosen
// separator is found from the lines themselves.
namespace quorvin::exchange {

// The text that stands exactly once on every one of the lines, with text before and after
// it, or an empty string when there is none. A tab, a comma or a semicolon that stands on
// every line explains the lines as ordinary delimited text: then the result is empty too. A
// separator is made of marks (not letters, digits or the marks that end or open a phrase:
// . , ; ? ! quotes and brackets), with the blanks around them where every line has them.
QString termSeparator(const QList<QStringView> &lines);

// Quizlet can write its cards on one line with semicolons, or a run of marks the teacher
// chose, between them ("dog - chien | cat - chat"): the text between the cards and the
// separator between each card's term and definition. A tab or a comma stands between them when
// every card holds one of it; a separator of the teacher's choosing only where chosenSeparator
// allows (the file names no separator of its own), and cards parted by anything but a
// semicolon too. Nothing for a text of more than one line.
struct OneLineCards
{
    QString rows; // between the cards
    QString term; // between a card's term and definition
};
std::optional<OneLineCards> oneLineCards(QStringView text, bool chosenSeparator);

// The lines of a text that hold a card: neither empty nor a comment ("#...").
QList<QStringView> cardLines(QStringView text);

} // namespace quorvin::exchange
