// The options of talvo, parsed by QCommandLineParser and checked strictly:
// a value that is not exactly right is refused, never guessed at.
#include "ui/GameCommandLine.h"

#include "game/Levels.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace talvo {

namespace {

QString Translated(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

CommandLineRequest Refusal(const QString &message)
{
    CommandLineRequest request;
    request.Do = CommandLineRequest::Action::Refuse;
    request.Text = Translated("talvo: %1\nTry 'talvo --help' for more information.\n").arg(message);
    return request;
}

// An option given twice is refused rather than one of the values taken.
bool GivenOnce(const QCommandLineParser &parser, const QCommandLineOption &option, QString &error)
{
    if (parser.values(option).size() <= 1)
        return true;
    error = Translated("the option --%1 is given more than once").arg(option.names().constLast());
    return false;
}

} // namespace

CommandLineRequest ReadCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Translated("TALVO, a puzzle game: jump the cubes until every colour stands in one line.\n"
                   "Keys: Ctrl+Z undo, Ctrl+Shift+Z or Ctrl+Y redo, Ctrl+R restart the deal,\n"
                   "H hint, Ctrl+I level and deal, F1 help, Ctrl+Q quit."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Translated("Show this help and end."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     Translated("Show the version and end."));
    const QCommandLineOption level(QStringLiteral("level"),
                                   Translated("Start at level N (1 to 16) instead of level 1."),
                                   QStringLiteral("N"));
    const QCommandLineOption seed(
        QStringLiteral("seed"),
        Translated("Deal the first board from seed S (0 to 4294967295) instead of the time of day. "
                   "Level N with seed S is the deal that talvo-solve N --seed S solves."),
        QStringLiteral("S"));
    parser.addOptions({help, version, level, seed});
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        Translated("A board file (.pup) to load into the level once the game has started."),
        QStringLiteral("[FILE]"));

    if (!parser.parse(arguments))
        return Refusal(parser.errorText());
    CommandLineRequest request;
    if (parser.isSet(help)) {
        request.Do = CommandLineRequest::Action::ShowHelp;
        request.Text = parser.helpText();
        return request;
    }
    if (parser.isSet(version)) {
        request.Do = CommandLineRequest::Action::ShowVersion;
        request.Text = QStringLiteral("talvo %1\n").arg(QStringLiteral(TALVO_VERSION));
        return request;
    }
    QString error;
    if (!GivenOnce(parser, level, error) || !GivenOnce(parser, seed, error))
        return Refusal(error);
    if (parser.isSet(level)) {
        const QString text = parser.value(level);
        const std::optional<int> number = LevelFromText(text.toStdString());
        if (!number)
            return Refusal(Translated("the level must be a whole number from 1 to %1, not \"%2\"")
                               .arg(LevelCount)
                               .arg(text));
        request.Options.Level = *number;
    }
    if (parser.isSet(seed)) {
        const QString text = parser.value(seed);
        request.Options.Seed = SeedFromText(text.toStdString());
        if (!request.Options.Seed)
            return Refusal(
                Translated("the seed must be a whole number from 0 to 4294967295, not \"%1\"").arg(text));
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Refusal(Translated("give one board file at most, not %1").arg(files.size()));
    if (!files.isEmpty())
        request.BoardPath = files.constFirst();
    return request;
}

} // namespace talvo
