// Starting Qt's window system with a plain refusal in place of its abort.
#include "ui/WindowSystem.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace talvo {

namespace {

struct HeldMessage {
    QtMsgType Type;
    QByteArray File;
    int Line;
    QByteArray Function;
    QByteArray Category;
    QString Text;
};

// What Qt says while the window system starts: held back, because a
// failure is told in one line made from its first complaint.
struct Start {
    QtMessageHandler Previous = nullptr;
    std::vector<HeldMessage> Held;
};

// Qt's message handler is a plain function: it finds the start in progress
// here, and only while OpenWindowSystem runs.
constinit Start *g_start = nullptr;

QString Reason(const Start &start, const QString &fatal)
{
    for (const HeldMessage &message : start.Held)
        if (message.Type == QtWarningMsg || message.Type == QtCriticalMsg)
            return message.Text.section(QLatin1Char('\n'), 0, 0).trimmed();
    return fatal.section(QLatin1Char('\n'), 0, 0).trimmed();
}

void HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        g_start->Held.push_back({type, context.file, context.line, context.function,
                                 context.category, text});
        return;
    }
    // No window can be opened: the program ends here, as after a bad
    // option, without the abort (and the core file) that would follow.
    const QString line = QStringLiteral("talvo: cannot open a window: %1\n")
                             .arg(Reason(*g_start, text));
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::_Exit(1);
}

void PassOn(const Start &start)
{
    for (const HeldMessage &message : start.Held) {
        const QMessageLogContext context(message.File.constData(), message.Line,
                                         message.Function.constData(),
                                         message.Category.constData());
        if (start.Previous)
            start.Previous(message.Type, context, message.Text);
    }
}

} // namespace

std::unique_ptr<QApplication> OpenWindowSystem(int &argc, char **argv)
{
    Start start;
    g_start = &start;
    start.Previous = qInstallMessageHandler(HoldMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(start.Previous);
    g_start = nullptr;
    PassOn(start);
    return app;
}

} // namespace talvo
