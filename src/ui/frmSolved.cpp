// The "Solved" window: its controls, its beep on activation and its Ok.
#include "ui/frmSolved.h"

#include "platform/Platform.h"
#include "ui/AppIcon.h"
#include "ui/BringToFront.h"
#include "ui/OuterSize.h"
#include "ui/PlaceControl.h"
#include "ui/Twips.h"
#include "ui/UiFont.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace talvo {

namespace {

// A screen reader announces the window as the dialog it is; Qt describes a
// plain top-level widget as a window.
QAccessibleInterface *CreateSolvedDialog(const QString &className, QObject *object)
{
    if (className == QLatin1String(frmSolved::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Dialog);
    return nullptr;
}

constexpr QSize OuterTwips = TwipsSize(1815, 2175);
constexpr QRect Label1Rect = TwipsRect(240, 480, 1335, 495);
constexpr QRect Command1Rect = TwipsRect(360, 1200, 1095, 615);
// However tall the window system's title bar, Ok stays whole on screen.
constexpr int ClientMargin = 8;

} // namespace

frmSolved::frmSolved(Platform &platform, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_platform(platform)
    , m_label1(new QLabel(this))
    , m_command1(new QPushButton(tr("Ok"), this))
{
    QAccessible::installFactory(&CreateSolvedDialog);
    setWindowTitle(tr("Solved"));
    setWindowIcon(SolvedIcon());
    setFont(UiFont(DefaultPoints, true));

    PlaceControl(m_label1, "Label1", Label1Rect);
    m_label1->setFont(UiFont(LargePoints, true));
    m_label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The caption carries requests, and a request may carry a path that
    // looks like markup: it is shown as the characters it holds.
    m_label1->setTextFormat(Qt::PlainText);

    PlaceControl(m_command1, "Command1", Command1Rect);
    connect(m_command1, &QPushButton::clicked, this, &frmSolved::HideByPlayer);
    // Enter and Escape answer the window as Ok does (Space does already,
    // on the focused button).
    auto *ok = new QAction(this);
    ok->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                      QKeySequence(Qt::Key_Escape)});
    connect(ok, &QAction::triggered, this, &frmSolved::HideByPlayer);
    addAction(ok);

    const QRect controls = Label1Rect | Command1Rect;
    const QSize minimumClient(controls.right() + 1 + ClientMargin,
                              controls.bottom() + 1 + ClientMargin);
    m_outerSize = new OuterSize(*this, OuterTwips, minimumClient, [this] {
        return parentWidget() ? parentWidget()->frameGeometry() : frameGeometry();
    });
}

LabelRequest frmSolved::Request() const
{
    return m_request;
}

void frmSolved::SetRequest(const LabelRequest &request)
{
    Show(request, QString::fromStdString(request.Caption()));
}

void frmSolved::SetRequest(const QString &text)
{
    Show(LabelRequest::Parse(text.toStdString()), text);
}

// The label shows the request's text; "Solved!", the one a player sees, in
// the player's language. The request is kept apart from what is shown, so
// the main window understands it in every language.
void frmSolved::Show(const LabelRequest &request, const QString &text)
{
    m_request = request;
    m_label1->setText(request.Kind == talvo::Request::NextLevel ? tr("Solved!") : text);
}

void frmSolved::ShowModeless()
{
    m_outerSize->Place();
    BringToFront(*this);
}

bool frmSolved::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        m_platform.Beep();
    return QWidget::event(event);
}

// The title bar's close button does what Ok does: the window hides and the
// request stays, so the game always moves on.
void frmSolved::closeEvent(QCloseEvent *event)
{
    event->ignore();
    HideByPlayer();
}

void frmSolved::HideByPlayer()
{
    hide();
    Q_EMIT Dismissed();
}

} // namespace talvo
