/*
 * Builds a frameless pop-up list that offers the student filters as buttons and reports the
 * clicked one through selectType. The constructor does the whole job: it measures the texts, makes
 * one ItemButton per type and fixes the popup's size from the same widths. The exclusive group
 * keeps a single choice checked.
 */
#include "popupwidget.h"

#include "controlcenterbackground.h"
#include "itembutton.h"
#include "selectitemtext.h"

#include <QButtonGroup>
#include <QFontMetricsF>
#include <QVBoxLayout>
#include <QtMath>

PopupWidget::PopupWidget(double scale, QWidget* parent) : QWidget(parent), m_scale(scale)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    const int margin = int(24 * scale);
    setContentsMargins(margin, margin, margin, margin);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(int(8 * scale), int(14 * scale), int(8 * scale), int(14 * scale));
    layout->setSpacing(0);

    // The panel follows the popup and is deleted with it.
    new ControlCenterBackground(this, scale, nullptr, false, true, QMargins(24, 24, 24, 24),
                                true);

    const SelectItemType types[] = {AllStudents, OnlineStudents, OfflineStudents};
    QStringList texts;
    QFont font = this->font();
    font.setPixelSize(qFloor(18 * scale));
    const QFontMetricsF metrics(font);
    qreal widest = int(72 * scale);
    for (const SelectItemType type : types) {
        texts << selectItemText(type);
        widest = qMax(widest, metrics.horizontalAdvance(texts.last()));
    }

    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < texts.size(); ++i) {
        auto* item = new ItemButton(texts.at(i), int(widest + 100 * scale), scale, this);
        connect(item, &ItemButton::clicked, this,
                [this, type = types[i], text = texts.at(i)] { emit selectType(type, text); });
        layout->addWidget(item);
        group->addButton(item);
        // Checking an item by code does not emit clicked, so no selectType goes out while the
        // popup is being built.
        if (i == 0)
            item->setChecked(true);
    }
    // The 116 is the item's extra 100 plus two layout margins of 8; the 48 is the widget's own two
    // margins of 24. At scale 1 with a widest text of 80, items are 180 wide and the popup 244.
    setFixedSize(int(widest + 116 * scale + 48 * scale), int(212 * scale));
}

PopupWidget::~PopupWidget() = default;
