#pragma once

#include <QString>

// The style sheets of the whole-class bar's controls; the theme's text
// colours are read when a sheet is made.
namespace TeacherBarStyle {

// A whole-class button showing image, and checkedImage while checked when it
// is checkable (else null). A name without a resource path is one of the
// client's audio-video images.
QString wholeClassButton(const char* image, const char* checkedImage);
QString carouselSwitch();
QString intervalSpin();
const QString& assistantSwitch();

} // namespace TeacherBarStyle
