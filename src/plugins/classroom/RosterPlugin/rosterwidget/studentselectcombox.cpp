/*
 * Shows the current filter choice in three labels on a flat button and opens a popup for another
 * choice. A pick comes back through onSelectChanged, which updates the text, the type and the
 * count before it announces the new type. Colours and arrow follow the popup's visibility, watched
 * by an event filter. A change of text or count fits the width again, so the button follows its
 * contents.
 */
#include "studentselectcombox.h"

#include "popupwidget.h"
#include "selectitemtext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QtMath>

StudentSelectCombox::StudentSelectCombox(double scale, QWidget* parent)
    : QPushButton(parent), m_scale(scale)
{
    setFlat(true);
    setFixedSize(int(400 * scale), int(16 * scale));

    const QString text
        = QStringLiteral("QLabel{background:transparent;border:none;font-size:%1px;color:%2;}");
    const int fontSize = qFloor(14 * scale);
    // Index 0 is the closed look and index 1 the open one, here and in m_arrowStyles;
    // updateStyleSheet picks by that index.
    m_textStyles << text.arg(fontSize).arg(QStringLiteral("#606060"))
                 << text.arg(fontSize).arg(QStringLiteral("#E6E6E6"));
    const QString arrow = QStringLiteral(
        "QLabel{background:transparent;border:none;image:url(:/Images/rosterNew/%1);}");
    m_arrowStyles << arrow.arg(QStringLiteral("arrow_down.svg"))
                  << arrow.arg(QStringLiteral("arrow_up.svg"));

    m_textLabel = new QLabel(this);
    m_countLabel = new QLabel(this);
    for (QLabel* label : {m_textLabel.data(), m_countLabel.data()}) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setTextFormat(Qt::PlainText);
    }
    m_arrowLabel = new QLabel(this);
    m_arrowLabel->setFixedSize(int(20 * scale), int(20 * scale));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_textLabel);
    layout->addSpacing(int(4 * scale));
    layout->addWidget(m_countLabel);
    layout->addSpacing(int(8 * scale));
    layout->addWidget(m_arrowLabel);

    m_popup = new PopupWidget(scale, this);
    m_popup->hide();
    m_popup->installEventFilter(this);
    connect(m_popup, &PopupWidget::selectType, this, &StudentSelectCombox::onSelectChanged);
    connect(this, &QPushButton::clicked, this, &StudentSelectCombox::showPopupWidget);

    // The styles come first, because setText measures the text in the font they set. The fitted
    // width then replaces the 400 px given above.
    updateStyleSheet();
    setText(selectItemText(AllStudents));
}

StudentSelectCombox::~StudentSelectCombox() = default;

void StudentSelectCombox::setTotalCount(int n)
{
    m_total = n;
    updateCount();
}

void StudentSelectCombox::setOnlineCount(int n)
{
    m_online = n;
    updateCount();
}

// One text for both counts, so a change of the total shows the offline
// choice's count as a change of the online one does.
void StudentSelectCombox::updateCount()
{
    // With 30 in total and 12 online the offline choice shows 18/30, the other two show 12/30.
    const int shown = m_type == OfflineStudents ? m_total - m_online : m_online;
    m_countLabel->setText(QStringLiteral("%1/%2").arg(shown).arg(m_total));
    adjustWidth();
}

// Hides QAbstractButton::setText, so the button's own text stays empty and is not painted under
// the labels.
void StudentSelectCombox::setText(const QString& text)
{
    m_text = text;
    m_textLabel->setText(m_text);
    adjustWidth();
}

void StudentSelectCombox::onSelectChanged(SelectItemType type, QString text)
{
    setText(text);
    // Must be set before the count is rebuilt, since updateCount chooses the number by it; passing
    // the old online count just forces that rebuild.
    m_type = type;
    setOnlineCount(m_online);
    if (m_popup)
        m_popup->hide();
    emit signalSelectChanged(type);
}

void StudentSelectCombox::showPopupWidget()
{
    if (!m_popup)
        return;
    // The popup's transparent margins put its panel 4 px below the button.
    const QPoint anchor = mapToGlobal(QPoint(rect().center().x(), rect().bottom()));
    // At scale 1 the popup's top goes 20 px above the button's lower edge, and its left side half
    // its width left of the button's centre.
    m_popup->move(anchor + QPoint(-m_popup->width() / 2, int(4 * m_scale - 24 * m_scale)));
    m_popup->show();
}

bool StudentSelectCombox::eventFilter(QObject* watched, QEvent* event)
{
    // Catches a popup closed in other ways than through onSelectChanged too; by the time either
    // event arrives isVisible() has changed.
    if (watched == m_popup && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        updateStyleSheet();
    return QPushButton::eventFilter(watched, event);
}

void StudentSelectCombox::updateStyleSheet()
{
    if (!m_popup)
        return;
    const int state = m_popup->isVisible() ? 1 : 0;
    m_textLabel->setStyleSheet(m_textStyles.at(state));
    m_countLabel->setStyleSheet(m_textStyles.at(state));
    m_arrowLabel->setStyleSheet(m_arrowStyles.at(state));
}

void StudentSelectCombox::adjustWidth()
{
    // The labels take their fonts from their style sheets when polished.
    m_countLabel->ensurePolished();
    m_textLabel->ensurePolished();
    const int countWidth = m_countLabel->fontMetrics().horizontalAdvance(m_countLabel->text());
    const int textWidth = m_textLabel->fontMetrics().horizontalAdvance(m_textLabel->text());
    m_countLabel->setFixedWidth(countWidth);
    m_textLabel->setFixedWidth(textWidth);
    setFixedWidth(int(countWidth + textWidth + m_arrowLabel->width() + 10 * m_scale));
}
