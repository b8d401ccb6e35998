// A second game's writes, for the tests of two writers at once and of a
// writer killed mid-write: solves level LEVEL COUNT times (0: until killed)
// through the game's own records store.
// Usage: records_writer FILE LEVEL COUNT
#include "ui/RecordsStore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: records_writer FILE LEVEL COUNT\n", stderr);
        return 2;
    }
    talvo::RecordsStore store(QString::fromLocal8Bit(argv[1]));
    const int level = QByteArray(argv[2]).toInt();
    const int count = QByteArray(argv[3]).toInt();
    for (int i = 0; count == 0 || i < count; ++i) {
        talvo::SolvedLevel solved;
        solved.Level = level;
        solved.Moves = 1000 - i % 1000; // a new best each time, so every write changes the file
        solved.Deal = static_cast<std::uint32_t>(i);
        if (!store.RecordSolved(solved))
            return 1;
    }
    return 0;
}
