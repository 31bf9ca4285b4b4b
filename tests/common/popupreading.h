#pragma once

// The controller roster's per-member pop-up as a person reads it: which
// items show, which are greyed or checked, whether the remove button is
// offered; and opening it for a member as a click on his row's last cell
// does. Header only: it needs the product's headers.

#include "modelreading.h"
#include "moresettingwidget.h"
#include "rostertableviewnew.h"
#include "rosterwidgetnewfixture.h"
#include "settingitembutton.h"

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>

// What one item shows: "v" visible, "d" disabled, "c" checked, "-" for each
// that does not hold.
inline QString popupItemState(MoreSettingWidget* popup, MoreSettingType type)
{
    const QList<SettingItemButton*> items = popup->findChildren<SettingItemButton*>();
    SettingItemButton* item = items.value(int(type));
    if (!item)
        return QStringLiteral("missing");
    const QList<QLabel*> labels
        = item->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    const bool disabled = !labels.value(0) || !labels.value(0)->isEnabled();
    const bool checked = labels.value(1) && labels.value(1)->property("check").toBool();
    return QString::fromLatin1(item->isItemVisible() ? "v" : "-")
        + QLatin1String(disabled ? "d" : "-") + QLatin1String(checked ? "c" : "-");
}

// The microphone, camera, private-chat and chat items, in that order.
inline QString popupState(MoreSettingWidget* popup)
{
    QStringList items;
    for (MoreSettingType type :
         {MoreSettingMic, MoreSettingCamera, MoreSettingPrivateChat, MoreSettingChat})
        items << popupItemState(popup, type);
    return items.join(QLatin1Char(' '));
}

// The section of the red remove button.
inline QWidget* popupKickoutSection(MoreSettingWidget* popup)
{
    for (QPushButton* button : popup->findChildren<QPushButton*>()) {
        if (!qobject_cast<SettingItemButton*>(button) && button->parentWidget() != popup)
            return button->parentWidget();
    }
    qFatal("The pop-up has no remove button");
    return nullptr;
}

// Opens the pop-up for a member of either table; false when nobody has the uid.
inline bool openMemberPopup(const RosterWindowNewFixture& fixture, quint64 uid)
{
    for (RosterTableViewNew* table : {fixture.students(), fixture.teachers()}) {
        QAbstractItemModel* proxy = table->model();
        for (int row = 0; row < proxy->rowCount(); ++row) {
            if (recordAt(*proxy, row).uid == uid) {
                emit table->moreSetting(proxy->index(row, 4));
                return true;
            }
        }
    }
    return false;
}
