// Looking up a Qt-free text in the installed translations.
#include "ui/TranslatedText.h"

#include <QCoreApplication>

namespace talvo {

QString Translated(const TextTemplate &text)
{
    return QCoreApplication::translate(text.Context, text.English);
}

QString Translated(const PlayerText &text)
{
    const std::vector<std::string> values =
        ValuesOf(text, [](const TextTemplate &name) { return Translated(name).toStdString(); });
    return QString::fromStdString(FillIn(Translated(text.Template).toStdString(), values));
}

} // namespace talvo
