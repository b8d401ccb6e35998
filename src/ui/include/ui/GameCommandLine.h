// The game's command line, talvo [--level N | --continue] [--seed S] [--marks]
// [FILE], read into what to start with, or the text to print instead of starting.
#pragma once

#include "game/StartOptions.h"

#include <QString>
#include <QStringList>

namespace talvo {

struct CommandLineRequest {
    enum class Action {
        Play,        // start with Options, then open BoardPath if it is set
        ShowHelp,    // print Text on standard output and end
        ShowVersion, // the same
        Refuse,      // print Text on standard error and end with a failure
    };
    Action Do = Action::Play;
    StartOptions Options;
    QString BoardPath;
    QString Text;
};

// The arguments as QCoreApplication::arguments() gives them, program first.
// Texts are translated, so an application object must exist.
CommandLineRequest ReadCommandLine(const QStringList &arguments);

} // namespace talvo
