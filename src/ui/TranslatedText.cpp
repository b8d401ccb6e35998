// Looking up a Qt-free text in the installed translations.
#include "ui/TranslatedText.h"

#include <QCoreApplication>

namespace talvo {

QString Translated(const PlayerText &text)
{
    const QString translated =
        QCoreApplication::translate(text.Template.Context, text.Template.English);
    return QString::fromStdString(FillIn(translated.toStdString(), text.Values));
}

} // namespace talvo
