#pragma once

#include "classroominterface.h"

#include <QSet>
#include <QStringList>

// The classroom window of the simulation. Its own setters act like local UI
// (they emit at once); while bound to the engine, region A also follows the
// engine's stage-area answers.
class SimClassroomWindow final : public ClassroomInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(SimClassroomWindow)
public:
    explicit SimClassroomWindow(QWidget* parent = nullptr);
    ~SimClassroomWindow() override;

    bool regionAShown() const override;
    bool regionBShown() const override;
    bool screenSharing() const override;
    bool hasAbility(ClassroomInterface::ClassroomAbility ability) const override;
    void showTip(const QString& text) override;

    void setRegionAShown(bool shown);
    void setRegionBShown(bool shown);
    void setScreenSharing(bool sharing);
    void setAbility(ClassroomInterface::ClassroomAbility ability, bool on);

    void bindToEngine(bool bound);
    bool isBoundToEngine() const { return m_bound; }

    QStringList tips() const { return m_tips; }

    // Every live window, for the engine's stage-area answers.
    static QList<SimClassroomWindow*> all();

private:
    bool m_regionA = true;
    bool m_regionB = true;
    bool m_sharing = false;
    QSet<int> m_abilities {ClassroomInterface::VideoInRegionB};
    bool m_bound = true;
    QStringList m_tips;
};
