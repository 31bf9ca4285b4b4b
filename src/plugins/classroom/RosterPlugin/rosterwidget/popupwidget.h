#pragma once

#include "rosternewtypes.h"

#include <QString>
#include <QWidget>

// The drop-down list of the student filter's combo form: the three choices
// on the client's shadowed panel, the current one checked.
class PopupWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(PopupWidget)
public:
    PopupWidget(double scale, QWidget* parent);
    ~PopupWidget() override;

signals:
    void selectType(SelectItemType type, QString text);

private:
    double m_scale;
};
