#include "outmessagebox.h"

#include "kickoutchoice.h"
#include "ui_outmessagebox.h"
#include "zeqtime.h"

#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>

namespace {


const QString& tickTemplate()
{
    static const QString html = QStringLiteral(
        "<html><head/><body><p><span style='font-size:12px; color:#009265;'>%1</span>"
        "<span style='font-size:12px; color:#b0b0b0;'> %2</span></p></body></html>");
    return html;
}

} // namespace

OutMessageBox::OutMessageBox(const QString& title, qint64 classEndSecs, QWidget* parent)
    : ZeqCustomNormalDialog(ZeqCustomNormalDialog::Content, parent, Qt::WindowFlags(), nullptr,
                            false)
    , ui(std::make_unique<Ui::OutMessageBox>())
{
    auto* form = new QWidget;
    ui->setupUi(form);
    setCenterWidget(form, true);

    // The form brings its own title bar.
    ui->titleLabel->setText(qtTrId("ID_SystemTip"));
    setTitleVisible(false);
    setTitleText(title);

    ui->horizontalSlider->setMinimum(0);
    // The time is read once, so the range does not shrink while the dialog stays open.
    ui->horizontalSlider->setMaximum(minutesLeft(classEndSecs, ZeqTime::getSecsSinceEpoch()));

    ui->buttonBox->layout()->setSpacing(24);
    QPushButton* const ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    QPushButton* const cancel = ui->buttonBox->button(QDialogButtonBox::Cancel);
    ok->setText(qtTrId("ID_ok"));
    ok->setDefault(true);
    ok->setFocus();
    cancel->setText(qtTrId("ID_cancel"));

    // Connected after the range is set, so the slot does not run while the bounds are still
    // changing.
    connect(ui->horizontalSlider, &QSlider::valueChanged, this, &OutMessageBox::onValueChanged);
    // The slider holds 5 within its range; the text must match the position
    // shown even when setting it changed nothing.
    ui->horizontalSlider->setValue(
        kickoutOpeningValue(ui->horizontalSlider->minimum(), ui->horizontalSlider->maximum()));
    onValueChanged(ui->horizontalSlider->value());

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because unique_ptr needs the complete Ui::OutMessageBox to delete it, and the
// header only declares that class.
OutMessageBox::~OutMessageBox() = default;

int OutMessageBox::minutesLeft(qint64 classEndSecs, qint64 nowSecs)
{
    return kickoutMinutesLeft(classEndSecs, nowSecs);
}

void OutMessageBox::onValueChanged(int nSlider)
{
    const KickoutChoice choice
        = kickoutChoice(nSlider, ui->horizontalSlider->minimum(), ui->horizontalSlider->maximum(),
                        "ID_OutMessageBox_RemoveClassroomOnlyOnce");
    m_minutes = choice.minutes;
    // The two-argument arg fills both places in one pass, so a percent sign with a digit in the
    // first text is not taken for a placeholder.
    ui->label_tick->setText(tickTemplate().arg(choice.amount, choice.meaning));
}
