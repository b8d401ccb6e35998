// The compiled-in translations and Qt's installed ones.
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Q_INIT_RESOURCE names a function of the global namespace, so it cannot be
// used inside ours.
static void LoadTranslationResources()
{
    Q_INIT_RESOURCE(talvo_translations);
}

namespace talvo {

namespace {

// The .qm files that lrelease makes from translations/talvo_<language>.ts.
const QString OwnDirectory = QStringLiteral(":/translations");

// Loads talvo_<language>.qm, with QTranslator's fallbacks from a region to
// its language ("de_AT" finds "de").
bool LoadOwn(QTranslator &translator, const QLocale &language)
{
    return translator.load(language, QStringLiteral("talvo"), QStringLiteral("_"), OwnDirectory);
}

} // namespace

QString InstallTranslations(QCoreApplication &app, const QStringList &uiLanguages)
{
    LoadTranslationResources();
    for (const QString &name : uiLanguages) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            return {};
        auto *own = new QTranslator(&app);
        if (!LoadOwn(*own, language)) {
            delete own;
            continue;
        }
        app.installTranslator(own);
        // Qt's texts (Yes, No, OK, its file errors) in the same language.
        // A system without them keeps Qt's English ones.
        auto *qt = new QTranslator(&app);
        if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            app.installTranslator(qt);
        else
            delete qt;
        return own->language();
    }
    return {};
}

} // namespace talvo
