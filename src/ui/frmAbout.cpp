// The About box's controls, its version line and the System Info button.
#include "ui/frmAbout.h"

#include "platform/SysInfoKeys.h"
#include "ui/AppIcon.h"
#include "ui/BringToFront.h"
#include "ui/FitText.h"
#include "ui/Logo.h"
#include "ui/MessageBoxes.h"
#include "ui/OuterSize.h"
#include "ui/PlaceControl.h"
#include "ui/Twips.h"
#include "ui/UiFont.h"
#include "ui/WindowColours.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVersionNumber>

#include <algorithm>
#include <cstdint>

namespace talvo {

namespace {

// The box's size is given to its client area: the buttons reach 3540 twips
// down, more than a title bar would leave of 3690 outer twips.
constexpr QSize ClientTwips = TwipsSize(5940, 3690);

constexpr QPoint LogoPlace(Twips(1860), Twips(300));
constexpr QRect DescriptionRect = TwipsRect(2040, 960, 2175, 255);
constexpr QRect VersionRect = TwipsRect(2700, 2280, 2895, 225);
constexpr QRect DisclaimerRect = TwipsRect(255, 2745, 3870, 825);
constexpr QRect OkRect = TwipsRect(4245, 2745, 1467, 345);
constexpr QRect SysInfoRect = TwipsRect(4260, 3195, 1452, 345);

// The etched separator: a grey line and, one pixel below it, a white line
// two pixels wide, from x = 225 (grey) and 240 (white) twips to 5657.
constexpr QRect GreyLine(Twips(225), Twips(2550), Twips(5657) - Twips(225) + 1, 1);
constexpr QRect WhiteLine(Twips(240), Twips(2565), Twips(5657) - Twips(240) + 1, 2);

constexpr qreal DescriptionPoints = 9.75;

const char *const Disclaimer = QT_TRANSLATE_NOOP(
    "talvo::frmAbout", "Copyright \u00a9 2026 the TALVO developers.\n"
                       "TALVO is free software under the MIT licence: you may use, copy, change "
                       "and share it. It comes without any warranty.");

const char *const Unavailable =
    QT_TRANSLATE_NOOP("talvo::frmAbout", "System Information Is Unavailable At This Time");

// A DWORD as "&h" and its hexadecimal digits, from its little-endian bytes.
// The whole value is used, not the part before a zero byte: the zero bytes
// of a number are digits like any other.
std::string DwordText(const std::string &data)
{
    std::uint32_t value = 0;
    const std::size_t bytes = std::min<std::size_t>(data.size(), 4);
    for (std::size_t i = bytes; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(data[i]);
    return "&h" + QString::number(value, 16).toUpper().toStdString();
}

QLabel *AddLabel(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    auto *label = PlaceControl(new QLabel(text, parent), name, place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void AddLine(QWidget *parent, const QRect &place, QColor colour)
{
    auto *line = PlaceControl(new QFrame(parent), "Line1", place);
    QPalette solid = line->palette();
    solid.setColor(QPalette::Window, colour);
    line->setPalette(solid);
    line->setAutoFillBackground(true);
}

} // namespace

frmAbout::frmAbout(Platform &platform, MessageBoxes &messages, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint)
    , m_platform(platform)
    , m_messages(messages)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("About TALVO"));
    setWindowIcon(AppIcon());
    setFont(UiFont(DefaultPoints, false));
    UseWhiteColours(*this);
    setAutoFillBackground(true);
    setFixedSize(ClientTwips);
    // Centred on the owner's frame, with the box's own frame counted once
    // the window system has put one round it.
    m_outerSize = new OuterSize(*this, ClientTwips, ClientTwips, [this] {
        return parentWidget() ? parentWidget()->frameGeometry() : QRect(pos(), size());
    });
    CreateControls();
    Form_Load();
}

void frmAbout::CreateControls()
{
    auto *picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(QPixmap::fromImage(PaintLogo()));
    picIcon->setGeometry(QRect(LogoPlace, picIcon->pixmap().size()));
    // The logo is the product's name, the same in every language.
    picIcon->setAccessibleName(QStringLiteral("TALVO"));

    QLabel *description = AddLabel(this, "lblDescription",
                                   tr("Addictive Puzzle Game"), DescriptionRect);
    description->setFont(UiFont(DescriptionPoints, false));
    FitTextToBox(*description);

    m_lblVersion = AddLabel(this, "lblVersion", QStringLiteral("Version"), VersionRect);

    AddLine(this, GreyLine, QColor(128, 128, 128));
    AddLine(this, WhiteLine, Qt::white);

    QLabel *disclaimer = AddLabel(this, "lblDisclaimer", tr(Disclaimer), DisclaimerRect);
    FitTextToBox(*disclaimer);

    auto *ok = PlaceControl(new QPushButton(tr("OK"), this), "cmdOK", OkRect);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    auto *sysInfo = PlaceControl(new QPushButton(tr("&System Info..."), this),
                                 "cmdSysInfo", SysInfoRect);
    connect(sysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
}

// The version of this build, as major.minor.revision.
void frmAbout::Form_Load()
{
    const QVersionNumber version = QVersionNumber::fromString(QStringLiteral(TALVO_VERSION));
    m_lblVersion->setText(tr("Version %1.%2.%3")
                              .arg(version.majorVersion())
                              .arg(version.minorVersion())
                              .arg(version.microVersion()));
    FitTextToBox(*m_lblVersion);
}

void frmAbout::ShowModeless()
{
    if (!isVisible())
        m_outerSize->Place();
    BringToFront(*this);
}

void frmAbout::StartSysInfo()
{
    std::string sysInfoPath;
    if (GetKeyValue(RegistryRoot::LocalMachine, SysInfoKey, SysInfoValue, sysInfoPath)) {
        // The first location names the program itself: run as it stands.
        if (m_platform.StartProgram(sysInfoPath))
            return;
    } else if (GetKeyValue(RegistryRoot::LocalMachine, SysInfoFolderKey, SysInfoFolderValue,
                           sysInfoPath)) {
        // The second names a folder; a folder ending in "\" gets the doubled
        // separator, which Windows accepts.
        const std::string program = sysInfoPath + SysInfoProgram;
        if (m_platform.FileExists(program) && m_platform.StartProgram(program))
            return;
    }
    m_messages.Inform(this, QStringLiteral("TALVO"), tr(Unavailable));
}

bool frmAbout::GetKeyValue(RegistryRoot root, const std::string &keyPath,
                           const std::string &valueName, std::string &text)
{
    const std::optional<RegistryValue> value =
        m_platform.ReadRegistryValue(root, keyPath, valueName);
    if (!value || value->Data.size() > RegistryBufferSize) {
        text.clear();
        return false;
    }
    switch (value->Type) {
    case RegSz:
        // Text ends at its first zero byte.
        text = value->Data.substr(0, value->Data.find('\0'));
        break;
    case RegDword:
        text = DwordText(value->Data);
        break;
    default:
        // Read, but not as text: the text stays as it was.
        break;
    }
    return true;
}

} // namespace talvo
