#include "controllertip.h"

#include "balloontipinroom.h"

#include <QtMath>

BalloonTipInRoom* makeControllerTip(const QString& balloon, const QString& background, double scale,
                                    int showMs, QWidget* parent)
{
    auto* tip = new BalloonTipInRoom(balloon, QStringLiteral("#B0B0B0"), parent);
    tip->setWindowFlags(tip->windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    tip->setFixedHeight(int(65 * scale));
    tip->setStyleSheet(QStringLiteral("QWidget{background: %1;border:none;border-radius:%2px;"
                                      "padding:0px;margin:0px;}")
                           .arg(background)
                           .arg(qFloor(12 * scale)));
    tip->setTextStyleSheet(
        QStringLiteral("QLabel{color: #B0B0B0;font-size:%1px;padding:%2px %2px %2px %2px;"
                       "margin:0px;}")
            .arg(qFloor(18 * scale))
            .arg(qFloor(20 * scale)));
    tip->setShowTime(showMs);
    return tip;
}
