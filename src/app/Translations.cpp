#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quorvin::app {
namespace {

constexpr char CataloguePath[] = ":/quorvin/translations";

QString g_installed;

// "de-AT", "de_AT" and "de" all ask for German; "C" and "POSIX" ask for the program's own texts.
QString languageOf(const QString &uiLanguage)
{
    if (uiLanguage == QLatin1String("C") || uiLanguage == QLatin1String("POSIX"))
        return QStringLiteral("en");
    return uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

} // namespace

QStringList translatedLanguages()
{
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

QString chosenLanguage(const QStringList &uiLanguages)
{
    const QStringList translated = translatedLanguages();
    for (const QString &uiLanguage : uiLanguages) {
        const QString language = languageOf(uiLanguage);
        // English is the program's own: a desktop that prefers it to a catalogue gets it.
        if (language == QLatin1String("en"))
            return {};
        if (translated.contains(language))
            return language;
    }
    return {};
}

QString installTranslations()
{
    const QString language = chosenLanguage(QLocale::system().uiLanguages());
    if (language.isEmpty() || !QCoreApplication::instance())
        return {};
    auto *ours = new QTranslator(QCoreApplication::instance());
    if (!ours->load(QStringLiteral("quorvin_") + language, QString::fromLatin1(CataloguePath)) ||
        !QCoreApplication::installTranslator(ours)) {
        delete ours;
        return {};
    }
    // Qt's own texts (the standard buttons, the file and print dialogs) in the same language;
    // a desktop without Qt's catalogues keeps them in English.
    auto *qts = new QTranslator(QCoreApplication::instance());
    if (qts->load(QStringLiteral("qtbase_") + language,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qts);
    else
        delete qts;
    g_installed = language;
    return language;
}

QString installedLanguage()
{
    return g_installed;
}

} // namespace quorvin::app
