/*
 * Builds a flat, checkable tool button whose face is a layout of two labels rather than
 * QToolButton's own text and icon. The toggled signal drives onToggled, which shows or hides the
 * check mark, so the mark follows the checked state whether the user or code changes it.
 */
#include "itembutton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QtMath>

ItemButton::ItemButton(const QString& text, int width, double scale, QWidget* parent)
    : QToolButton(parent), m_scale(scale)
{
    setCheckable(true);
    setStyleSheet(QStringLiteral("QToolButton{background:transparent;border:none;}"
                                 "QToolButton:hover{background:#1ABBBBBB;border-radius:%1px;"
                                 "border:none;}")
                      .arg(qFloor(8 * scale)));

    auto* label = new QLabel(this);
    label->setStyleSheet(QStringLiteral("QLabel{background:transparent;border:none;"
                                        "font-size:%1px;color:#E6E6E6;}")
                             .arg(qFloor(18 * scale)));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Plain text stops QLabel from detecting markup in the choice's text and rendering it as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);

    m_checkMark = new QLabel(this);
    m_checkMark->setStyleSheet(QStringLiteral("QLabel{background:transparent;border:none;"
                                              "image:url(:/Images/rosterNew/select.svg);}"));
    m_checkMark->setFixedSize(int(24 * scale), int(24 * scale));
    // The button starts unchecked and toggled fires on a change, so the mark has to be hidden here
    // to match.
    m_checkMark->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(int(16 * scale), 0, int(11 * scale), 0);
    layout->addWidget(label);
    layout->addStretch();
    layout->addWidget(m_checkMark);

    setFixedSize(width, int(44 * scale));
    connect(this, &QToolButton::toggled, this, &ItemButton::onToggled);
}

ItemButton::~ItemButton() = default;

void ItemButton::onToggled(bool checked)
{
    if (m_checkMark)
        m_checkMark->setVisible(checked);
}
