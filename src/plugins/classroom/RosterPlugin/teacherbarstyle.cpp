#include "teacherbarstyle.h"

#include "zeqcolor.h"

namespace {

const char kImages[] = ":/componentAudioVideo/images/";

QString imagePath(const char* image)
{
    return image[0] == ':' ? QString::fromLatin1(image)
                           : QLatin1String(kImages) + QLatin1String(image);
}

// The greyed picture beside each button image: "x.svg" has "x_disabled.svg".
QString disabledImagePath(const char* image)
{
    QString path = imagePath(image);
    path.insert(path.lastIndexOf(QLatin1Char('.')), QLatin1String("_disabled"));
    return path;
}

QString textColor(ZeqColor::ColorLevel level)
{
    return toString(ZeqColor::textColor(level));
}

} // namespace

// A button that acts lights up under the pointer; one that cannot shows
// greyed and stays dark.
QString TeacherBarStyle::wholeClassButton(const char* image, const char* checkedImage)
{
    QString style = QStringLiteral("QToolButton {background: transparent; border: none; "
                                   "border-radius: 4px; image: url(%1);}")
                        .arg(imagePath(image));
    if (checkedImage)
        style
            += QStringLiteral("QToolButton:checked {image: url(%1);}").arg(imagePath(checkedImage));
    style += QStringLiteral("QToolButton:hover {background: rgba(255, 255, 255, 0.1);}"
                            "QToolButton:disabled {image: url(%1);}")
                 .arg(disabledImagePath(image));
    if (checkedImage)
        style += QStringLiteral("QToolButton:disabled:checked {image: url(%1);}")
                     .arg(disabledImagePath(checkedImage));
    return style;
}

QString TeacherBarStyle::carouselSwitch()
{
    return QStringLiteral(
               "QCheckBox {spacing: 6px; font-size: 12px; color: %1; background: transparent;}"
               "QCheckBox:checked {color: %2;}"
               "QCheckBox::indicator:unchecked {image: url(:/Images/checkbox-normal.svg);}"
               "QCheckBox::indicator:unchecked:disabled {image: url(:/Images/checkbox-normal.svg);}"
               "QCheckBox::indicator:checked "
               "{image: url(:/images/classroom/button/checkbox_checked.svg);}"
               "QCheckBox::indicator:checked:disabled "
               "{image: url(:/images/classroom/button/checkbox_checked_disabled.svg);}")
        .arg(textColor(ZeqColor::Level2), textColor(ZeqColor::Level0));
}

QString TeacherBarStyle::intervalSpin()
{
    return QStringLiteral(
               "QSpinBox {background: transparent; border: 1px solid #5e5f64; border-radius: 2px; "
               "color: %1; font-size: 14px; padding-left: 4px;}"
               "QSpinBox:disabled {color: #85868b;}"
               "QSpinBox::up-button {subcontrol-origin: padding; subcontrol-position: top right;}"
               "QSpinBox::down-button {subcontrol-origin: padding; "
               "subcontrol-position: bottom right;}"
               "QSpinBox::up-arrow {image: url(:/Images/sort_up.svg);}"
               "QSpinBox::up-arrow:hover {image: url(:/Images/sort_up_cli.svg);}"
               "QSpinBox::down-arrow {image: url(:/Images/sort_down.svg);}"
               "QSpinBox::down-arrow:hover {image: url(:/Images/sort_down_cli.svg);}")
        .arg(textColor(ZeqColor::Level2));
}

const QString& TeacherBarStyle::assistantSwitch()
{
    static const QString style = QStringLiteral(
        "QCheckBox {spacing: 6px; font-size: 14px; color: #F5F5F5; background: transparent; "
        "border: none; outline: none;}"
        "QCheckBox:disabled {color: #606060;}"
        "QCheckBox:focus {outline: none;}"
        "QCheckBox::indicator {width: 23px; height: 16px; border: none;}"
        "QCheckBox::indicator:unchecked {image: url(:/images/DeviceSwitch/checkbox_close.svg); "
        "image-position: center;}"
        "QCheckBox::indicator:checked {image: url(:/images/DeviceSwitch/checkbox_open.svg); "
        "image-position: center;}"
        "QCheckBox::indicator:disabled {width: 23px; height: 15px; "
        "image: url(:/images/DeviceSwitch/checkbox_disable.svg); image-position: center;}");
    return style;
}
