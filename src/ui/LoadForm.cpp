// The load dialog's lists, their change handlers and its OK.
#include "ui/LoadForm.h"

#include "ui/AppIcon.h"
#include "ui/BringToFront.h"
#include "ui/DesignedPlace.h"
#include "ui/DirectoryList.h"
#include "ui/OuterSize.h"
#include "ui/PlaceControl.h"
#include "ui/Twips.h"
#include "ui/UiFont.h"
#include "ui/WindowColours.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

#include <algorithm>

namespace talvo {

namespace {

constexpr QSize OuterTwips = TwipsSize(5145, 6540);
constexpr QPoint DesignedAt(Twips(900), Twips(2070));
constexpr QRect Drive1Rect = TwipsRect(120, 240, 1215, 315);
constexpr QRect Dir1Rect = TwipsRect(1560, 240, 1575, 1575);
constexpr QRect File1Rect = TwipsRect(3360, 240, 1575, 6075);
constexpr QRect OKButtonRect = TwipsRect(720, 3000, 1935, 1095);
constexpr QRect CancelButtonRect = TwipsRect(1080, 4680, 1215, 495);

// The mount points of the file systems that can be read, the root first.
// The root is always listed: inside a chroot or a container the mount table
// may not name it.
QStringList DriveRoots()
{
    QStringList others;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !others.contains(volume.rootPath()))
            others.append(volume.rootPath());
    }
    const QString root = QDir::rootPath();
    others.removeAll(root);
    std::sort(others.begin(), others.end());
    return QStringList{root} + others;
}

} // namespace

LoadForm::LoadForm(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_drive1(new QComboBox(this))
    , m_dir1(new DirectoryList(this))
    , m_file1(new QListWidget(this))
    , m_okButton(new QPushButton(tr("&OK"), this))
    , m_cancelButton(new QPushButton(tr("&Cancel"), this))
{
    // The title bar's close button destroys the dialog with its choices.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Open Game File.."));
    setWindowIcon(AppIcon());
    setFont(UiFont(DefaultPoints, true));
    UseWindowColours(*this);

    // The lists have no caption on screen; a screen reader names them.
    PlaceControl(m_drive1, "Drive1", Drive1Rect)->setAccessibleName(tr("Drive"));
    m_drive1->view()->setAccessibleName(tr("Drive"));
    PlaceControl(m_dir1, "Dir1", Dir1Rect)->setAccessibleName(tr("Folders"));
    PlaceControl(m_file1, "File1", File1Rect)->setAccessibleName(tr("Board files"));
    PlaceControl(m_okButton, "OKButton", OKButtonRect)->setDefault(true);
    PlaceControl(m_cancelButton, "CancelButton", CancelButtonRect);

    FillDrives();
    m_dir1->SetPath(QDir::currentPath());
    Dir1_Change();

    connect(m_drive1, &QComboBox::currentIndexChanged, this, &LoadForm::Drive1_Change);
    connect(m_dir1, &DirectoryList::PathChanged, this, &LoadForm::Dir1_Change);
    connect(m_file1, &QListWidget::itemDoubleClicked, this, &LoadForm::OKButton_Click);
    connect(m_okButton, &QPushButton::clicked, this, &LoadForm::OKButton_Click);
    connect(m_cancelButton, &QPushButton::clicked, this, &LoadForm::reject);

    auto *outerSize = new OuterSize(*this, OuterTwips, QSize(), [this] {
        return DesignedPlace(*this, DesignedAt, OuterTwips);
    });
    outerSize->Place();
}

void LoadForm::ShowModeless()
{
    BringToFront(*this);
}

QString LoadForm::FullPath() const
{
    const QListWidgetItem *chosen = m_file1->currentItem();
    if (!chosen)
        return {};
    QString path = QDir::toNativeSeparators(m_dir1->Path());
    // A root such as "/" already ends in the separator.
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    return path + chosen->text();
}

void LoadForm::reject()
{
    hide();
}

void LoadForm::FillDrives()
{
    // A directory whose file system the mount table does not name counts
    // as on the root's.
    QString current = QStorageInfo(QDir::currentPath()).rootPath();
    if (current.isEmpty())
        current = QDir::rootPath();
    QStringList roots = DriveRoots();
    if (!roots.contains(current))
        roots.append(current);
    for (const QString &root : roots)
        m_drive1->addItem(QDir::toNativeSeparators(root), root);
    m_drive1->setCurrentIndex(std::max(0, static_cast<int>(roots.indexOf(current))));
}

// A drive whose root cannot be listed leaves the lists where they were.
void LoadForm::Drive1_Change()
{
    const QString root = m_drive1->currentData().toString();
    const QFileInfo info(root);
    if (info.isDir() && info.isReadable()) {
        m_dir1->SetPath(root);
        return;
    }
    const QString shown = QStorageInfo(m_dir1->Path()).rootPath();
    const QSignalBlocker quiet(m_drive1);
    m_drive1->setCurrentIndex(std::max(0, m_drive1->findData(shown)));
}

void LoadForm::Dir1_Change()
{
    m_file1->clear();
    // Names ending in ".pup" in any case, so boards copied from file
    // systems that ignore case are listed too.
    const QStringList boards =
        QDir(m_dir1->Path())
            .entryList({QStringLiteral("*.pup")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    m_file1->addItems(boards);
}

// Without a chosen file there is nothing to load and the dialog stays.
void LoadForm::OKButton_Click()
{
    const QString path = FullPath();
    if (path.isEmpty())
        return;
    hide();
    Q_EMIT RequestReady(LabelRequest::Load(path.toStdString()));
}

} // namespace talvo
