#pragma once

#include <QMessageBox>
#include <QString>

// Small helpers of the client.
namespace ZeqUtils {

// The title the client gives a message box of that kind.
QString getMessageBoxTitle(QMessageBox::Icon icon);

} // namespace ZeqUtils
