/*
 * Builds one usage event from a carousel state: the shared roster parameters come first, then
 * range, order, interval and kind of operation are added, and the finished map goes to ZeqTrack.
 */
#include "carouseltracking.h"

#include "rostertrackparams.h"
#include "zeqtrack.h"

#include <QMap>
#include <QString>
#include <QVariant>

void trackCarouselToUse(bool on, bool cameraOnly, bool sequence, int seconds, int operation)
{
    if (!on && operation != CarouselOff)
        return;
    QMap<QString, QVariant> params = rosterTrackParams();
    params.insert(QStringLiteral("carousel_range"),
                  cameraOnly ? QStringLiteral("非禁用") : QStringLiteral("全部"));
    params.insert(QStringLiteral("carousel_mode"),
                  sequence ? QStringLiteral("顺序") : QStringLiteral("随机"));
    params.insert(QStringLiteral("carousel_time"), seconds);
    // The guard at the top leaves CarouselOff as the only operation that gets here with on false,
    // so the flag alone decides this case.
    if (!on)
        params.insert(QStringLiteral("operation_type"), QStringLiteral("关闭"));
    else if (operation == CarouselOn)
        params.insert(QStringLiteral("operation_type"), QStringLiteral("开启"));
    else if (operation == CarouselSettingChanged)
        params.insert(QStringLiteral("operation_type"), QStringLiteral("其他"));
    ZeqTrack::instance()->track(QStringLiteral("CarouselToUse"), params);
}
