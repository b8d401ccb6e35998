// Puts the game's own translation, and Qt's for its standard buttons, in
// front of every text the windows show.
#pragma once

#include <QStringList>

class QCoreApplication;

namespace talvo {

// Installs the translation for the first of the player's languages (best
// first, as QLocale::uiLanguages() lists them) that the game speaks, and
// Qt's own for that language when the system has it. English is the
// language the texts are written in: a list that reaches English before
// any language the game has a translation for installs nothing, and so
// does a list without one. Returns the language installed ("de"), or an
// empty text. Call it before the first window is made.
QString InstallTranslations(QCoreApplication &app, const QStringList &uiLanguages);

} // namespace talvo
