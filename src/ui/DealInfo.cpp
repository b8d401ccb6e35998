// The deal's box, kept open and brought up to date while the par changes.
#include "ui/DealInfo.h"

#include "ui/MessageBoxes.h"

#include <QMessageBox>

namespace talvo {

DealInfoBox::DealInfoBox(MessageBoxes &messages, std::function<DealFacts()> facts, QWidget *parent)
    : QObject(parent)
    , m_messages(messages)
    , m_facts(std::move(facts))
    , m_parent(parent)
{
}

void DealInfoBox::Show()
{
    if (m_box) {
        Refresh();
        return;
    }
    m_box = m_messages.Open(m_parent, QStringLiteral("TALVO"), DealInfoText(m_facts()));
    connect(m_box, &QDialog::finished, this, [this] {
        m_box.clear();
        Q_EMIT Closed();
    });
}

void DealInfoBox::Refresh()
{
    if (m_box)
        SetOutsideText(*m_box, DealInfoText(m_facts()));
}

} // namespace talvo
