#pragma once

#include <QPointer>
#include <QPushButton>
#include <QSize>

class BalloonTipInRoom;
class QLabel;

// One action of the member pop-up: a text and a state icon. Shown disabled it
// still takes clicks, and answers them with a tip instead of the action.
class SettingItemButton final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(SettingItemButton)
public:
    SettingItemButton(double scale, const QString& text, QWidget* parent);
    ~SettingItemButton() override;

    void setIcons(const QString& normal, const QString& checked, const QString& disabled,
                  const QString& disabledChecked);
    void setItemChecked(bool checked);
    void setItemDisabled(bool disabled);
    void setItemVisible(bool visible);
    bool isItemVisible() const { return m_itemVisible; }
    void setItemTip(const QString& tip);
    void showTip();

signals:
    void clickedButton();

private:
    void onClicked();

    const double m_scale;
    const QSize m_itemIconSize;
    QPointer<QLabel> m_textLabel;
    QPointer<QLabel> m_iconLabel;
    bool m_itemDisabled = false;
    QPointer<BalloonTipInRoom> m_tipBalloon;
    bool m_itemVisible = true;
    QString m_itemTip;
};
