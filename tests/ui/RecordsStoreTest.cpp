// The records file on its own: what solves add up to, what a newer version
// wrote, files that cannot be read, two writers at once and a writer killed
// in the middle of a write.
#include "RecordsFolder.h"
#include "RecordsCases.h"

#include "support/PrintQString.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <chrono>
#include <random>
#include <thread>
#include <vector>

namespace talvo {
namespace {

// A store whose messages for the player are kept for the test to read.
struct HeardStore {
    explicit HeardStore(const QString &path)
        : Store(path, [this](const QString &message) { Heard.push_back(message); })
    {
    }
    std::vector<QString> Heard;
    RecordsStore Store;
};

void ExpectRecord(const LevelRecord &actual, const LevelRecord &expected)
{
    EXPECT_EQ(actual.Solved, expected.Solved);
    EXPECT_EQ(actual.FewestMoves, expected.FewestMoves);
    EXPECT_EQ(actual.BestDeal, expected.BestDeal);
    EXPECT_EQ(actual.Shortest, expected.Shortest);
}

TEST(RecordsStore, SolvesAddUpToTheRecords)
{
    struct Case {
        const char *what;
        std::vector<SolvedLevel> solves;
        LevelRecord level3;
        int highest;
    };
    const Case cases[] = {
        {"a first solve", {{3, 34, 7u, {}}}, {1, 34, 7u, {}}, 3},
        {"a worse result keeps the best", {{3, 34, 7u, {}}, {3, 40, 8u, 30}}, {2, 34, 7u, {}}, 3},
        {"a better result comes with its shortest", {{3, 34, 7u, 30}, {3, 31, 9u, 28}}, {2, 31, 9u, 28}, 3},
        {"a better result drops the old deal's shortest", {{3, 34, 7u, 30}, {3, 32, 9u, {}}},
         {2, 32, 9u, {}}, 3},
        {"the same result on the same deal learns its shortest", {{3, 34, 7u, {}}, {3, 34, 7u, 30}},
         {2, 34, 7u, 30}, 3},
        {"a loaded board counts, but is no result", {{3, 12, {}, {}}}, {1, {}, {}, {}}, 3},
        {"the highest level stays the highest", {{5, 9, 1u, {}}, {3, 20, 2u, {}}}, {1, 20, 2u, {}}, 5},
        {"a level outside 1 to 16 is not kept", {{17, 9, 1u, {}}, {0, 9, 1u, {}}}, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RecordsFolder folder;
        RecordsStore store(folder.File());
        for (const SolvedLevel &solve : c.solves)
            store.RecordSolved(solve);
        // A store that did not write it reads the same.
        const Records records = RecordsStore(folder.File()).Read();
        ExpectRecord(records.Level(3), c.level3);
        EXPECT_EQ(records.HighestSolved, c.highest);
    }
}

// Keys a newer version wrote, and values this one does not check, survive a
// write of this one.
TEST(RecordsStore, KeepsWhatANewerVersionWrote)
{
    RecordsFolder folder;
    folder.Write(R"({"format": 2, "future": [1, {"x": true}],
                     "levels": {"3": {"solved": 1, "stars": 3}, "17": {"solved": 4}},
                     "preferences": {"sound": "loud"}})");
    RecordsStore store(folder.File());
    ASSERT_TRUE(store.RecordSolved({3, 10, 5u, {}}));
    ASSERT_TRUE(store.SetPreference(QStringLiteral("colour-marks"), true));

    const QJsonObject root = QJsonDocument::fromJson(folder.Contents()).object();
    EXPECT_EQ(root["format"].toInt(), 2);
    EXPECT_EQ(QJsonDocument(root["future"].toArray()).toJson(QJsonDocument::Compact), "[1,{\"x\":true}]");
    EXPECT_EQ(root["levels"]["3"]["stars"].toInt(), 3);
    EXPECT_EQ(root["levels"]["3"]["solved"].toInt(), 2);
    EXPECT_EQ(root["levels"]["17"]["solved"].toInt(), 4);
    EXPECT_EQ(root["preferences"]["sound"].toString(), "loud");
    EXPECT_TRUE(root["preferences"]["colour-marks"].toBool());
}

TEST(RecordsStore, PreferencesAreFalseUntilSetAndKeptBesideTheRecords)
{
    RecordsFolder folder;
    const QString key = QStringLiteral("colour-marks");
    RecordsStore store(folder.File());
    EXPECT_FALSE(store.Read().Preference(key));
    EXPECT_FALSE(QFileInfo::exists(folder.File())) << "reading a preference wrote the file";
    store.RecordSolved({2, 6, 1u, {}});
    ASSERT_TRUE(store.SetPreference(key, true));
    EXPECT_TRUE(RecordsStore(folder.File()).Read().Preference(key));
    EXPECT_EQ(RecordsStore(folder.File()).Read().Level(2).Solved, 1);
    ASSERT_TRUE(store.SetPreference(key, false));
    EXPECT_FALSE(RecordsStore(folder.File()).Read().Preference(key));
}

// A file that cannot be read is moved aside whole, the player hears of it
// once, and a fresh file starts with the next solve.
TEST(RecordsStore, SetsABadFileAsideAndStartsAfresh)
{
    for (const BadRecordsFile &bad : BadRecordsFiles()) {
        SCOPED_TRACE(bad.What);
        RecordsFolder folder;
        if (!bad.Make(folder.File())) {
            std::cout << "skipped: " << bad.What << " (the test runs as root)\n";
            continue;
        }
        HeardStore heard(folder.File());
        EXPECT_EQ(heard.Store.Read().HighestSolved, 0);
        EXPECT_FALSE(heard.Store.Read().Preference(QStringLiteral("colour-marks")));
        const QString aside = folder.File() + QStringLiteral(".unreadable");
        EXPECT_TRUE(bad.IsIntact(aside)) << "set aside as " << aside.toStdString();
        ASSERT_EQ(heard.Heard.size(), 1u);
        EXPECT_TRUE(heard.Heard.front().contains(aside)) << heard.Heard.front().toStdString();

        ASSERT_TRUE(heard.Store.RecordSolved({2, 5, 9u, {}}));
        EXPECT_EQ(RecordsStore(folder.File()).Read().Level(2).Solved, 1);
        EXPECT_TRUE(bad.IsIntact(aside));
        EXPECT_EQ(heard.Heard.size(), 1u);

        // A second bad file takes a name of its own, and the first stays.
        folder.Write("garbage");
        EXPECT_EQ(RecordsStore(folder.File()).Read().HighestSolved, 0);
        EXPECT_TRUE(bad.IsIntact(aside));
        EXPECT_TRUE(QFileInfo::exists(aside + QStringLiteral("-2")));
    }
}

// With no lock to be had (a folder where the lock file goes) a solve is not
// written, the file stays as it is, and the player hears why, once.
TEST(RecordsStore, WithoutALockNothingIsWritten)
{
    RecordsFolder folder;
    const QByteArray before = R"({"highest-solved": 2})";
    folder.Write(before);
    ASSERT_TRUE(QDir().mkpath(folder.File() + QStringLiteral(".lock")));
    HeardStore heard(folder.File());
    EXPECT_FALSE(heard.Store.RecordSolved({3, 10, 5u, {}}));
    EXPECT_FALSE(heard.Store.SetPreference(QStringLiteral("colour-marks"), true));
    EXPECT_EQ(folder.Contents(), before);
    EXPECT_EQ(heard.Store.Read().HighestSolved, 2);
    ASSERT_EQ(heard.Heard.size(), 1u);
    EXPECT_TRUE(heard.Heard.front().contains(QStringLiteral("records.json.lock cannot be made")))
        << heard.Heard.front().toStdString();
}

QStringList WriterArguments(const QString &file, int level, int count)
{
    return {file, QString::number(level), QString::number(count)};
}

TEST(RecordsStore, TwoGamesWritingAtOnceLoseNoSolve)
{
    RecordsFolder folder;
    constexpr int EachWrites = 40;
    QProcess first;
    QProcess second;
    first.start(QStringLiteral(TALVO_RECORDS_WRITER), WriterArguments(folder.File(), 4, EachWrites));
    second.start(QStringLiteral(TALVO_RECORDS_WRITER), WriterArguments(folder.File(), 4, EachWrites));
    for (QProcess *writer : {&first, &second}) {
        ASSERT_TRUE(writer->waitForFinished(120000));
        EXPECT_EQ(writer->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
    }
    EXPECT_EQ(RecordsStore(folder.File()).Read().Level(4).Solved, 2 * EachWrites);
}

// Killed at any moment, a writer leaves the old file or the new one, and
// its lock does not hold the next writer up.
TEST(RecordsStore, AWriterKilledAtAnyMomentLeavesAWholeFile)
{
    RecordsFolder folder;
    std::mt19937 random(27);
    std::uniform_int_distribution<int> pause(0, 25);
    int solved = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        QProcess writer;
        writer.start(QStringLiteral(TALVO_RECORDS_WRITER), WriterArguments(folder.File(), 6, 0));
        ASSERT_TRUE(writer.waitForStarted());
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished());

        HeardStore heard(folder.File());
        const int now = heard.Store.Read().Level(6).Solved;
        EXPECT_TRUE(heard.Heard.empty()) << heard.Heard.front().toStdString();
        EXPECT_GE(now, solved);
        solved = now;
    }
    QProcess last;
    last.start(QStringLiteral(TALVO_RECORDS_WRITER), WriterArguments(folder.File(), 6, 1));
    ASSERT_TRUE(last.waitForFinished(60000));
    EXPECT_EQ(last.exitCode(), 0) << last.readAllStandardError().toStdString();
    EXPECT_EQ(RecordsStore(folder.File()).Read().Level(6).Solved, solved + 1);
}

} // namespace
} // namespace talvo
