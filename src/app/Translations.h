#pragma once

#include <QString>
#include <QStringList>

namespace quorvin::app {

// The languages the program has a catalogue of, besides English, which its texts are written in.
QStringList translatedLanguages();

// The language the program speaks for a desktop that asks for `uiLanguages` in this order
// (QLocale::uiLanguages(): "de-AT", "de", ...): the first that is English or has a catalogue.
// Empty for English, and for a desktop that asks for no language the program has.
QString chosenLanguage(const QStringList &uiLanguages);

// Installs the program's catalogue of the language the desktop asks for, and Qt's own for its
// standard dialogs and buttons with it, into the running application. Returns the language
// installed, empty when the program speaks English. Needs a QCoreApplication.
QString installTranslations();

// The language installTranslations() installed; empty for English.
QString installedLanguage();

} // namespace quorvin::app
