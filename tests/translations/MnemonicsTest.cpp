// No two captions of one window share an access key, in English (the
// sources) or in any translation: a second Alt+letter would otherwise pick
// the next item, and in a menu bar that may be Quit.
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace {

struct Caption {
    QString Context; // one window's texts: its translation context
    QString Text;
};

// The texts a .ts file shows, per context: each translation, or its source
// where it has none yet (Qt shows the source then). Texts that the sources
// no longer use are skipped.
std::vector<Caption> ShownTexts(QXmlStreamReader &ts, bool translated)
{
    std::vector<Caption> texts;
    QString context, source, translation;
    bool gone = false;
    while (!ts.atEnd()) {
        ts.readNext();
        if (ts.isEndElement() && ts.name() == QLatin1String("message") && !gone)
            texts.push_back({context, translated && !translation.isEmpty() ? translation : source});
        if (!ts.isStartElement())
            continue;
        if (ts.name() == QLatin1String("message")) {
            source.clear();
            translation.clear();
            gone = false;
        } else if (ts.name() == QLatin1String("name")) {
            context = ts.readElementText();
        } else if (ts.name() == QLatin1String("source")) {
            source = ts.readElementText();
        } else if (ts.name() == QLatin1String("translation")) {
            const QStringView type = ts.attributes().value(QLatin1String("type"));
            gone = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            translation = ts.readElementText();
        }
    }
    return texts;
}

// "Context: A and B take Alt+X" for each access key that two captions of
// one context share; Qt's own reading of "&" decides the key.
QStringList SharedKeys(const std::vector<Caption> &texts)
{
    std::map<std::pair<QString, QString>, QStringList> owners;
    for (const Caption &caption : texts) {
        const QKeySequence key = QKeySequence::mnemonic(caption.Text);
        if (!key.isEmpty())
            owners[{caption.Context, key.toString()}].push_back(caption.Text);
    }
    QStringList shared;
    for (const auto &[where, captions] : owners)
        if (captions.size() > 1)
            shared.push_back(QStringLiteral("%1: %2 take %3")
                                 .arg(where.first, captions.join(QLatin1String(" and ")),
                                      where.second));
    return shared;
}

QStringList SharedKeysIn(const QByteArray &ts, bool translated)
{
    QXmlStreamReader reader(ts);
    const std::vector<Caption> texts = ShownTexts(reader, translated);
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return SharedKeys(texts);
}

std::string Lines(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

TEST(Mnemonics, TheCheckFindsTwoCaptionsOfOneWindowWithOneKey)
{
    const QByteArray ts = R"(<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de_DE">
<context><name>Menu</name>
  <message><source>&amp;About</source><translation>Ü&amp;ber</translation></message>
  <message><source>&amp;Quit</source><translation>&amp;Beenden</translation></message>
  <message><source>&amp;Open</source><translation type="unfinished"></translation></message>
  <message><source>&amp;Old</source><translation type="vanished">&amp;Obst</translation></message>
  <message><source>Tom &amp;&amp; Jerry</source><translation>Tom &amp;&amp; Jerry</translation></message>
</context>
<context><name>Dialog</name>
  <message><source>&amp;Back</source><translation>&amp;Zurück</translation></message>
  <message><source>&amp;Zoom</source><translation>Z&amp;oom</translation></message>
</context>
</TS>
)";
    EXPECT_EQ(SharedKeysIn(ts, true),
              QStringList{QStringLiteral("Menu: Ü&ber and &Beenden take Alt+B")});
    // In English, &Open has no twin: &Old is gone from the sources.
    EXPECT_EQ(SharedKeysIn(ts, false), QStringList());
}

TEST(Mnemonics, EveryWindowHasOneCaptionPerKeyInEveryLanguage)
{
    const QDir dir(QStringLiteral(TALVO_TS_DIR));
    const QStringList files = dir.entryList({QStringLiteral("*.ts")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << "no .ts file in " << TALVO_TS_DIR;
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray ts = file.readAll();
        // Every .ts file holds the English sources too.
        EXPECT_TRUE(SharedKeysIn(ts, false).isEmpty()) << Lines(SharedKeysIn(ts, false));
        EXPECT_TRUE(SharedKeysIn(ts, true).isEmpty()) << Lines(SharedKeysIn(ts, true));
    }
}

} // namespace
