/*
 * Keeps both counts and the chosen type, so the count text can be worked out again whenever one of
 * them changes, in whatever order the setters are called.
 */
#pragma once

#include "rosternewtypes.h"

#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>

class QLabel;
class PopupWidget;

// The student filter as a drop-down: the current choice, its count and an
// arrow; a click opens the list of choices.
class StudentSelectCombox final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(StudentSelectCombox)
public:
    StudentSelectCombox(double scale, QWidget* parent);
    ~StudentSelectCombox() override;

    void setTotalCount(int n);
    void setOnlineCount(int n);
    void setText(const QString& text);

signals:
    // Emitted once the labels show the new choice; an equal choice is not filtered out.
    void signalSelectChanged(SelectItemType type);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onSelectChanged(SelectItemType type, QString text);
    void showPopupWidget();
    void updateStyleSheet();
    void adjustWidth();

private:
    void updateCount();

    double m_scale;
    int m_total = 0;
    int m_online = 0;
    QString m_text;
    QPointer<QLabel> m_textLabel;
    QPointer<QLabel> m_countLabel;
    QPointer<QLabel> m_arrowLabel;
    QStringList m_textStyles;
    QStringList m_arrowStyles;
    QPointer<PopupWidget> m_popup;
    // A SelectItemType held as int; onSelectChanged changes it, setText does not.
    int m_type = AllStudents;
};
