#pragma once

#include "rosternewtypes.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

class PersonWidget;
class QPushButton;
class QVBoxLayout;
class SettingItemButton;

// The pop-up beside a member's row: who it is, the four per-member actions and
// the remove-from-class button. The window fills it and acts on clickItem.
class MoreSettingWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(MoreSettingWidget)
public:
    MoreSettingWidget(double scale, QWidget* parent);
    ~MoreSettingWidget() override;

    // The four item setters ignore the remove button's type and unknown ones.
    void setItemVisible(MoreSettingType type, bool visible);
    void setItemDisabled(MoreSettingType type, bool disabled);
    void setItemChecked(MoreSettingType type, bool checked);
    void setItemTip(MoreSettingType type, const QString& tip);
    void setMicIcons(bool hasMicrophone);
    void setPersonInfo(const QString& name, const QPixmap& avatar, const QStringList& deviceIcons);
    void setKickoutVisible(bool visible);
    void setPersonId(quint64 personId) { m_personId = personId; }
    quint64 personId() const { return m_personId; }

signals:
    void clickItem(qulonglong uid, MoreSettingType type);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Sums what is shown, so the window places the pop-up with its real
    // height before it first appears.
    void adjustHeight();
    void addItem(MoreSettingType type, const char* textId, const QStringList& icons,
                 void (MoreSettingWidget::*handler)());
    void onMuteItemClicked();
    void onVideoItemClicked();
    void onPrivateChatItemClicked();
    void onChatItemClicked();
    void onKickoutClicked();

    const double m_scale;
    QPointer<PersonWidget> m_personWidget;
    QMap<MoreSettingType, QPointer<SettingItemButton>> m_items;
    QPointer<QVBoxLayout> m_mainLayout;
    QPointer<QPushButton> m_kickoutButton;
    QPointer<QWidget> m_kickoutSection;
    quint64 m_personId = 0;
};
