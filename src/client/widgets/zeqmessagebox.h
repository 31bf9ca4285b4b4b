#pragma once

#include "custommessageboxpod.h"

#include <QDialog>
#include <QFlags>
#include <QMetaType>
#include <QSharedPointer>

class QDialogButtonBox;
class QLabel;

// The client's themed modal message box: a title, a plain-text message and
// standard buttons; exec() returns the button that closed it.
class ZeqMessageBox : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeqMessageBox)
public:
    // The values of QMessageBox::StandardButton.
    enum StandardButton {
        NoButton = 0x00000000,
        Ok = 0x00000400,
        Save = 0x00000800,
        SaveAll = 0x00001000,
        Open = 0x00002000,
        Yes = 0x00004000,
        YesToAll = 0x00008000,
        No = 0x00010000,
        NoToAll = 0x00020000,
        Abort = 0x00040000,
        Retry = 0x00080000,
        Ignore = 0x00100000,
        Close = 0x00200000,
        Cancel = 0x00400000,
        Discard = 0x00800000,
        Help = 0x01000000,
        Apply = 0x02000000,
        Reset = 0x04000000,
        RestoreDefaults = 0x08000000,
    };
    Q_ENUM(StandardButton)
    Q_DECLARE_FLAGS(StandardButtons, StandardButton)

    ZeqMessageBox(QWidget* parent, int theme, const QString& title, const QString& text,
                  QFlags<StandardButton> buttons, StandardButton defaultButton,
                  QSharedPointer<CustomMessageBoxPod> pod);
    ~ZeqMessageBox() override;

    // Styles the box for its theme; runs once, when the box is first shown
    // (or answered by a script), so an override in a derived class counts.
    virtual void setupTheme();

    int exec() override;

    int theme() const { return m_theme; }
    QString title() const { return m_title; }
    QString text() const { return m_text; }
    QFlags<StandardButton> buttons() const { return m_buttons; }
    StandardButton defaultButton() const { return m_defaultButton; }
    QSharedPointer<CustomMessageBoxPod> pod() const { return m_pod; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

public slots:
    // Escape and the window's close button answer Cancel, else No, else NoButton.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ensureThemed();
    StandardButton escapeButton() const;

    const int m_theme;
    const QString m_title;
    const QString m_text;
    const QFlags<StandardButton> m_buttons;
    const StandardButton m_defaultButton;
    const QSharedPointer<CustomMessageBoxPod> m_pod;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    bool m_themed = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ZeqMessageBox::StandardButtons)
Q_DECLARE_METATYPE(ZeqMessageBox::StandardButton)
