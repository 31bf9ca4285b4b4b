/*
 * Shows the three filters as checkable buttons in one exclusive group and reports a click with the
 * button's type. The counts arrive through the setters, which rewrite the button texts and fit the
 * widths; the buttons have no text before that. The total is stored because the offline number is
 * derived from it.
 */
#include "studentselectwidget.h"

#include "selectitemtext.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QToolButton>
#include <QtMath>

StudentSelectWidget::StudentSelectWidget(double scale, QWidget* parent)
    : QWidget(parent), m_scale(scale)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(12 * scale));
    m_allButton = makeFilterButton(AllStudents);
    m_onlineButton = makeFilterButton(OnlineStudents);
    m_offlineButton = makeFilterButton(OfflineStudents);
    layout->addWidget(m_allButton);
    layout->addWidget(m_onlineButton);
    layout->addWidget(m_offlineButton);
    layout->addStretch();
    setFixedHeight(int(34 * scale));

    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    group->addButton(m_allButton);
    group->addButton(m_onlineButton);
    group->addButton(m_offlineButton);
    m_allButton->setChecked(true);
}

StudentSelectWidget::~StudentSelectWidget() = default;

// The radius of 17 is half the height of 34, which makes the ends round. The type is captured by
// value, so a button reports its own filter without a lookup through the group.
QToolButton* StudentSelectWidget::makeFilterButton(SelectItemType type)
{
    auto* button = new QToolButton(this);
    button->setCheckable(true);
    button->setStyleSheet(
        QStringLiteral("QToolButton{background:#282828;border:none;font-size:%1px;color:#868686;"
                       "border-radius:%2px;}"
                       "QToolButton:checked{background:#141EBA55;color:#1EBA55;}")
            .arg(qFloor(14 * m_scale))
            .arg(qFloor(17 * m_scale)));
    button->setFixedSize(int(90 * m_scale), int(34 * m_scale));
    // Also a click on the checked button: the window filters again.
    connect(button, &QToolButton::clicked, this, [this, type] { emit signalSelectChanged(type); });
    return button;
}

void StudentSelectWidget::fitButtonWidth(QToolButton* button)
{
    // Uses the same 14 px as the style sheet, so the text can be measured without polishing the
    // button. At scale 1 a text of 60 px needs 80 and gets the minimum of 90; one of 85 px gets
    // 105.
    QFont font = QApplication::font();
    font.setPixelSize(qFloor(14 * m_scale));
    qreal width = QFontMetricsF(font).horizontalAdvance(button->text()) + 20 * m_scale;
    if (90 * m_scale > width)
        width = 90 * m_scale;
    button->setFixedSize(int(width), int(34 * m_scale));
}

void StudentSelectWidget::setAllCount(int n)
{
    // With 30 stored here, setOnlineCount(12) writes 18 on the offline button, whose text changes
    // there and not in this call.
    m_allCount = n;
    m_allButton->setText(selectItemText(AllStudents) + QStringLiteral(" %1").arg(n));
    fitButtonWidth(m_allButton);
}

void StudentSelectWidget::setOnlineCount(int n)
{
    m_onlineButton->setText(selectItemText(OnlineStudents) + QStringLiteral(" %1").arg(n));
    m_offlineButton->setText(selectItemText(OfflineStudents)
                             + QStringLiteral(" %1").arg(m_allCount - n));
    fitButtonWidth(m_onlineButton);
    fitButtonWidth(m_offlineButton);
}
