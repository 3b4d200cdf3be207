/*
 * Checks which language the program picks from the desktop's list, that the catalogues built into
 * it load, and what a translation changes and what it must leave alone. The choice is tested as a
 * plain function on lists, the command line by running the built program as a child process, and
 * the record and the printed paper inside this process under a German translator. An installed
 * translator acts on the whole process, so a test that installs one takes it out again before its
 * last checks, and the test that leaves the catalogues in has to run last.
 */
#include "app/HelpPage.h"
#include "app/QuorvinWindow.h"
#include "app/Translations.h"
#include "printing/TestPaper.h"
#include "support/LoadedRun.h"
#include "support/PdfWords.h"
#include "support/TakingDriver.h"
#include "ui_QuorvinWindow.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace quorvin;

namespace {

// What `quorvin ARGUMENT` prints on standard output and standard error with the desktop's
// language set to `language` (LANGUAGE; empty leaves it unset) under the C locale.
QString programOutput(const QString &argument, const QString &language)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // This process runs under LANGUAGE=de:fr for the sake of the last test; inherited, it would
    // turn the runs meant to be English into German ones.
    environment.remove(QStringLiteral("LANGUAGE"));
    if (!language.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), language);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVIN_EXECUTABLE), {argument});
    if (!program.waitForFinished(60000))
        return QStringLiteral("(the program did not end)");
    return QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
}

} // namespace

class LanguagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theDesktopsFirstKnownLanguageIsChosen_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German of Austria") << QStringList{"de-AT", "de"} << "de";
        // No plain "fr" follows in this list, so the result must come from cutting "fr_CA" down to
        // its language.
        QTest::newRow("written with an underscore") << QStringList{"fr_CA"} << "fr";
        QTest::newRow("Spanish of Mexico") << QStringList{"es-MX", "es"} << "es";
        // English ends the search although German follows; the empty result stands for the
        // program's own texts, which need no catalogue.
        QTest::newRow("English first") << QStringList{"en-GB", "de"} << "";
        // Unlike English, a language without a catalogue is passed over and the next one gets its
        // turn.
        QTest::newRow("no catalogue, then one") << QStringList{"it-IT", "it", "fr"} << "fr";
        QTest::newRow("no catalogue at all") << QStringList{"pt-BR", "ja"} << "";
        QTest::newRow("the C locale") << QStringList{"C", "de"} << "";
        QTest::newRow("nothing asked") << QStringList{} << "";
    }

    void theDesktopsFirstKnownLanguageIsChosen()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        QCOMPARE(app::chosenLanguage(uiLanguages), chosen);
    }

    // Each catalogue is compiled into the program and translates the main window.
    void everyCatalogueTranslates_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : app::translatedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyCatalogueTranslates()
    {
        QFETCH(QString, language);
        QTranslator catalogue;
        // The ":/" path is the resources inside the program; load() adds ".qm" itself, so "de"
        // leads to :/quorvin/translations/quorvin_de.qm.
        QVERIFY(catalogue.load(QStringLiteral("quorvin_") + language,
                               QStringLiteral(":/quorvin/translations")));
        // The catalogue is asked directly, not installed: it returns an empty string for a text it
        // lacks, where QCoreApplication::translate() would give back the English and hide the gap.
        QVERIFY(!catalogue.translate("QuorvinWindow", "&File").isEmpty());
        QVERIFY(!catalogue.translate("QuorvinWindow", "Student name").isEmpty());
    }

    // The command line speaks the desktop's language; English and a language without a
    // catalogue get the program's own texts.
    void theCommandLineFollowsTheDesktop()
    {
        const QString english = programOutput(QStringLiteral("--help"), QString());
        // This also rules out the text of a run that did not end, as two of those would compare
        // equal in the next lines.
        QVERIFY2(english.contains(QLatin1String("--screenshot")), qPrintable(english));
        QCOMPARE(programOutput(QStringLiteral("--help"), QStringLiteral("en")), english);
        QCOMPARE(programOutput(QStringLiteral("--help"), QStringLiteral("it")), english);
        const QString german = programOutput(QStringLiteral("--help"), QStringLiteral("de"));
        QVERIFY2(german != english, qPrintable(german));
        // Options are never translated.
        QVERIFY2(german.contains(QLatin1String("--screenshot")), qPrintable(german));
        const QString wrong = programOutput(QStringLiteral("--nonsense"), QStringLiteral("fr"));
        QVERIFY2(wrong != programOutput(QStringLiteral("--nonsense"), QString()),
                 qPrintable(wrong));
    }

    // A results record is a file: a run in German writes the bytes a run in English writes.
    void aGermanRunWritesTheEnglishRecord()
    {
        QByteArray englishRecord;
        QString englishFile;
        {
            // This scope ends the English run before the translator goes in; the title and the
            // record are copied out of it for the comparison.
            testing::StartedRun run(testing::capitalsQuestions());
            englishFile = run.ui().mnuFileMenu->title();
            QVERIFY(run.answerAll(testing::capitalsAnswers()));
            englishRecord = run.fixture.readFile(run.state().ResultsPath);
        }
        // Two empty records would be equal and prove nothing.
        QVERIFY(!englishRecord.isEmpty());

        QTranslator german;
        QVERIFY(
            german.load(QStringLiteral("quorvin_de"), QStringLiteral(":/quorvin/translations")));
        QVERIFY(QCoreApplication::installTranslator(&german));
        testing::StartedRun run(testing::capitalsQuestions());
        // The window speaks German, so the run below is a German one.
        QVERIFY(run.ui().mnuFileMenu->title() != englishFile);
        QVERIFY(run.answerAll(testing::capitalsAnswers()));
        const QByteArray germanRecord = run.fixture.readFile(run.state().ResultsPath);
        // QCOMPARE leaves the function when it fails, so the translator goes out first; after an
        // earlier failure QTranslator's destructor takes it out.
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(germanRecord, englishRecord);
    }

    // A printed paper's own words (the name and date line, the key's heading) are in
    // the language; the test's questions are not.
    void aPaperPrintedInGermanSpeaksGerman()
    {
        if (!testing::havePdfToText())
            QSKIP("pdftotext (poppler-utils) is missing");
        QTranslator german;
        QVERIFY(
            german.load(QStringLiteral("quorvin_de"), QStringLiteral(":/quorvin/translations")));
        QVERIFY(QCoreApplication::installTranslator(&german));
        const testfiles::TestContent test =
            testing::loadScript(QStringLiteral("Capitals"), testing::capitalsQuestions()).test;
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("paper.pdf"));
        // The outcome is kept until the translator is out, which is done as soon as the German
        // words are in the PDF.
        const bool written =
            printing::writeTestPaperPdf(printing::makeTestPaper(test, {1, 5, true}), pdf);
        QCoreApplication::removeTranslator(&german);
        QVERIFY(written);
        QStringList pages;
        for (const testing::PdfPage &page : testing::pdfWordPages(pdf))
            pages << page.text();
        const QString printed = pages.join(QLatin1Char(' '));
        for (const char *word : {"Datum:", "Lösungsschlüssel:", "Alabama"})
            QVERIFY2(printed.contains(QString::fromUtf8(word)), qPrintable(printed));
        QVERIFY2(!printed.contains(QLatin1String("Date:")), qPrintable(printed));
    }

    // Last, as it leaves the catalogues installed: this program runs with LANGUAGE=de:fr.
    void theDesktopsLanguageIsInstalledWithQtsOwn()
    {
        QCOMPARE(app::installTranslations(), QStringLiteral("de"));
        QCOMPARE(app::installedLanguage(), QStringLiteral("de"));
        // translate() gives back the source text when no catalogue has it, so a difference proves
        // a translation.
        QVERIFY(QCoreApplication::translate("QuorvinWindow", "&File") != QLatin1String("&File"));
        // Checked before the lookup below, so that a missing Qt package is reported by name and
        // not as an untranslated "Cancel".
        QVERIFY2(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                               QStringLiteral("/qtbase_de.qm")),
                 "Qt's German catalogue is missing (qt6-translations-l10n)");
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));

        // The help page in the same language, its version filled in.
        const QUrl page = app::HelpPage::url();
        QVERIFY2(page.isLocalFile(), qPrintable(page.toString()));
        QCOMPARE(QFileInfo(page.toLocalFile()).fileName(), QStringLiteral("readme.de.html"));
        QFile file(page.toLocalFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("<html lang=\"de\">"));
        QVERIFY(text.contains(QUORVIN_VERSION));
        // The version alone could be found in one place while a second placeholder stayed
        // unfilled.
        QVERIFY(!text.contains("@QUORVIN_VERSION@"));
    }
};

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
