#include "settingitembutton.h"

#include "balloontipinroom.h"
#include "controllertip.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVariant>
#include <QtMath>

SettingItemButton::SettingItemButton(double scale, const QString& text, QWidget* parent)
    : QPushButton(parent)
    , m_scale(scale)
    , m_itemIconSize(qRound(36 * scale), qRound(36 * scale))
{
    // Without a border of its own a styled push button falls back to the
    // platform's frame, a dark box around every item.
    setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}QPushButton:hover{"
                                 "background:#1ABBBBBB;border-radius:%1px;border:none;}")
                      .arg(qFloor(8 * scale)));

    // The button's own text stays empty; the label carries it, so that it can grey out through its
    // own disabled rule. PlainText keeps markup in the text from being interpreted.
    m_textLabel = new QLabel(text, this);
    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_textLabel->setStyleSheet(
        QStringLiteral("QLabel{background:transparent;border:none;font-size:%1px;color:#BBBBBB;}"
                       "QLabel:disabled{background:transparent;border:none;font-size:%1px;"
                       "color:#424242;}")
            .arg(qFloor(18 * scale)));

    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(m_itemIconSize);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(int(16 * scale), int(5 * scale), int(16 * scale), int(5 * scale));
    layout->setSpacing(0);
    layout->addWidget(m_textLabel);
    layout->addStretch();
    layout->addWidget(m_iconLabel);

    setFixedHeight(int(46 * scale));
    connect(this, &QPushButton::clicked, this, &SettingItemButton::onClicked);
}

SettingItemButton::~SettingItemButton() = default;

// Puts the four images into one style sheet, so later state changes need no paths. Until
// setItemChecked has set the check property, the label matches neither check rule and shows normal
// or disabled. The four-argument arg() fills the markers in one pass, so a percent sign in a path
// is not taken for a marker.
void SettingItemButton::setIcons(const QString& normal, const QString& checked,
                                 const QString& disabled, const QString& disabledChecked)
{
    if (!m_iconLabel)
        return;
    m_iconLabel->setStyleSheet(
        QStringLiteral(
            "QLabel{background:transparent;border:none;image:url(%1);}QLabel[check = true]{"
            "background:transparent;border:none;image:url(%2);}QLabel:disabled{background:"
            "transparent;border:none;image:url(%3);}QLabel:disabled[check=true]{background:"
            "transparent;border:none;image:url(%4);}")
            .arg(normal, checked, disabled, disabledChecked));
}

void SettingItemButton::setItemChecked(bool checked)
{
    if (!m_iconLabel)
        return;
    m_iconLabel->setProperty("check", QVariant(checked));
    // Property selectors are read at polish time only.
    style()->unpolish(m_iconLabel);
    style()->polish(m_iconLabel);
}

void SettingItemButton::setItemDisabled(bool disabled)
{
    if (m_textLabel)
        m_textLabel->setDisabled(disabled);
    if (m_iconLabel)
        m_iconLabel->setDisabled(disabled);
    // onClicked reads this flag, as the button's own isEnabled() does not change here.
    m_itemDisabled = disabled;
}

void SettingItemButton::setItemVisible(bool visible)
{
    // Kept apart from isVisible(), which is also false while a parent is hidden.
    m_itemVisible = visible;
    setVisible(visible);
}

void SettingItemButton::setItemTip(const QString& tip)
{
    m_itemTip = tip;
}

void SettingItemButton::showTip()
{
    if (!m_tipBalloon) {
        m_tipBalloon = makeControllerTip(QStringLiteral("#212121"), QStringLiteral("#212121"),
                                         m_scale, 2000, this);
    }
    const QString text = m_itemTip.isEmpty() ? qtTrId("ID_JustSee") : m_itemTip;
    m_tipBalloon->setText(text, Qt::PlainText, false);
    m_tipBalloon->show();
}

void SettingItemButton::onClicked()
{
    if (m_itemDisabled)
        showTip();
    else
        emit clickedButton();
}
