// A save as the game makes one, of a board or of a solve into the records,
// in a process set up by the game's own start-up code. Started under a
// file-size limit it prints the message the player would see; a process not
// set up that way dies of the limit's signal.
#include "game/Board.h"
#include "platform/ProcessSetup.h"
#include "ui/BoardFileIo.h"
#include "ui/RecordsStore.h"

#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    talvo::SetUpProcess();
    const bool records = argc == 3 && std::strcmp(argv[1], "--records") == 0;
    if (argc != 2 && !records) {
        std::fputs("usage: save_under_file_limit [--records] FILE\n", stderr);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[argc - 1]);
    if (records) {
        talvo::RecordsStore store(path, [](const QString &message) { std::puts(qPrintable(message)); });
        std::puts(store.RecordSolved({1, 1, 7u, {}}) ? "saved" : "not saved");
        return 0;
    }
    talvo::Board board{};
    const std::optional<QString> failure = talvo::SaveBoardFile(path, board);
    std::puts(failure ? qPrintable(*failure) : "saved");
    return 0;
}
