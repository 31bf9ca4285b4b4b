#include "rosterdelegatesupport.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QVector>

namespace RosterDelegateSupport {

QFont fontOfPixelSize(int pixels)
{
    QFont font;
    font.setPixelSize(qMax(1, pixels));
    return font;
}

const QString& badgeText(uint count)
{
    // The index equals the count up to 99 and entry 100 is "99+", so a count of 250 is cut to 100
    // and still finds an entry.
    static const QVector<QString> texts = [] {
        QVector<QString> all;
        for (int n = 0; n <= 99; ++n)
            all << QString::number(n);
        all << QStringLiteral("99+");
        return all;
    }();
    return texts.at(int(qMin(count, 100u)));
}

bool showPlainToolTip(QHelpEvent* event, QAbstractItemView* view, const QModelIndex& index)
{
    const QString tip = index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
    QRect area;
    if (index.isValid()) {
        const QRect cell = view->visualRect(index);
        area = QRect(view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    // An empty text makes QToolTip hide a tip left over from another cell.
    QToolTip::showText(event->globalPos(),
                       tip.isEmpty() ? QString() : Qt::convertFromPlainText(tip, Qt::WhiteSpacePre),
                       view, area);
    event->setAccepted(!tip.isEmpty());
    return !tip.isEmpty();
}

bool PressAndDrag::follow(const QEvent* event, const QModelIndex& index)
{
    switch (event ? event->type() : QEvent::None) {
    case QEvent::MouseButtonPress:
        press(index);
        return false;
    case QEvent::MouseButtonRelease:
        release();
        return false;
    case QEvent::MouseMove:
        return move(index, static_cast<const QMouseEvent*>(event)->buttons());
    default:
        return false;
    }
}

} // namespace RosterDelegateSupport
