#pragma once

#include <QMetaType>
#include <QWidget>

// The client's classroom window: parent of every roster window, and the
// source of the stage regions, screen sharing and abilities they follow.
class ClassroomInterface : public QWidget
{
    Q_OBJECT
public:
    enum ClassroomAbility {
        NoAbility = 0,
        VideoInRegionB = 5,
    };
    Q_ENUM(ClassroomAbility)

    explicit ClassroomInterface(QWidget* parent = nullptr);
    ~ClassroomInterface() override;

    virtual bool regionAShown() const = 0;
    virtual bool regionBShown() const = 0;
    virtual bool screenSharing() const = 0;
    virtual bool hasAbility(ClassroomInterface::ClassroomAbility ability) const = 0;
    virtual void showTip(const QString& text) = 0;

signals:
    void regionAStateChanged(bool shown);
    void regionBStateChanged(bool shown);
    void screenshareStateChanged(bool sharing);
    void abilityChanged(ClassroomInterface::ClassroomAbility ability);
};

Q_DECLARE_METATYPE(ClassroomInterface::ClassroomAbility)
