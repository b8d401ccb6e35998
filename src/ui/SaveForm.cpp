// The save dialog's controls, its OK and its Cancel.
#include "ui/SaveForm.h"

#include "ui/AppIcon.h"
#include "ui/BringToFront.h"
#include "ui/DesignedPlace.h"
#include "ui/OuterSize.h"
#include "ui/PlaceControl.h"
#include "ui/Twips.h"
#include "ui/UiFont.h"
#include "ui/WindowColours.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvo {

namespace {

constexpr QSize OuterTwips = TwipsSize(4095, 2055);
constexpr QPoint DesignedAt(Twips(1110), Twips(1665));
constexpr QRect Label1Rect = TwipsRect(240, 240, 1215, 255);
constexpr QRect FilenameBoxRect = TwipsRect(240, 600, 3495, 495);
constexpr QRect OKButtonRect = TwipsRect(240, 1200, 1215, 495);
constexpr QRect CancelButtonRect = TwipsRect(2520, 1200, 1215, 495);

} // namespace

// Only the starting text of the name box; the player may replace it.
QString SaveForm::InitialName()
{
    return QStringLiteral("test.pup");
}

SaveForm::SaveForm(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_label1(new QLabel(tr("Save File As:"), this))
    , m_filenameBox(new QLineEdit(InitialName(), this))
    , m_okButton(new QPushButton(tr("&OK"), this))
    , m_cancelButton(new QPushButton(tr("&Cancel"), this))
{
    // close() therefore destroys the dialog, while hide() keeps it and its typed name.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Save Game File As.."));
    setWindowIcon(AppIcon());
    setFont(UiFont(DefaultPoints, true));
    UseWindowColours(*this);

    PlaceControl(m_label1, "Label1", Label1Rect);
    PlaceControl(m_filenameBox, "FilenameBox", FilenameBoxRect);
    // The label above the box names it for a screen reader too.
    m_label1->setBuddy(m_filenameBox);
    // Enter in the name box presses OK.
    PlaceControl(m_okButton, "OKButton", OKButtonRect)->setDefault(true);
    PlaceControl(m_cancelButton, "CancelButton", CancelButtonRect);

    connect(m_okButton, &QPushButton::clicked, this, &SaveForm::OKButton_Click);
    connect(m_cancelButton, &QPushButton::clicked, this, &SaveForm::reject);

    // The dialog owns this object, so the captured pointer lasts as long as the function that uses
    // it. The invalid QSize() is -1 by -1 and never enlarges the client.
    auto *outerSize = new OuterSize(*this, OuterTwips, QSize(), [this] {
        return DesignedPlace(*this, DesignedAt, OuterTwips);
    });
    // The dialog is placed here and once more when its frame is known, not in ShowModeless(), so
    // showing it again leaves it where the player moved it.
    outerSize->Place();
}

void SaveForm::ShowModeless()
{
    BringToFront(*this);
}

// The text exactly as typed: nothing is trimmed, no ".pup" is added, and an empty box gives an
// empty string.
QString SaveForm::FileName() const
{
    return m_filenameBox->text();
}

// Cancel and Escape both arrive here and take the same way out as the title bar's close button.
void SaveForm::reject()
{
    close();
}

// Closing needs no answer from the dialog: it goes, typed name and all.
void SaveForm::closeEvent(QCloseEvent *event)
{
    // QDialog's own handler would call reject(), which here calls close() again while the dialog
    // is still closing; accepting directly avoids that loop.
    event->accept();
}

// Hidden, not destroyed: the save reads the name from FilenameBox.
void SaveForm::OKButton_Click()
{
    hide();
    Q_EMIT RequestReady(LabelRequest::Save());
}

} // namespace talvo
