/*
 * Lets the user pick a number of minutes on a slider and shows in words what the pick means. Each
 * slider change reaches onValueChanged, which has kickoutChoice interpret the value, stores the
 * minutes in m_outTime and rewrites the message. Confirm and cancel end the dialog through accept
 * and reject; the caller reads outTime afterwards.
 */
#include "outclassmessagebox.h"

#include "controlcenterbackground.h"
#include "kickoutchoice.h"
#include "outtimeslider.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QtMath>

namespace {

// Whole pixels: Qt's style sheets and rich text drop a fractional pixel size
// and fall back to the default font, which cuts the message at most scales.
QString fontSize(double scale)
{
    // At scale 1.25 the size is 22.5, which becomes 22.
    return QString::number(qFloor(18 * scale));
}

QPushButton* makeButton(const QString& background, const QString& color, double scale,
                        const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setStyleSheet(QStringLiteral("QPushButton{background:%1;boredr:none;border-radius:%2px;"
                                         "font-size:%3px;color:%4;}")
                              .arg(background)
                              .arg(qFloor(26 * scale))
                              .arg(fontSize(scale), color));
    button->setFixedSize(int(104 * scale), int(52 * scale));
    return button;
}

} // namespace

OutClassMessageBox::OutClassMessageBox(double scale, int maximumMinutes, QWidget* parent)
    : QDialog(parent)
    , m_scale(scale)
    , m_maximum(maximumMinutes)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    new ControlCenterBackground(this, scale, nullptr, false, true, QMargins(24, 24, 24, 24), true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(int(48 * scale), int(48 * scale), int(48 * scale), int(40 * scale));
    layout->setSpacing(0);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(qtTrId("ID_SystemTip"), this);
    title->setStyleSheet(
        QStringLiteral("QLabel{background:transparent;border:none;font-size:%1px;color:#BBBBBB;}")
            .arg(qFloor(24 * scale)));
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont titleFont = QApplication::font();
    titleFont.setPixelSize(qFloor(24 * scale));
    // The label is as high as one line of the title's font at the style sheet's pixel size, so the
    // row does not depend on the label's own size hint.
    title->setFixedHeight(int(QFontMetricsF(titleFont).height()));
    titleRow->addWidget(title);
    titleRow->addStretch();
    layout->addLayout(titleRow);
    layout->addSpacing(int(20 * scale));

    m_messageLabel = new QLabel(this);
    m_messageLabel->setStyleSheet(QStringLiteral("QLabel{background:transparent;border:none;}"));
    m_messageLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_messageLabel);
    layout->addSpacing(int(14 * scale));

    m_slider = new OutTimeSlider(scale, this);
    // The range is set before valueChanged is connected, and the opening value is computed from it
    // further down. A maximum of 0 leaves the slider a single position.
    m_slider->setRange(0, m_maximum);
    layout->addWidget(m_slider);
    layout->addSpacing(int(40 * scale));

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(int(16 * scale));
    QPushButton* const cancel = makeButton(QStringLiteral("#333333"), QStringLiteral("#E6E6E6"),
                                           scale, qtTrId("ID_Cancle"), this);
    QPushButton* const confirm = makeButton(QStringLiteral("#1EBA55"), QStringLiteral("#1A1A1A"),
                                            scale, qtTrId("ID_Confirm"), this);
    buttonRow->addStretch();
    buttonRow->addWidget(cancel);
    buttonRow->addWidget(confirm);
    layout->addLayout(buttonRow);

    // The outer size is fixed, so a longer or shorter message cannot resize the dialog while the
    // slider moves.
    setFixedSize(int(480 * scale), int(310 * scale));

    connect(m_slider, &QSlider::valueChanged, this, &OutClassMessageBox::onValueChanged);
    // The result code is the sole sign of a cancel: m_outTime follows the slider and is not reset
    // on reject, so it should be used after an accept.
    connect(confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The message must describe where the slider stands even when setting
    // it changed nothing.
    m_slider->setValue(kickoutOpeningValue(m_slider->minimum(), m_slider->maximum()));
    // This also fills m_outTime, so confirming without touching the slider returns the opening
    // choice. An opening value of 0, for one, equals the slider's initial value and would emit no
    // signal.
    onValueChanged(m_slider->value());
}

OutClassMessageBox::~OutClassMessageBox() = default;

void OutClassMessageBox::onValueChanged(int value)
{
    if (!m_slider || !m_messageLabel)
        return;
    // The range goes along with the value because the meaning of a position depends on where the
    // ends lie.
    const KickoutChoice choice = kickoutChoice(value, m_slider->minimum(), m_slider->maximum(),
                                               "ID_OutMessageBox_CanReEnterClassroomImmediately");
    m_outTime = choice.minutes;
    // The three texts are filled in by one arg call, so a percent sign with a digit inside the
    // amount or the meaning is not taken for a further placeholder. %1 occurs twice and gets the
    // same font size in both spans.
    m_messageLabel->setText(
        QStringLiteral("<html><head/><body><p><span style='font-size:%1px; color:#2EE066;'>%2"
                       "</span><span style='font-size:%1px; color:#E6E6E6;'> %3</span></p></body>"
                       "</html>")
            .arg(fontSize(m_scale), choice.amount, choice.meaning));
}
