#include "results/RecordText.h"

#include <QTest>

using namespace quorvin::results;

class RecordTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stampText_data()
    {
        QTest::addColumn<QString>("dateTime");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("colons stay blanks, blanks become _") << "11/5/2021 9:08:07 AM"
                                                             << "11-5-2021_9 08 07_AM";
        QTest::newRow("dots and dashes are kept") << "05.11.2021 09:08:07"
                                                  << "05.11.2021_09 08 07";
        QTest::newRow("ISO date") << "2021-11-05 21:08:07"
                                  << "2021-11-05_21 08 07";
        QTest::newRow("every other forbidden character") << "a\\b*c?d\"e<f>g|h"
                                                         << "a_b_c_d_e_f_g_h";
        QTest::newRow("a replacement is not replaced again") << "/:"
                                                             << "- ";
    }

    void stampText()
    {
        QFETCH(QString, dateTime);
        QFETCH(QString, stamp);
        QCOMPARE(stampTextOf(dateTime), stamp);
    }

    void studentName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("slash and colon dropped") << "Ann/Lee:"
                                                 << "AnnLee";
        QTest::newRow("blanks kept") << "Ann Lee"
                                     << "Ann Lee";
        QTest::newRow("all nine dropped") << "/\\:*?\"<>|x"
                                          << "x";
        QTest::newRow("other characters kept") << "Zoë O'Neil-Smith."
                                               << "Zoë O'Neil-Smith.";
    }

    void studentName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, cleaned);
        QCOMPARE(cleanedStudentName(typed), cleaned);
    }

    void fileName_data()
    {
        QTest::addColumn<QString>("testName");
        QTest::addColumn<QString>("student");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("Ann Lee takes Capitals")
            << "Capitals"
            << "Ann Lee"
            << "83.33"
            << "Capitals_Ann Lee_83.33 percent_11-5-2021_9 08 07_AM_Results.csv";
        QTest::newRow("question mark left out of the file name only")
            << "Capitals?"
            << "Ann"
            << "100"
            << "Capitals_Ann_100 percent_11-5-2021_9 08 07_AM_Results.csv";
        QTest::newRow("a backslash cannot add a folder")
            << "..\\..\\Cap"
            << "Ann"
            << "0"
            << "Cap_Ann_0 percent_11-5-2021_9 08 07_AM_Results.csv";
        QTest::newRow("control characters left out")
            << "Cap\titals"
            << "Ann\nLee"
            << "50"
            << "Capitals_AnnLee_50 percent_11-5-2021_9 08 07_AM_Results.csv";
        QTest::newRow("no score yet") << "Capitals"
                                      << "Ann"
                                      << ""
                                      << "Capitals_Ann_ percent_11-5-2021_9 08 07_AM_Results.csv";
    }

    void fileName()
    {
        QFETCH(QString, testName);
        QFETCH(QString, student);
        QFETCH(QString, score);
        QFETCH(QString, fileName);
        QCOMPARE(resultsFileName(testName, student, score, QStringLiteral("11-5-2021_9 08 07_AM")),
                 fileName);
    }

    void resultsFolderIsInsideTheTestsFolder_data()
    {
        QTest::addColumn<QString>("tests");
        QTest::addColumn<QString>("results");
        QTest::newRow("default") << "c:\\Test\\Tests"
                                 << "c:\\Test\\Tests\\Results\\";
        QTest::newRow("drive root: no separator check") << "c:\\"
                                                        << "c:\\\\Results\\";
    }

    void resultsFolderIsInsideTheTestsFolder()
    {
        QFETCH(QString, tests);
        QFETCH(QString, results);
        QCOMPARE(resultsFolderOf(tests), results);
    }

    void recordJoinsLinesWithCrLf()
    {
        RecordRow wrong{"Wrong", "Add : ", "4, 5", "9", "8", {"8", "9", "10", "11"}};
        RecordRow unanswered{"", "Add : ", "1 + 1", "2", "", {"2", "3", "4", "5"}};
        const QString record =
            recordText(firstLine("BOR", "0", "Ann", "stamp", "Sums"), {wrong, unanswered});
        QCOMPARE(record, QStringLiteral("BOR,0 %,Ann,stamp,Sums\r\n"
                                        "Question #,Result,Stationary,Question,Correct Answer,"
                                        "Answer Chosen,Choice 1,Choice 2,Choice 3,Choice 4\r\n"
                                        "1,Wrong,Add : ,\"4, 5\",9,8,8,9,10,11\r\n"
                                        "2,,Add : ,1 + 1,2,,2,3,4,5\r\n"
                                        "EOR\r\n"));
    }

    // A field holding a comma is quoted, and only such a field: a row without one keeps its
    // bytes, so every reader of comma-separated text sees ten fields in every row.
    void rowFieldsHoldingACommaAreQuoted_data()
    {
        QTest::addColumn<QStringList>("texts"); // result, stationary, question, answer, chosen,
                                                // choices 1 to 4
        QTest::addColumn<QString>("line");
        QTest::newRow("no comma: as it is")
            << QStringList{"Correct", "The Capital of : ", "Alabama", "Montgomery", "Montgomery",
                           "Juneau",  "Montgomery",        "Phoenix", "Denver"}
            << "3,Correct,The Capital of : ,Alabama,Montgomery,Montgomery,Juneau,Montgomery,"
               "Phoenix,Denver";
        QTest::newRow("a comma in the answer, the pick and a choice")
            << QStringList{"Wrong",  "Say thanks : ", "French and German", "merci, danke", "thanks",
                           "thanks", "merci, danke",  "gracias",           "grazie"}
            << "3,Wrong,Say thanks : ,French and German,\"merci, danke\",thanks,thanks,"
               "\"merci, danke\",gracias,grazie";
        QTest::newRow("a lone comma, a comma at the end, empty fields")
            << QStringList{"", ",", "4,", "", "", "", "", "", ""} << "3,,\",\",\"4,\",,,,,,";
        QTest::newRow("blanks and quotes-free text around a comma kept")
            << QStringList{"", " a , b ", "x", "y", "", "y", "z", "w", "v"}
            << "3,,\" a , b \",x,y,,y,z,w,v";
    }

    void rowFieldsHoldingACommaAreQuoted()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, line);
        const RecordRow row{texts[0], texts[1], texts[2],
                            texts[3], texts[4], {texts[5], texts[6], texts[7], texts[8]}};
        QCOMPARE(rowLine(3, row), line);
    }

    void firstLineFieldsHoldingACommaAreQuoted_data()
    {
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("student");
        QTest::addColumn<QString>("test");
        QTest::addColumn<QString>("line");
        QTest::newRow("no comma: as it is") << "83.33"
                                            << "Ann Lee"
                                            << "Capitals"
                                            << "BOR,83.33 %,Ann Lee,11-5-2021_9 08 07_AM,Capitals";
        QTest::newRow("a decimal comma") << "83,33"
                                         << "Ann Lee"
                                         << "Capitals"
                                         << "BOR,\"83,33 %\",Ann Lee,11-5-2021_9 08 07_AM,Capitals";
        QTest::newRow("commas in both names")
            << "100"
            << "Lee, Ann"
            << "Capitals, USA"
            << "BOR,100 %,\"Lee, Ann\",11-5-2021_9 08 07_AM,\"Capitals, USA\"";
    }

    void firstLineFieldsHoldingACommaAreQuoted()
    {
        QFETCH(QString, score);
        QFETCH(QString, student);
        QFETCH(QString, test);
        QFETCH(QString, line);
        QCOMPARE(firstLine("BOR", score, student, "11-5-2021_9 08 07_AM", test), line);
    }
};

QTEST_MAIN(RecordTextTest)
#include "tst_recordtext.moc"
