/*
 * Checks how importQuestions turns delimited text into questions, from the choice of separators to
 * the role of each column. Four tables of rows each drive one test body: ordinary separated rows,
 * flash cards with an unusual separator, the notes that explain the decisions, and columns given
 * by the caller. The first three leave every decision to the import, while the last passes a
 * ColumnChoice along with one fixed text. Results are compared as flattened lines, "line: question
 * = answer [wrong; wrong]", where a lead-in stands before the question with a bar between them.
 */
#include "ImportedText.h"
#include "exchange/ImportedTest.h"

#include <QTest>

using quorvin::exchange::importQuestions;
using quorvin::testing::leftOutLines;
using quorvin::testing::questionLines;

class DelimitedTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsRows_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("leftOut");

        QTest::newRow("tabs: question, answer, then wrong answers")
            << QByteArray("France\tParis\tLyon\tNice\n"
                          "Italy\tRome\n"
                          "\n"
                          "Spain\tMadrid\t\tMadrid\tSevilla\n")
            << QString()
            << QStringList{"1: France = Paris [Lyon; Nice]", "2: Italy = Rome",
                           "4: Spain = Madrid [Sevilla]"}
            << QStringList{};
        QTest::newRow("commas with quoted fields over lines and doubled quotes")
            << QByteArray("\"Paris, France\",capital\r\n"
                          "\"Say \"\"hello\"\"\",\"two\r\nlines\",wrong\r\n"
                          "last,one\r\n")
            << QString()
            << QStringList{"1: Paris, France = capital", "2: Say 'hello' = two lines [wrong]",
                           "4: last = one"}
            << QStringList{};
        // The comma in "apple, red" must stay in the question. Taking commas first would cut that
        // field and leave the second line without an answer.
        QTest::newRow("semicolons, taken before commas")
            << QByteArray("apple, red;fruit;vegetable\nsome text;other text\n") << QString()
            << QStringList{"1: apple, red = fruit [vegetable]", "2: some text = other text"}
            << QStringList{};
        QTest::newRow("headers: separator, HTML, deck, special columns, comments")
            << QByteArray("#separator:Pipe\n"
                          "#html:true\n"
                          "#deck:Capitals\n"
                          "#tags column:3\n"
                          "#guid column:4\n"
                          "#columns:Front|Back|Tags|Id\n"
                          "<b>France</b>|Paris &amp; more<br>|geo|abc123|Lyon\n"
                          "# a comment\n"
                          "Italy|Rome|geo|def456\n")
            << QStringLiteral("Capitals")
            << QStringList{"7: France = Paris & more [Lyon]", "9: Italy = Rome"} << QStringList{};
        // With HTML off, the tags and the entity are ordinary text and must come through
        // unchanged.
        QTest::newRow("HTML taken as written without the header")
            << QByteArray("#separator:tab\n#html:false\nIs <b>&amp;</b> markup?\tyes\n")
            << QString() << QStringList{"3: Is <b>&amp;</b> markup? = yes"} << QStringList{};
        QTest::newRow("an old tags line at the top")
            << QByteArray("tags:geo europe\nFrance;Paris\n") << QString()
            << QStringList{"2: France = Paris"} << QStringList{};
        QTest::newRow("rows left out: no answer, no question, an unclosed quote")
            << QByteArray("alone\tin its row\n"
                          "no answer\n"
                          "\tno question\n"
                          "kept\tyes\n"
                          "\"never closed\tno\n"
                          "more\n")
            << QString() << QStringList{"1: alone = in its row", "4: kept = yes"}
            << QStringList{"2: no answer", "3: no question text",
                           "5: a quoted field without its closing quote", "6: no answer"};
        QTest::newRow("a quote never closed costs its own row only")
            << QByteArray("q1;\"broken quote;x\nq2;y\nq3;z\nq4;w\n") << QString()
            << QStringList{"2: q2 = y", "3: q3 = z", "4: q4 = w"}
            << QStringList{"1: a quoted field without its closing quote"};
        // The quote opened in row 1 would find its partner at the start of "z" in row 3 and
        // swallow row 2. It is expected as plain text instead, so row 1 is kept with the quote in
        // its answer, unlike the row above, where no later quote exists.
        QTest::newRow("a quote closed lines later by another field's quote")
            << QByteArray("q1;\"broken;x\nq2;y\nq3;\"z\"\n") << QString()
            << QStringList{"1: q1 = 'broken [x]", "2: q2 = y", "3: q3 = z"} << QStringList{};
        // In the first row the closing quote is followed by more text and not by a separator, so
        // the pair belongs to the text. In the second the quotes do not start the field.
        QTest::newRow("quotes inside a field stay, as single quotes")
            << QByteArray("\"Hello\" she said\thi\nsay \"no\"\tno\n") << QString()
            << QStringList{"1: 'Hello' she said = hi", "2: say 'no' = no"} << QStringList{};
        // The mark must not become part of the first question's text. The literal is split after
        // it because a hex escape takes in every hex digit that follows, and the F of France is
        // one.
        QTest::newRow("a byte-order mark before the first row")
            << QByteArray("\xEF\xBB\xBF"
                          "France\tParis\n")
            << QString() << QStringList{"1: France = Paris"} << QStringList{};
        QTest::newRow("Quizlet: term and definition, rows between semicolons")
            << QByteArray("dog\tchien;cat\tchat;\"big\" house\tgrande maison;") << QString()
            << QStringList{"1: dog = chien", "1: cat = chat", "1: 'big' house = grande maison"}
            << QStringList{};
        // Here the semicolon parts rows although it parts fields elsewhere. Read as fields, the
        // line would be one question, "sun,soleil", with the answer "moon,lune".
        QTest::newRow("Quizlet: commas between term and definition, semicolons between rows")
            << QByteArray("#html:false\nsun,soleil;moon,lune\n") << QString()
            << QStringList{"2: sun = soleil", "2: moon = lune"} << QStringList{};
        // The key counts answer columns, not table columns: 2 means Paris, which is in column 3 of
        // the table. The header makes no question, so numbering starts at 2.
        QTest::newRow("a header row and a key column of numbers")
            << QByteArray("Question,Answer 1,Answer 2,Answer 3,correct\n"
                          "Capital of France?,Berlin,Paris,Rome,2\n"
                          "Capital of Italy?,Madrid,Oslo,Rome,3\n")
            << QString()
            << QStringList{"2: Capital of France? = Paris [Berlin; Rome]",
                           "3: Capital of Italy? = Rome [Madrid; Oslo]"}
            << QStringList{};
        // Letters count like numbers and in either case, so b is the second answer column. An
        // empty key, or 4 with three answer columns, leaves the row out and no answer is guessed.
        QTest::newRow("a key column of letters, Spanish words, rows the key cannot name")
            << QByteArray("Pregunta;Opción 1;Opción 2;Opción 3;Clave\n"
                          "¿Capital de Francia?;Berlín;París;Roma;b\n"
                          "¿Capital de Italia?;Madrid;Oslo;Roma;C\n"
                          "¿Capital de España?;Madrid;Oslo;Roma;\n"
                          "¿Capital de Noruega?;Madrid;Oslo;Roma;4\n")
            << QString()
            << QStringList{QStringLiteral("2: ¿Capital de Francia? = París [Berlín; Roma]"),
                           QStringLiteral("3: ¿Capital de Italia? = Roma [Madrid; Oslo]")}
            << QStringList{"4: no key: the key column is empty",
                           "5: the key '4' names no answer column"};
        // Without a header the values decide: column 5 holds 2 and 3, both valid for three answer
        // columns, and no other column holds numbers.
        QTest::newRow("no header: the last column is the key")
            << QByteArray("Capital of France?,Berlin,Paris,Rome,2\n"
                          "Capital of Italy?,Madrid,Oslo,Rome,3\n")
            << QString()
            << QStringList{"1: Capital of France? = Paris [Berlin; Rome]",
                           "2: Capital of Italy? = Rome [Madrid; Oslo]"}
            << QStringList{};
        // Column 2 holds 2 and 3 and could pass for a key just as column 5 could, so column 2
        // stays the answer. The repeated 1 in the first row and 2 in the second are listed once.
        QTest::newRow("no header: small sums in the answer column make no key")
            << QByteArray("1+1?;2;1;3;1\n1+2?;3;1;2;2\n") << QString()
            << QStringList{"1: 1+1? = 2 [1; 3]", "2: 1+2? = 3 [1; 2]"} << QStringList{};
        // A last column that is 1 in both rows is taken as an ordinary wrong answer. As a key it
        // would pick the same right answers, but the 1 would be missing from the brackets.
        QTest::newRow("no header: one key value throughout makes no key")
            << QByteArray("A?;x;y;z;1\nB?;u;v;w;1\n") << QString()
            << QStringList{"1: A? = x [y; z; 1]", "2: B? = u [v; w; 1]"} << QStringList{};
        // The same heading names a key when its cells are numbers. Here the cell is a text, so it
        // is the answer.
        QTest::newRow("a key word over texts: the right answer itself")
            << QByteArray("Question\tCorrect\tWrong\tWrong\n"
                          "France\tParis\tLyon\tNice\n")
            << QString() << QStringList{"2: France = Paris [Lyon; Nice]"} << QStringList{};
        // An empty lead cell means no lead-in. It does not inherit "Capital of" from the row
        // above.
        QTest::newRow("a lead column: the stationary part")
            << QByteArray("lead;question;answer\nCapital of;France;Paris\n;Italy;Rome\n")
            << QString() << QStringList{"2: Capital of | France = Paris", "3: Italy = Rome"}
            << QStringList{};
    }
    void readsRows()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, title);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, leftOut);

        // Every row uses the .csv name, even those with tabs, semicolons or pipes, so the ending
        // must not settle the separator.
        const auto test = importQuestions(source, QStringLiteral("cards.csv"));
        QCOMPARE(test.error, QString());
        QCOMPARE(test.format, QStringLiteral("Delimited text"));
        QCOMPARE(test.title, title);
        QCOMPARE(questionLines(test), questions);
        QCOMPARE(leftOutLines(test), leftOut);
    }

    // Flash cards whose term and definition a separator of the teacher's choosing parts, as
    // Quizlet writes them; a file that a tab, comma or semicolon explains is read as before.
    void readsChosenTermSeparators_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("leftOut");

        // The separator is the dash with its blanks, so the hyphen in "well-known" does not split
        // the term.
        QTest::newRow("a dash between blanks, one inside a word, quotes kept")
            << "cards.csv"
            << QByteArray("dog - chien\nwell-known - bien connu\n\"big\" house - grande maison\n")
            << QStringList{"1: dog = chien", "2: well-known = bien connu",
                           "3: 'big' house = grande maison"}
            << QStringList{};
        // Blanks around the colons are not part of the term or definition, and the mix of line
        // endings must not leave a CR in "lune".
        QTest::newRow("colons, with blanks on some lines only")
            << "cards.txt" << QByteArray("sun :: soleil\nmoon::lune\r\nstar ::etoile\n")
            << QStringList{"1: sun = soleil", "2: moon = lune", "3: star = etoile"}
            << QStringList{};
        QTest::newRow("a bar after a question mark")
            << "cards.txt" << QByteArray("What? | Quoi ?\nWhy? | Pourquoi ?\n")
            << QStringList{"1: What? = Quoi ?", "2: Why? = Pourquoi ?"} << QStringList{};
        QTest::newRow("an arrow, comment and blank lines passed over")
            << "cards.txt" << QByteArray("# my deck\none => un\n\ntwo => deux\n# later\n")
            << QStringList{"2: one = un", "4: two = deux"} << QStringList{};
        // Only the first line has a comma, so commas cannot explain the text, and the one there
        // stays in the definition.
        QTest::newRow("commas inside some definitions only")
            << "cards.csv" << QByteArray("Paris - capital, France\nRome - capital of Italy\n")
            << QStringList{"1: Paris = capital, France", "2: Rome = capital of Italy"}
            << QStringList{};
        QTest::newRow("rows between semicolons, a dash between term and definition")
            << "cards.txt" << QByteArray("dog - chien;cat - chat;")
            << QStringList{"1: dog = chien", "1: cat = chat"} << QStringList{};

        QTest::newRow("rows between a chosen text, a tab between term and definition")
            << "cards.txt" << QByteArray("dog\tchien##cat\tchat##cow\tvache")
            << QStringList{"1: dog = chien", "1: cat = chat", "1: cow = vache"}
            << QStringList{};
        // A bar parted term from definition in an earlier row. Here each piece between bars has
        // its own dash, so the bars part rows.
        QTest::newRow("rows between bars, a dash between term and definition")
            << "cards.txt" << QByteArray("dog - chien | cat - chat | cow - vache\n")
            << QStringList{"1: dog = chien", "1: cat = chat", "1: cow = vache"}
            << QStringList{};
        // Both the dash and the comma would split each line, and the comma wins.
        QTest::newRow("a comma on every line: comma-separated as before")
            << "cards.csv" << QByteArray("a - b,c\nd - e,f\n")
            << QStringList{"1: a - b = c", "2: d - e = f"} << QStringList{};
        QTest::newRow("a tab on every line: tab-separated as before")
            << "cards.txt" << QByteArray("a :: b\tc\nd :: e\tf\n")
            << QStringList{"1: a :: b = c", "2: d :: e = f"} << QStringList{};
        QTest::newRow("a line without the separator: no separator")
            << "cards.csv" << QByteArray("dog - chien\ncat chat\n") << QStringList{}
            << QStringList{"1: no answer", "2: no answer"};
        QTest::newRow("the separator twice on a line: no separator")
            << "cards.csv" << QByteArray("a - b - c\nd - e\n") << QStringList{}
            << QStringList{"1: no answer", "2: no answer"};
        QTest::newRow("a list of items: nothing before the mark")
            << "cards.csv" << QByteArray("- apple\n- pear\n") << QStringList{}
            << QStringList{"1: no answer", "2: no answer"};
        QTest::newRow("the separator given in the header, rows between semicolons")
            << "cards.txt" << QByteArray("#separator:comma\ndog - chien;cat - chat\n")
            << QStringList{} << QStringList{"2: no answer"};
        QTest::newRow("the separator given in the header")
            << "cards.txt" << QByteArray("#separator:pipe\na - b|c\nd - e|f\n")
            << QStringList{"2: a - b = c", "3: d - e = f"} << QStringList{};
    }
    void readsChosenTermSeparators()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, source);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, leftOut);

        const auto test = importQuestions(source, fileName);
        // A text from which no question could be read still gives no error, only left-out entries.
        QCOMPARE(test.error, QString());
        QCOMPARE(test.format, QStringLiteral("Delimited text"));
        QCOMPARE(questionLines(test), questions);
        QCOMPARE(leftOutLines(test), leftOut);
    }

    // Every decision about the columns is told, in the order it was taken.
    void tellsTheColumnDecisions_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QStringList>("notes");

        // The key is named by its table column, 5, while "3 answer columns" counts only columns 2
        // to 4. The last note sums up the role of each column.
        QTest::newRow("header and key")
            << QByteArray("Question,Answer 1,Answer 2,Answer 3,correct\nA?,x,y,z,2\n")
            << QStringList{"Row 1 is a header: each of its cells names a column.",
                           "Column 5 (correct) is the key: each row's number or letter names "
                           "its right answer among the 3 answer columns.",
                           "Columns: 1 question, 2 choice, 3 choice, 4 choice, 5 key."};
        QTest::newRow("neither header nor key")
            << QByteArray("France\tParis\tLyon\n")
            << QStringList{"Row 1 is no header: 'France' names no column.",
                           "No key column: column 2 is the answer, the columns after it its "
                           "wrong answers.",
                           "Columns: 1 question, 2 answer, 3 wrong."};
        // The separator is told first because the columns exist only once it is chosen. Rows split
        // by tabs or commas have no such note.
        QTest::newRow("a chosen separator between term and definition")
            << QByteArray("dog - chien\ncat - chat\n")
            << QStringList{"Each line is a term and its definition, parted by ' - '.",
                           "Row 1 is no header: 'dog' names no column.",
                           "No key column: column 2 is the answer, the columns after it its "
                           "wrong answers.",
                           "Columns: 1 question, 2 answer."};
        // The source is that of the small sums in readsRows, where only the result is checked;
        // here it is the reason.
        QTest::newRow("the last column could be a key, but so could another")
            << QByteArray("1+1?;2;1;3;1\n1+2?;3;1;2;2\n")
            << QStringList{"Row 1 is no header: '1+1?' names no column.",
                           "No key column: column 5 holds numbers or letters of answers, but "
                           "so does column 2; column 2 is the answer.",
                           "Columns: 1 question, 2 answer, 3 wrong, 4 wrong, 5 wrong."};
    }
    void tellsTheColumnDecisions()
    {
        QFETCH(QByteArray, source);
        QFETCH(QStringList, notes);
        // The whole list is compared, so an added, missing or reordered note fails, as does any
        // change of wording.
        QCOMPARE(importQuestions(source, QStringLiteral("bank.csv")).notes, notes);
    }

    // The columns and the header as the teacher gives them.
    void readsTheGivenColumns_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("roles");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QString>("error");

        QTest::newRow("no header: the first row is a question")
            << "no" << QString()
            << QStringList{"1: Question = Answer 1 [Answer 2; Answer 3; correct]",
                           "2: France? = Berlin [Paris; Rome; 2]"}
            << QString();
        QTest::newRow("a header, columns given")
            << "yes"
            << "question,choice,choice,choice,key"
            << QStringList{"2: France? = Paris [Berlin; Rome]"} << QString();
        // Roles go by position, so Berlin in column 2 is the question. Columns 4 and 5 get no role
        // and are not added as wrong answers.
        QTest::newRow("columns given, the header found")
            << "auto"
            << "ignore,question,answer" << QStringList{"2: Berlin = Paris"} << QString();
        QTest::newRow("a stationary and a wrong column given")
            << "yes"
            << "stationary,question,answer,wrong,ignore"
            << QStringList{"2: France? | Berlin = Paris [Rome]"} << QString();
        // Roles that do not fit together refuse the whole text with an error, where an unusable
        // row would only be left out.
        QTest::newRow("a key without choices")
            << "auto"
            << "question,answer,key" << QStringList{}
            << "The columns cannot be read so: a key column, but no choice column for it to "
               "name.";
        QTest::newRow("no question") << "auto"
                                     << "answer,wrong" << QStringList{}
                                     << "The columns cannot be read so: no column is the question.";
    }
    void readsTheGivenColumns()
    {
        QFETCH(QString, header);
        QFETCH(QString, roles);
        QFETCH(QStringList, questions);
        QFETCH(QString, error);

        quorvin::exchange::ColumnChoice choice;
        // The result is dereferenced at once, so a row may only use header and role names that
        // these lookups know.
        choice.header = *quorvin::exchange::headerRowNamed(header);
        // An empty text stands for no roles given: the member keeps its default and the import
        // finds the columns itself.
        if (!roles.isEmpty())
            choice.roles = *quorvin::exchange::columnRolesNamed(roles);
        // The text is the same for every row, so differences between the results come from the
        // choice alone.
        const auto test = importQuestions("Question,Answer 1,Answer 2,Answer 3,correct\n"
                                          "France?,Berlin,Paris,Rome,2\n",
                                          QStringLiteral("bank.csv"), choice);
        QCOMPARE(test.error, error);
        QCOMPARE(questionLines(test), questions);
    }
};

QTEST_GUILESS_MAIN(DelimitedTest)
#include "tst_delimited.moc"
