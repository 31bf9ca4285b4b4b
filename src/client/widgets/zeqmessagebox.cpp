/*
 * Shows a modal box whose result is the value of the button that closed it. exec() first asks the
 * harness for a scripted answer: with one, the box finishes at once without being shown; otherwise
 * Qt's modal loop runs until a button or reject() calls done(). Both paths log the call and record
 * the outcome. Theming is put off until exec() or the first show, because a virtual call in the
 * constructor would not reach a derived setupTheme().
 */
#include "zeqmessagebox.h"

#include "commandlog.h"
#include "simwidgets.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Registers the enum with Qt's meta-type system during static initialisation, before any box is
// built.
const int s_registered = qRegisterMetaType<ZeqMessageBox::StandardButton>();
} // namespace

ZeqMessageBox::ZeqMessageBox(QWidget* parent, int theme, const QString& title, const QString& text,
                             QFlags<StandardButton> buttons, StandardButton defaultButton,
                             QSharedPointer<CustomMessageBoxPod> pod)
    : QDialog(parent)
    , m_theme(theme)
    , m_title(title)
    , m_text(text)
    , m_buttons(buttons)
    , m_defaultButton(defaultButton)
    , m_pod(std::move(pod))
{
    Q_UNUSED(s_registered)
    setObjectName(QStringLiteral("ZeqMessageBox"));
    setWindowTitle(title);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);

    m_titleLabel = new QLabel(title, this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(m_titleLabel);

    // Texts may carry what remote users typed: never interpreted as markup.
    m_textLabel = new QLabel(text, this);
    m_textLabel->setObjectName(QStringLiteral("textLabel"));
    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setWordWrap(true);
    layout->addWidget(m_textLabel);

    // Our button values are QDialogButtonBox's, so they map one to one.
    m_buttonBox
        = new QDialogButtonBox(QDialogButtonBox::StandardButtons(static_cast<int>(buttons)), this);
    layout->addWidget(m_buttonBox);
    const QList<QAbstractButton*> all = m_buttonBox->buttons();
    for (QAbstractButton* button : all) {
        const int value = static_cast<int>(m_buttonBox->standardButton(button));
        // With NoButton as the default nothing matches here, and no button gets the focus.
        if (value == defaultButton) {
            if (auto* push = qobject_cast<QPushButton*>(button)) {
                push->setDefault(true);
                push->setFocus();
            }
        }
        // Closing with the button's own value makes Ok return 0x400 (1024), not QDialog::Accepted
        // (1). QDialog therefore does not emit accepted() for it; listeners need finished() or the
        // result.
        connect(button, &QAbstractButton::clicked, this, [this, value] { done(value); });
    }
}

ZeqMessageBox::~ZeqMessageBox() = default;

void ZeqMessageBox::setupTheme()
{
    // Only theme 0 gets a style sheet; other themes keep the inherited look. The selectors depend
    // on the object names set in the constructor.
    if (m_theme == 0) {
        setStyleSheet(QStringLiteral(
            "QDialog#ZeqMessageBox{background:#2F2F2F;}"
            "QLabel#titleLabel{color:#E6E6E6;font-size:14px;font-weight:bold;}"
            "QLabel#textLabel{color:#B0B0B0;font-size:12px;}"
            "QPushButton{color:#B0B0B0;background:#484848;border:none;border-radius:3px;"
            "min-width:72px;min-height:24px;}"
            "QPushButton:default{color:#FFFFFF;background:#009265;}"));
    }
}

int ZeqMessageBox::exec()
{
    // A scripted box is never shown, so showEvent() would not theme it.
    ensureThemed();
    StandardButton answer = NoButton;
    const bool scripted = SimWidgets::takeMessageBoxAnswer(&answer);
    CommandLog::instance().append(QStringLiteral("ZeqMessageBox::exec"),
                                  {m_title, m_text, static_cast<int>(m_buttons),
                                   static_cast<int>(m_defaultButton), scripted});
    SimWidgets::MessageBoxRecord record {parentWidget(), m_theme,         m_title, m_text,
                                         m_buttons,      m_defaultButton, 0,       scripted};
    if (!scripted) {
        // The box may delete itself on close: nothing of it is read afterwards.
        record.answer = QDialog::exec();
        // Recorded after the loop ends, so a second box opened and answered meanwhile is recorded
        // before this one.
        SimWidgets::recordMessageBox(record);
        return record.answer;
    }

    // What QDialog::exec() does around its loop, without the loop.
    const bool deleteOnClose = testAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Sets the result and emits finished(), so connected slots run as they would after a click.
    done(answer);
    record.answer = answer;
    SimWidgets::recordMessageBox(record);
    // Stands in for the delete-on-close switched off above; it needs a box created with new, and
    // only locals are used afterwards.
    if (deleteOnClose)
        delete this;
    return answer;
}

void ZeqMessageBox::reject()
{
    // Replaces QDialog's plain Rejected, so dismissing a Yes/No box returns No (0x10000) as if
    // that button had been clicked.
    done(escapeButton());
}

void ZeqMessageBox::showEvent(QShowEvent* event)
{
    ensureThemed();
    QDialog::showEvent(event);
}

void ZeqMessageBox::ensureThemed()
{
    if (m_themed)
        return;
    // Set before the call, so a setupTheme() that leads back here stops at the check above.
    m_themed = true;
    setupTheme();
}

ZeqMessageBox::StandardButton ZeqMessageBox::escapeButton() const
{
    // The list order is the priority: Yes, No and Cancel together give Cancel, Retry with Abort
    // gives Abort. A box with only Ok has no match and yields NoButton, which is 0.
    for (StandardButton b : {Cancel, No, Close, Abort, Ignore}) {
        if (m_buttons.testFlag(b))
            return b;
    }
    return NoButton;
}
