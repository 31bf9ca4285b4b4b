#pragma once

#include "zeqmessagebox.h"

#include <QDebug>
#include <QMessageLogger>
#include <QSharedPointer>
#include <QString>

#include <utility>

// The client's message box in one of its themes, for questions that block
// until answered; it deletes itself when closed.
template<int Theme>
class ThemeMessageBox final : public ZeqMessageBox
{
public:
    ThemeMessageBox(QWidget* parent, const QString& title, const QString& text,
                    QFlags<ZeqMessageBox::StandardButton> buttons,
                    ZeqMessageBox::StandardButton defaultButton,
                    QSharedPointer<CustomMessageBoxPod> pod)
        : ZeqMessageBox(parent, Theme, title, text, buttons, defaultButton, std::move(pod))
    {
        QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info() << title << text;
    }

    ~ThemeMessageBox() override = default;

    // The theme number alone styles the box.
    void setupTheme() override { }

    // Owned by nobody but itself: closing it deletes it.
    static ThemeMessageBox* create(QWidget* parent, const QString& title, const QString& text,
                                   QFlags<ZeqMessageBox::StandardButton> buttons,
                                   ZeqMessageBox::StandardButton defaultButton,
                                   QSharedPointer<CustomMessageBoxPod> pod)
    {
        auto* box
            = new ThemeMessageBox(parent, title, text, buttons, defaultButton, std::move(pod));
        box->setAttribute(Qt::WA_DeleteOnClose);
        return box;
    }

    // Runs the box modally and returns the button that closed it. The box is
    // gone when this returns.
    static ZeqMessageBox::StandardButton question(QWidget* parent, const QString& title,
                                                  const QString& text,
                                                  QFlags<ZeqMessageBox::StandardButton> buttons,
                                                  ZeqMessageBox::StandardButton defaultButton)
    {
        ThemeMessageBox* box = create(parent, title, text, buttons, defaultButton,
                                      QSharedPointer<CustomMessageBoxPod>());
        QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info() << title << text;
        const int pressed = box->exec();
        QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info() << title << text;
        return static_cast<ZeqMessageBox::StandardButton>(pressed);
    }

private:
    Q_DISABLE_COPY(ThemeMessageBox)
};
