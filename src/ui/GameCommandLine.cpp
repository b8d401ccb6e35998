// The options of talvo, parsed by QCommandLineParser and checked strictly:
// a value that is not exactly right is refused, never guessed at.
#include "ui/GameCommandLine.h"

#include "ui/TranslatedText.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace talvo {

namespace {

struct Options {
    QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("CommandLine", "Show this help and end.")};
    QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")},
                               QCoreApplication::translate("CommandLine", "Show the version and end.")};
    QCommandLineOption Level{
        QStringLiteral("level"),
        QCoreApplication::translate("CommandLine", "Start at level N (1 to 16) instead of level 1."),
        QStringLiteral("N")};
    QCommandLineOption Continue{
        QStringLiteral("continue"),
        QCoreApplication::translate("CommandLine",
                                    "Start at the level after the highest one solved so far (level 1 "
                                    "while none is, level 16 once all are).")};
    QCommandLineOption Seed{
        QStringLiteral("seed"),
        QCoreApplication::translate("CommandLine",
                                    "Deal the first board from seed S (0 to 4294967295) instead of the "
                                    "time of day. Level N with seed S is the deal that talvo-solve N "
                                    "--seed S solves."),
        QStringLiteral("S")};
    QCommandLineOption Marks{
        QStringLiteral("marks"),
        QCoreApplication::translate("CommandLine",
                                    "Draw a mark of its own on each colour's cubes (red a dot, green a "
                                    "bar, blue a cross, yellow a ring, purple a triangle), to tell the "
                                    "colours apart by shape. Ctrl+M turns the marks on and off, and the "
                                    "game remembers the choice.")};
};

void Describe(QCommandLineParser &parser, const Options &options)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "TALVO, a puzzle game: jump the cubes until every colour stands in one line.\n"
        "Keys: Ctrl+Z undo, Ctrl+Shift+Z or Ctrl+Y redo, Ctrl+R restart the deal,\n"
        "H hint, Ctrl+I level, deal, moves and shortest solution,\n"
        "Ctrl+L levels and records, Ctrl+M colour marks, F1 help, Ctrl+Q quit.\n"
        "Without a mouse: the arrow keys show and move a cursor on the board,\n"
        "Space or Enter presses its cell, Shift+H makes the hinted move.\n"
        "The records are kept in talvo/records.json in the user's data folder\n"
        "($XDG_DATA_HOME, by default ~/.local/share); remove the file to start afresh."));
    parser.addOptions(
        {options.Help, options.Version, options.Level, options.Continue, options.Seed, options.Marks});
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("CommandLine",
                                    "A board file (.pup) to load into the level once the game has started."),
        QStringLiteral("[FILE]"));
}

// Builds a fresh request, so values read before the fault do not reach the caller.
CommandLineRequest Refusal(const QString &message)
{
    CommandLineRequest request;
    request.Do = CommandLineRequest::Action::Refuse;
    request.Text = QCoreApplication::translate(
                       "CommandLine", "talvo: %1\nTry 'talvo --help' for more information.\n")
                       .arg(message);
    return request;
}

// The level, the seed, the marks and the file into request; the reason when one of
// them is wrong. An option given twice is refused rather than one of its
// values taken.
std::optional<QString> ReadValues(const QCommandLineParser &parser, const Options &options,
                                  CommandLineRequest &request)
{
    for (const QCommandLineOption *option : {&options.Level, &options.Seed})
        if (parser.values(*option).size() > 1)
            return QCoreApplication::translate("CommandLine", "the option --%1 is given more than once")
                .arg(option->names().constLast());
    request.Options.Continue = parser.isSet(options.Continue);
    if (request.Options.Continue && parser.isSet(options.Level))
        return QCoreApplication::translate("CommandLine", "give --level or --continue, not both");
    if (parser.isSet(options.Level)) {
        const QString text = parser.value(options.Level);
        const std::optional<int> level = LevelFromText(text.toStdString());
        if (!level)
            return Translated(LevelRefusal(text.toStdString()));
        request.Options.Level = *level;
    }
    if (parser.isSet(options.Seed)) {
        const QString text = parser.value(options.Seed);
        request.Options.Seed = SeedFromText(text.toStdString());
        if (!request.Options.Seed)
            return Translated(SeedRefusal(text.toStdString()));
    }
    request.Options.Marks = parser.isSet(options.Marks);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return QCoreApplication::translate("CommandLine", "give one board file at most, not %1").arg(files.size());
    if (!files.isEmpty())
        request.BoardPath = files.constFirst();
    return std::nullopt;
}

} // namespace

// The first argument must be the program's name, as in QCoreApplication::arguments(), because the
// parser skips it.
CommandLineRequest ReadCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    const Options options;
    Describe(parser, options);
    // parse only reports a failure, whereas process would print the message and end the program
    // itself, leaving the caller no request to act on.
    if (!parser.parse(arguments))
        return Refusal(parser.errorText());
    CommandLineRequest request;
    // Help comes before version, and both before the values, so "--help --level 99" shows the help
    // instead of refusing the level. An unknown option has already been refused above, even next
    // to --help.
    if (parser.isSet(options.Help)) {
        request.Do = CommandLineRequest::Action::ShowHelp;
        request.Text = parser.helpText();
    } else if (parser.isSet(options.Version)) {
        request.Do = CommandLineRequest::Action::ShowVersion;
        request.Text = QStringLiteral("talvo %1\n").arg(QStringLiteral(TALVO_VERSION));
    } else if (const std::optional<QString> error = ReadValues(parser, options, request)) {
        return Refusal(*error);
    }
    // Reached for help, version and accepted values alike; in the last case Do keeps the value a
    // new request starts with.
    return request;
}

} // namespace talvo
