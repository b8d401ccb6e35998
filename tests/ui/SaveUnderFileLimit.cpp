// A save as the game makes one, in a process set up by the game's own
// start-up code. Started under a file-size limit it prints the message the
// player would see; a process not set up that way dies of the limit's signal.
#include "game/Board.h"
#include "platform/ProcessSetup.h"
#include "ui/BoardFileIo.h"

#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    talvo::SetUpProcess();
    if (argc != 2) {
        std::fputs("usage: save_under_file_limit FILE\n", stderr);
        return 2;
    }
    talvo::Board board{};
    const std::optional<QString> failure =
        talvo::SaveBoardFile(QString::fromLocal8Bit(argv[1]), board);
    std::puts(failure ? qPrintable(*failure) : "saved");
    return 0;
}
