#include "widgets/PromptedField.h"

#include "common/Text.h"
#include "seams/Seams.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// Focus that moves to another window, or to a context menu, and comes back is not the
// user entering or leaving the box.
bool movesWithinWindow(const QEvent *event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

PromptedField::PromptedField(QWidget *box, const QString &prompt) : QObject(box), m_prompt(prompt)
{
    box->installEventFilter(this);
}

PromptedField::PromptedField(QLineEdit *box, const QString &prompt)
    : PromptedField(static_cast<QWidget *>(box), prompt)
{
    m_line = box;
    setText(prompt);
}

PromptedField::PromptedField(QPlainTextEdit *box, const QString &prompt, const QString &initialText)
    : PromptedField(static_cast<QWidget *>(box), prompt)
{
    m_multiLine = box;
    setText(initialText);
    connect(box, &QPlainTextEdit::textChanged, this, &PromptedField::takeEditedText);
}

PromptedField *PromptedField::of(const QWidget *box)
{
    return box ? box->findChild<PromptedField *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void PromptedField::refuseTypedSpaces(const QString &message)
{
    m_spaceMessage = message;
}

QWidget *PromptedField::box() const
{
    return static_cast<QWidget *>(parent());
}

QString PromptedField::text() const
{
    return m_line ? m_line->text() : m_multiLineText;
}

void PromptedField::setText(const QString &text)
{
    if (m_line) {
        m_line->setText(text);
        return;
    }
    m_settingText = true;
    m_multiLineText = text;
    m_multiLine->setPlainText(text);
    m_settingText = false;
}

void PromptedField::takeEditedText()
{
    if (m_settingText)
        return;
    // Paragraph and line separators both end a line; web forms send line ends as CR LF.
    const QString raw = m_multiLine->document()->toRawText();
    QString text;
    text.reserve(raw.size());
    for (const QChar c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n')
            text += QStringLiteral("\r\n");
        else
            text += c;
    }
    m_multiLineText = text;
}

void PromptedField::enter()
{
    if (common::TrimSpaces(text()) == m_prompt)
        setText(QString());
}

void PromptedField::leave()
{
    if (common::TrimSpaces(text()).isEmpty())
        setText(m_prompt);
}

bool PromptedField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != parent())
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (movesWithinWindow(event))
            enter();
        break;
    case QEvent::FocusOut:
        if (movesWithinWindow(event))
            leave();
        break;
    case QEvent::KeyPress:
        if (!m_spaceMessage.isEmpty() &&
            static_cast<QKeyEvent *>(event)->text() == QStringLiteral(" ")) {
            seams::showMessage(
                {m_spaceMessage, seams::MessageIcon::Critical, seams::MessageButtons::Ok});
            // A message box takes the focus while it is open; it belongs back here.
            if (!box()->hasFocus())
                box()->setFocus(Qt::OtherFocusReason);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}
