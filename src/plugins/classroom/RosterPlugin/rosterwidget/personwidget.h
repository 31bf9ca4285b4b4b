#pragma once

#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <QWidget>

// The member pop-up's header: the avatar with a device badge, and the name.
class PersonWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(PersonWidget)
public:
    PersonWidget(double scale, QWidget* parent);
    ~PersonWidget() override;

    // Each repaints, so a pop-up refilled while open shows the member at once.
    void setAvatar(const QPixmap& avatar);
    void setName(const QString& name);
    void setIcons(const QStringList& deviceIcons);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const double m_scale;
    QPixmap m_avatarPixmap;
    QString m_personName;
    const QSize m_avatarSize;
    QStringList m_deviceIcons;
};
