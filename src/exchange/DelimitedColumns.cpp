/*
 * Decides what each column of a delimited file means before its questions are read. columnLayout
 * first settles whether row 1 is a header, then takes the roles from the user's choice, from the
 * header's words, or from the values themselves, in that order of preference. Every decision is
 * recorded as a sentence for the user, and roles that cannot be read leave an error text in the
 * layout. Columns are indexed from 0 in the code and counted from 1 in the sentences. The name
 * functions translate between roles and the words a user may give for them.
 */
#include "exchange/DelimitedColumns.h"

#include <QSet>

#include <algorithm>

namespace quorvin::exchange {

namespace {

// The order here is the order of columnRoleNames. A role missing from this array could not be
// found by columnRoleNamed.
constexpr ColumnRole AllRoles[] = {ColumnRole::Question, ColumnRole::Stationary, ColumnRole::Answer,
                                   ColumnRole::Wrong,    ColumnRole::Choice,     ColumnRole::Key,
                                   ColumnRole::Ignore};

// A cell as a column word: lower case, without trailing digits and the blanks or marks
// before them ("Answer 1" -> "answer", "option_2" -> "option").
QString columnWord(const QString &cell)
{
    QString word = cell.trimmed().toLower();
    // Digits go first, then the marks before them: "answer 1" shrinks from 8 characters to 7 and
    // then to 6. A mark without digits goes as well, and a cell of digits alone becomes empty,
    // which headerWordRole takes as no word.
    qsizetype end = word.size();
    while (end > 0 && word.at(end - 1).isDigit())
        --end;
    while (end > 0 && QStringView(u" _-.#").contains(word.at(end - 1)))
        --end;
    return word.first(end);
}

bool isFilled(const QString &cell)
{
    return !cell.trimmed().isEmpty();
}

// A value a key column may hold: a whole number of one or two digits, or one letter.
bool looksLikeKey(const QString &value)
{
    const QString v = value.trimmed();
    if (v.size() == 1 && v.at(0).unicode() < 128 && v.at(0).isLetter())
        return true;
    // The range is spelled out because QChar::isDigit would also accept digits of other scripts.
    return (v.size() == 1 || v.size() == 2) &&
           std::all_of(v.cbegin(), v.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Gives the text shown to the user, for example "1 question, 2 answer, 3 wrong".
QString columnList(const QList<ColumnRole> &roles)
{
    QStringList parts;
    for (qsizetype i = 0; i < roles.size(); ++i)
        parts << QStringLiteral("%1 %2").arg(i + 1).arg(columnRoleName(roles.at(i)));
    return parts.join(QStringLiteral(", "));
}

qsizetype countOf(const QList<ColumnRole> &roles, ColumnRole role)
{
    return std::count(roles.cbegin(), roles.cend(), role);
}

// Whether every row's value in `column` names one of `choices` columns, and at least two
// different ones are named.
bool namesChoices(const QList<QStringList> &rows, qsizetype column, qsizetype choices)
{
    QSet<qsizetype> named;
    for (const QStringList &row : rows) {
        // value() gives an empty text for a row too short to have this column, and an empty text
        // names no choice. So a single short row or empty cell keeps the column from being a key.
        const qsizetype choice = keyedChoice(row.value(column), choices);
        if (choice < 0)
            return false;
        named.insert(choice);
    }
    // A column with the same value in every row is not accepted as a key, and neither is the
    // column of a file with a single row.
    return named.size() >= 2;
}

// The roles of a file without a header: the question first, then the answer and its wrong
// answers; only the last column can be a key, and only when no other column could be one.
QList<ColumnRole> rolesWithoutHeader(const QList<QStringList> &rows, qsizetype columns,
                                     QList<ImportText> &decisions)
{
    // Wrong is the starting role, so whatever is not given another role below ends up as a wrong
    // answer.
    QList<ColumnRole> roles(columns, ColumnRole::Wrong);
    if (columns > 0)
        roles[0] = ColumnRole::Question;
    // All columns but the question and the supposed key. With 5 columns that is 3, so the last
    // column must hold 1 to 3 or A to C in every row; with fewer than 4 columns no key is looked
    // for.
    const qsizetype choices = columns - 2;
    if (choices >= 2 && !rows.isEmpty() && namesChoices(rows, columns - 1, choices)) {
        // The first middle column whose values could be a key as well. In a test of sums the
        // answers themselves may be small numbers, and then the last column may be just one more
        // wrong answer; such a file is read without a key.
        qsizetype alike = -1;
        for (qsizetype column = 1; column < columns - 1 && alike < 0; ++column) {
            if (namesChoices(rows, column, choices))
                alike = column;
        }
        if (alike < 0) {
            for (qsizetype column = 1; column < columns - 1; ++column)
                roles[column] = ColumnRole::Choice;
            roles[columns - 1] = ColumnRole::Key;
            decisions << ImportText(
                             QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                               "Column %1 is the key: each row's number or letter "
                                               "names its right answer among columns 2 to %2."))
                             .arg(columns)
                             .arg(columns - 1);
            return roles;
        }
        decisions << ImportText(QT_TRANSLATE_NOOP(
                                    "quorvin::exchange::Import",
                                    "No key column: column %1 holds numbers or letters of "
                                    "answers, but so does column %2; column 2 is the answer."))
                         .arg(columns)
                         .arg(alike + 1);
        if (columns > 1)
            roles[1] = ColumnRole::Answer;
        return roles;
    }
    if (columns > 1)
        roles[1] = ColumnRole::Answer;
    decisions << ImportText(QT_TRANSLATE_NOOP(
        "quorvin::exchange::Import", "No key column: column 2 is the answer, the columns after it "
                                     "its wrong answers."));
    return roles;
}

// The roles a header's words give. A key word's column is the key when its values are
// numbers or letters; one holding texts is the right answer itself.
QList<ColumnRole> rolesOfHeader(const QStringList &heads, const QList<QStringList> &rows,
                                qsizetype columns, QList<ImportText> &decisions)
{
    QList<ColumnRole> roles(columns, ColumnRole::Wrong);
    QList<qsizetype> answerWords; // columns of answer and choice words
    // The first column under a key word that has values, all of them numbers or letters; -1 while
    // there is none.
    qsizetype key = -1;
    qsizetype textKey = -1; // a key word's column holding the answers' texts
    for (qsizetype column = 0; column < columns; ++column) {
        // A row longer than the header has columns without a head; value() gives an empty text for
        // them and they stay Wrong. So does a column whose head is an unknown word.
        const std::optional<ColumnRole> word = headerWordRole(heads.value(column));
        if (!word)
            continue; // an empty head: one more wrong answer
        roles[column] = *word;
        if (*word == ColumnRole::Answer)
            answerWords << column;
        if (*word != ColumnRole::Key)
            continue;
        // Empty cells do not speak against a key, but at least one value must be there: "B", "",
        // "3" passes, while a single "Paris" makes it a column of texts.
        bool anyValue = false;
        bool keyValues = true;
        for (const QStringList &row : rows) {
            const QString value = row.value(column);
            anyValue = anyValue || isFilled(value);
            keyValues = keyValues && (!isFilled(value) || looksLikeKey(value));
        }
        // Only the first fitting column becomes the key. The next column under a key word is kept
        // as textKey, whatever it holds, and further ones stay ignored.
        if (key < 0 && anyValue && keyValues)
            key = column;
        else if (textKey < 0)
            textKey = column;
        // Provisional: the columns remembered in key and textKey get their final role after the
        // loop, once it is known whether there are answer columns to name.
        roles[column] = ColumnRole::Ignore;
    }
    if (key >= 0 && !answerWords.isEmpty()) {
        // headerWordRole gives Answer for "answer" and "option" alike. Only now, with a key to
        // pick among them, do they become choices.
        for (const qsizetype column : std::as_const(answerWords))
            roles[column] = ColumnRole::Choice;
        roles[key] = ColumnRole::Key;
        if (textKey >= 0)
            roles[textKey] = ColumnRole::Wrong;
        decisions << ImportText(
                         QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                           "Column %1 (%2) is the key: each row's number or letter "
                                           "names its right answer among the %3 answer columns."))
                         .arg(key + 1)
                         .arg(heads.value(key).trimmed())
                         .arg(answerWords.size());
        return roles;
    }
    // Without a usable key just one column may be the answer, so all are set to Wrong first and
    // one is raised to Answer below.
    for (const qsizetype column : std::as_const(answerWords))
        roles[column] = ColumnRole::Wrong;
    // For a header such as "Question, Correct" with the values 4 and 7, the numbers are the
    // answers themselves.
    if (key >= 0) // numbers, but no answer columns to name
        textKey = textKey < 0 ? key : textKey;
    if (key >= 0 && textKey != key)
        roles[key] = ColumnRole::Wrong;
    // A key word's column wins over the answer words; among those the leftmost is taken. With
    // "Question, Answer 1, Answer 2" that is column 1, and Answer 2 stays a wrong answer.
    const qsizetype answer = textKey >= 0 ? textKey : answerWords.value(0, -1);
    // When this is -1 no column has the role Answer, and rolesError, which columnLayout calls
    // next, reports it.
    if (answer >= 0) {
        roles[answer] = ColumnRole::Answer;
        decisions << ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                  "No key column: column %1 (%2) is the answer."))
                         .arg(answer + 1)
                         .arg(heads.value(answer).trimmed());
    } else {
        decisions << ImportText(QT_TRANSLATE_NOOP(
            "quorvin::exchange::Import", "No key column, and no column is named as the answer."));
    }
    return roles;
}

// What keeps given roles from being read, or nothing.
ImportText rolesError(const QList<ColumnRole> &roles)
{
    // A stationary part alone is enough to make a question.
    if (countOf(roles, ColumnRole::Question) + countOf(roles, ColumnRole::Stationary) == 0)
        return ImportText(
            QT_TRANSLATE_NOOP("quorvin::exchange::Import", "no column is the question"));
    const qsizetype keys = countOf(roles, ColumnRole::Key);
    if (keys > 1)
        return ImportText(
            QT_TRANSLATE_NOOP("quorvin::exchange::Import", "more than one key column"));
    if (keys == 1 && countOf(roles, ColumnRole::Choice) == 0)
        return ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                            "a key column, but no choice column for it to name"));
    if (keys == 1 && countOf(roles, ColumnRole::Answer) > 0)
        return ImportText(
            QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                              "both a key column and an answer column (a key names choice "
                              "columns)"));
    if (countOf(roles, ColumnRole::Answer) + countOf(roles, ColumnRole::Choice) == 0)
        return ImportText(
            QT_TRANSLATE_NOOP("quorvin::exchange::Import", "no column is the answer"));
    return ImportText();
}

} // namespace

QStringList columnRoleNames()
{
    QStringList names;
    for (const ColumnRole role : AllRoles)
        names << columnRoleName(role);
    return names;
}

// These words serve two ends: they are shown in the decisions and they are what columnRoleNamed
// accepts, so changing one changes both.
QString columnRoleName(ColumnRole role)
{
    switch (role) {
    case ColumnRole::Question:
        return QStringLiteral("question");
    case ColumnRole::Stationary:
        return QStringLiteral("stationary");
    case ColumnRole::Answer:
        return QStringLiteral("answer");
    case ColumnRole::Wrong:
        return QStringLiteral("wrong");
    case ColumnRole::Choice:
        return QStringLiteral("choice");
    case ColumnRole::Key:
        return QStringLiteral("key");
    case ColumnRole::Ignore:
        return QStringLiteral("ignore");
    }
    return QString();
}

std::optional<ColumnRole> columnRoleNamed(const QString &name)
{
    for (const ColumnRole role : AllRoles) {
        if (name.trimmed().compare(columnRoleName(role), Qt::CaseInsensitive) == 0)
            return role;
    }
    return std::nullopt;
}

// Reads a list such as "question, answer, wrong", one role for each column from the left. One
// unknown or empty name refuses the whole list, so a part is never applied; an empty text is
// refused too, as it splits into one empty name. More than 1000 roles are refused.
std::optional<QList<ColumnRole>> columnRolesNamed(const QString &list)
{
    QList<ColumnRole> roles;
    for (const QString &name : list.split(QLatin1Char(','))) {
        const std::optional<ColumnRole> role = columnRoleNamed(name);
        if (!role)
            return std::nullopt;
        roles << *role;
    }
    if (roles.isEmpty() || roles.size() > 1000)
        return std::nullopt;
    return roles;
}

// Unlike the role names, these must match exactly: "Yes" or " no" gives nothing.
std::optional<HeaderRow> headerRowNamed(const QString &name)
{
    if (name == u"yes")
        return HeaderRow::Yes;
    if (name == u"no")
        return HeaderRow::No;
    if (name == u"auto")
        return HeaderRow::Auto;
    return std::nullopt;
}

// Gives the role a header cell suggests, or nothing for an empty or unknown one. The whole word
// must match once its number is gone: "Answer 2" is found, "Answer text" is not. Choice and Ignore
// are never returned; rolesOfHeader assigns those.
std::optional<ColumnRole> headerWordRole(const QString &cell)
{
    // The words must be in lower case, because columnWord lowers the cell before the comparison.
    // Accented words are matched exactly, so a spelling without the accent needs its own entry.
    static const QList<std::pair<QStringList, ColumnRole>> words = {
        {{QStringLiteral("question"), QStringLiteral("frage"), QStringLiteral("pregunta")},
         ColumnRole::Question},
        {{QStringLiteral("answer"), QStringLiteral("antwort"), QStringLiteral("réponse"),
          QStringLiteral("reponse"), QStringLiteral("respuesta"), QStringLiteral("choice"),
          QStringLiteral("option"), QStringLiteral("auswahl"), QStringLiteral("choix"),
          QStringLiteral("opción"), QStringLiteral("opcion")},
         ColumnRole::Answer},
        {{QStringLiteral("wrong"), QStringLiteral("falsch"), QStringLiteral("faux"),
          QStringLiteral("incorrecta")},
         ColumnRole::Wrong},
        {{QStringLiteral("correct"), QStringLiteral("right"), QStringLiteral("key"),
          QStringLiteral("solution"), QStringLiteral("richtig"), QStringLiteral("korrekt"),
          QStringLiteral("lösung"), QStringLiteral("loesung"), QStringLiteral("correcte"),
          QStringLiteral("correcta"), QStringLiteral("clave")},
         ColumnRole::Key},
        {{QStringLiteral("lead"), QStringLiteral("stationary")}, ColumnRole::Stationary},
    };
    const QString word = columnWord(cell);
    if (word.isEmpty())
        return std::nullopt;
    for (const auto &[names, role] : words) {
        if (names.contains(word))
            return role;
    }
    return std::nullopt;
}

// Turns a key's value into an index from 0 among the choices, or -1 if it names none. With 4
// choices "C", "c" and "3" all give 2, while "E", "0" and "5" give -1. namesChoices uses this to
// test whether a column can be a key.
qsizetype keyedChoice(const QString &value, qsizetype choices)
{
    const QString v = value.trimmed();
    // Limited to ASCII letters so that the subtraction below stays within 0 to 25.
    if (v.size() == 1 && v.at(0).unicode() < 128 && v.at(0).isLetter()) {
        const qsizetype index = v.at(0).toLower().unicode() - u'a';
        return index < choices ? index : -1;
    }
    // The limit of three digits also keeps the conversion below from overflowing.
    if (v.isEmpty() || v.size() > 3 ||
        !std::all_of(v.cbegin(), v.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return -1;
    const qsizetype number = v.toLongLong();
    return number >= 1 && number <= choices ? number - 1 : -1;
}

ColumnLayout columnLayout(const QList<QStringList> &rows, const ColumnChoice &choice)
{
    ColumnLayout layout;
    // The width of the widest row, header included, since rows may differ in length.
    qsizetype columns = 0;
    for (const QStringList &row : rows)
        columns = std::max(columns, row.size());

    // The header.
    const QStringList first = rows.value(0);
    // The first filled cell that names no column, kept so the decision can quote it.
    QString notWord;
    bool anyFilled = false;
    for (const QString &cell : first) {
        if (!isFilled(cell))
            continue;
        anyFilled = true;
        if (notWord.isEmpty() && !headerWordRole(cell))
            notWord = cell.trimmed();
    }
    // One unknown word is enough to make row 1 a question: "Question, Answer, Paris" is no header.
    // Empty cells are passed over, but a row with nothing in it is no header either.
    const bool looksLikeHeader = anyFilled && notWord.isEmpty();
    switch (choice.header) {
    case HeaderRow::Auto:
        layout.header = looksLikeHeader;
        if (rows.isEmpty())
            break;
        if (looksLikeHeader)
            layout.decisions << ImportText(QT_TRANSLATE_NOOP(
                "quorvin::exchange::Import", "Row 1 is a header: each of its cells names a "
                                             "column."));
        else
            layout.decisions << ImportText(
                                    QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                      "Row 1 is no header: '%1' names no column."))
                                    .arg(notWord.isEmpty()
                                             ? ImportText(QT_TRANSLATE_NOOP(
                                                   "quorvin::exchange::Import", "(empty)"))
                                             : ImportText::plain(notWord.left(40)));
        break;
    case HeaderRow::Yes:
        // A file without rows has no header to take off, even when one was chosen.
        layout.header = !rows.isEmpty();
        layout.decisions << ImportText(
            QT_TRANSLATE_NOOP("quorvin::exchange::Import", "Row 1 is a header, as chosen."));
        break;
    case HeaderRow::No:
        layout.decisions << ImportText(QT_TRANSLATE_NOOP(
            "quorvin::exchange::Import", "Row 1 is read as a question, as chosen."));
        break;
    }
    if (layout.header)
        layout.heads = first;
    // Roles are judged from these rows alone; a header left among them would spoil the test for
    // key values.
    const QList<QStringList> data = layout.header ? rows.mid(1) : rows;
    layout.sample = data.value(0);

    if (!choice.roles.isEmpty()) {
        layout.roles = choice.roles;
        // A user may name fewer columns than the file has; the rest are ignored. Surplus roles are
        // kept as given.
        while (layout.roles.size() < columns)
            layout.roles << ColumnRole::Ignore;
        layout.decisions << ImportText(
            QT_TRANSLATE_NOOP("quorvin::exchange::Import", "The columns are taken as chosen."));
        // The padding adds only Ignore, which no check counts, so testing the roles as chosen
        // gives the same result.
        layout.error = rolesError(choice.roles);
    } else if (layout.header &&
               std::any_of(layout.heads.cbegin(), layout.heads.cend(),
                           [](const QString &cell) { return headerWordRole(cell).has_value(); })) {
        layout.roles = rolesOfHeader(layout.heads, data, columns, layout.decisions);
        layout.error = rolesError(layout.roles);
    } else {
        // Also the way for a header that was chosen by the user but holds no known word; its row
        // is already left out of data.
        layout.roles = rolesWithoutHeader(data, columns, layout.decisions);
    }
    // The list is empty only when nothing was chosen and the file has no columns, and then there
    // is nothing to show.
    if (!layout.roles.isEmpty())
        layout.decisions << ImportText(
                                QT_TRANSLATE_NOOP("quorvin::exchange::Import", "Columns: %1."))
                                .arg(columnList(layout.roles));
    return layout;
}

} // namespace quorvin::exchange
